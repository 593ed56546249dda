# Every target installs missing Debian packages first, configures its preset and builds it.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test bench asan release deps dev-build format clean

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

format:
	find engine game app tests bench tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -r clang-format -i

clean:
	rm -rf build
