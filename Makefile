# Quintarra: `make run` builds and starts the game, `make test` builds and runs every test.
# Each installs the Debian packages the build needs when they are missing.

PACKAGES := g++ cmake ninja-build pkg-config python3 python3-fonttools clang libclang-rt-dev \
	libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev \
	fontconfig libfontconfig-dev fonts-dejavu-core fonts-dejavu-extra \
	nlohmann-json3-dev libutfcpp-dev googletest libgtest-dev libbenchmark-dev libinih-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

.PHONY: run test deps build bench fuzz gallery clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display to open the game's window on (DISPLAY is not set)"; exit 1; fi
	./build/release/quintarra

test: deps
	cmake --preset test >/dev/null
	cmake --build --preset test -j $(JOBS)
	./tools/run_fuzz.sh 30
	ctest --preset test

bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	./build/bench/bench/quintarra_bench

fuzz: deps
	./tools/run_fuzz.sh 300

clean:
	rm -rf build

gallery: build
	rm -rf build/gallery && mkdir -p build/gallery/data
	cd build/gallery && ../release/quintarra --headless --script ../../tools/gallery/gallery.qts --data-dir data
	@echo "Pictures in build/gallery/"
