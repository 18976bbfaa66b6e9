# Thin wrapper over CMake. `make run` sets up, builds and starts wrenfold;
# `make test` sets up, builds and runs every test.
BUILD ?= build
JOBS ?= 2
CMAKE_FLAGS ?=
# ccache hits across clones in other folders: paths below here count as relative.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

.PHONY: setup configure build run run-sorxfer test bench package install-check clean

setup:
	@bash scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -G "Unix Makefiles" $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/wrenfold

run-sorxfer: build
	$(BUILD)/bin/sorxfer

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# A Debian package in build/: wrenfold_<version>_<arch>.deb
package: build
	cd $(BUILD) && cpack -G DEB

# Installs into a temporary read-only prefix and starts the installed editor once.
install-check: build
	bash scripts/install-check $(BUILD)

bench: build
	bash scripts/bench

clean:
	rm -rf $(BUILD)
