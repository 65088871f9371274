#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the "fuzz" preset) and runs each for a bounded time
# (seconds, $1; 30 by default) on its seed corpus fuzz/corpus/<name without _fuzz>. Inputs the
# fuzzer adds go to build/fuzz/corpus-<target>, crashes to build/fuzz/artifacts-<target>/; a
# crash fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
secs="${1:-30}"
if [ ! -f fuzz/CMakeLists.txt ]; then echo "no fuzz targets yet"; exit 0; fi
cmake --preset fuzz >/dev/null
# Only the fuzz targets: they link just the sources they test, not the whole game.
cmake --build --preset fuzz --target fuzz_targets
for t in build/fuzz/fuzz/*_fuzz; do
  [ -x "$t" ] || continue
  name=$(basename "$t")
  corpus="fuzz/corpus/${name%_fuzz}"
  mkdir -p "build/fuzz/corpus-$name" "build/fuzz/artifacts-$name"
  echo "fuzzing $name for ${secs}s"
  "$t" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/artifacts-$name/" \
    "build/fuzz/corpus-$name" $( [ -d "$corpus" ] && echo "$corpus" )
done
