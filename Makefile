# Front door: `make demo` runs the game, `make test` builds and runs every test.
# The demo builds what it runs and what its scripts need: the game, the packed content (built-in
# packages and the content server's folder, which the packer fills), the build's time (the first
# debug screen shows it) and the tools prepared_save and transfer_service; the test programs and
# benchmarks are left to `make test` and `make bench`.
JOBS ?= $(shell nproc)

.PHONY: demo test deps bench fuzz clean

deps:
	@scripts/install-deps

demo: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target fennigo pack_content build_time prepared_save transfer_service
	@build/release/app/fennigo demo

test: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)
	@ctest --test-dir build/dev --output-on-failure -j $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target benchmarks
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)

clean:
	rm -rf build
