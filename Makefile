# Every target installs missing Debian packages first, configures its preset and builds it.
JOBS ?= $(shell nproc)
ARGS ?=
FUZZ_SECONDS ?= 60

.PHONY: run test bench asan fuzz release deps dev-build format clean

deps:
	@scripts/install-deps

dev-build: deps
	@[ -f build/dev/build.ninja ] || cmake --preset dev
	cmake --build build/dev -j $(JOBS)

release: deps
	@[ -f build/release/build.ninja ] || cmake --preset release
	cmake --build build/release -j $(JOBS)

run: dev-build
	build/dev/bin/game $(ARGS)

test: dev-build
	ctest --test-dir build/dev --output-on-failure --timeout 120 -j $(JOBS)
	@if [ -x build/dev/bin/game ]; then build/dev/bin/game --validate-content; fi

bench: release
	@set -e; for b in build/release/bin/*_bench; do echo "== $$b"; "$$b" --benchmark_counters_tabular=true; done

asan: deps
	@[ -f build/asan/build.ninja ] || cmake --preset asan
	cmake --build build/asan -j $(JOBS)
	ctest --test-dir build/asan --output-on-failure --timeout 300 -j $(JOBS)

# The content fuzzer (libFuzzer, clang only) in its own build; fails on any crash it finds.
fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz: clang++ is missing (scripts/install-deps installs it)" >&2; exit 1; }
	@[ -f build/fuzz/build.ninja ] || CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS) --target content_fuzzer
	tests/fuzz/run-content-fuzzer build/fuzz $(FUZZ_SECONDS)

format:
	find engine game app tests bench tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -r clang-format -i

clean:
	rm -rf build
