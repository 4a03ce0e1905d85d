# The two commands of the README: `make run` plays the demo game, `make test` runs every test.
JOBS ?= $(shell nproc)
DEMO_DIR := build/default/demo

.PHONY: deps configure build run test test-default test-asan test-fuzz bench fuzz clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake --preset default >/dev/null

build: configure
	cmake --build --preset default -j $(JOBS)

run: build
	build/default/examples/make_demo $(DEMO_DIR)
	ln -sf ../tessaline $(DEMO_DIR)/tessaline
	cd $(DEMO_DIR) && ./tessaline

test: test-fuzz test-default test-asan

test-default: build
	ctest --preset default -j $(JOBS)

test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	build/default/bench/tessaline_bench

# A short run of every fuzz target on its seed corpus.
test-fuzz fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	bash scripts/fuzz-smoke.sh

clean:
	rm -rf build
