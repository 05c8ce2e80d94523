# The short ways in. CMake does the work: see CMakePresets.json.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

.PHONY: run release test bench fuzz format tidy clean

run: release
	scripts/run $(ARGS)

release:
	scripts/install-packages
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# The window test drives the release programs, so both presets are built: the release one beside the sanitized tests,
# which keep virtual time, and the window test, which keeps real time, alone after both. Its output is shown if it fails.
test:
	scripts/install-packages test
	scripts/format --check
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	cmake --preset release
	cmake --build --preset release -j $(JOBS) >build/release.log 2>&1 & release=$$!; \
	ctest --preset sanitize -j $(JOBS) --label-exclude window; tests=$$?; \
	wait $$release || { cat build/release.log; exit 1; }; \
	ctest --preset sanitize --label-regex window && exit $$tests

# The figures of the simulated application, then those of the real program in a window of its own; both are printed
# even when the first misses a bound.
bench: release
	scripts/install-packages test
	build/release/bin/solvenna-bench; simulated=$$?; tools/bench/window-round && exit $$simulated

fuzz:
	scripts/install-packages clang
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/fuzz $(FUZZ_SECONDS)

format:
	scripts/format

tidy:
	scripts/install-packages clang
	cmake --preset fuzz
	run-clang-tidy-16 -quiet -j $(JOBS) -p build/fuzz '/(src|tools)/'

clean:
	rm -rf build
