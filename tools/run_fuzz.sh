#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (seconds, $1).
set -euo pipefail
cd "$(dirname "$0")/.."
secs="${1:-30}"
if [ ! -f fuzz/CMakeLists.txt ]; then echo "no fuzz targets yet"; exit 0; fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for t in build/fuzz/fuzz/*_fuzz; do
  [ -x "$t" ] || continue
  name=$(basename "$t")
  corpus="fuzz/corpus/${name%_fuzz}"
  mkdir -p build/fuzz/corpus-$name
  "$t" -max_total_time="$secs" -print_final_stats=0 build/fuzz/corpus-$name $( [ -d "$corpus" ] && echo "$corpus" )
done
