# The short ways in. CMake does the work: see CMakePresets.json.

JOBS ?= $(shell nproc)

.PHONY: run release test format tidy clean

run: release
	scripts/run $(ARGS)

release:
	scripts/install-packages
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# The window tests drive the release programs, so both presets are built.
test:
	scripts/install-packages test
	scripts/format --check
	$(MAKE) release
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

format:
	scripts/format

# Needs the clang-tidy package, and a build without precompiled headers, which are GCC's.
tidy:
	cmake --preset release -B build/tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
	run-clang-tidy -quiet -j $(JOBS) -p build/tidy -extra-arg=-Wno-unknown-warning-option '/(src|tools)/'

clean:
	rm -rf build
