# Front door: `make demo` runs the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)

.PHONY: demo test deps bench fuzz clean

deps:
	@scripts/install-deps

demo: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@build/release/app/fennigo demo

test: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)
	@ctest --test-dir build/dev --output-on-failure -j $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build
