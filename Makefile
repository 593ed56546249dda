# Every target installs missing Debian packages first, configures its preset and builds it.
JOBS ?= $(shell nproc)
ARGS ?=
FUZZ_SECONDS ?= 60

.PHONY: run test bench asan fuzz release deps dev-build format clean web serve-web test-web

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

# The game in a browser (emscripten): build/web/index.html with game.js, game.wasm and game.data.
# Bullet, SQLite and Nettle come from their Debian source packages (scripts/fetch-web-sources).
WEB_PORT ?= 8080
web:
	@scripts/install-deps web
	@scripts/fetch-web-sources build/web-src
	@[ -f build/web/build.ninja ] || NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build/web -G Ninja \
		-DCMAKE_BUILD_TYPE=Release -DGAME_WEB_SOURCES=$(CURDIR)/build/web-src
	NODE_PATH=/usr/share/nodejs cmake --build build/web -j $(JOBS)

# Serves build/web on the loopback address only: http://127.0.0.1:$(WEB_PORT)/
serve-web: web
	@echo "serving build/web at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build/web

# The page in headless Chromium: a scripted run's dump against the desktop game's (built in
# DESKTOP_BUILD), then a real touch that starts the run, and a screenshot (build/web/test-web.png).
DESKTOP_BUILD ?= build/dev
test-web: web
	@scripts/install-deps
	@[ -f $(DESKTOP_BUILD)/build.ninja ] || cmake -S . -B $(DESKTOP_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_EXPORT_COMPILE_COMMANDS=ON
	cmake --build $(DESKTOP_BUILD) -j $(JOBS) --target game
	python3 tests/web/browser_check.py build/web $(DESKTOP_BUILD)/bin/game build/web/test-web.png

format:
	find engine game app tests bench tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -r clang-format -i

clean:
	rm -rf build
