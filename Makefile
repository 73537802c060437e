# Two commands matter: `make run` opens the wizard, `make test` runs every test.
.PHONY: deps native windows run test test-native test-windows fuzz bench dist screenshots clean

deps:
	@scripts/install-deps.sh

native: deps
	@cmake --preset native >/dev/null
	@cmake --build --preset native

windows: deps
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows

# Only what the demo needs, quietly: the tests are built by `make test`.
run: deps
	@scripts/build-demo.sh
	@scripts/run-demo.sh

test-native: native
	@ctest --preset native

test-windows: windows
	@scripts/wine-session start
	@status=0; ctest --preset windows || status=$$?; scripts/wine-session stop; exit $$status

test: native windows
	@status=0; $(MAKE) --no-print-directory test-native || status=1; \
	 $(MAKE) --no-print-directory test-windows || status=1; exit $$status

fuzz:
	@scripts/install-deps.sh --extra
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@scripts/run-fuzzers.sh

bench: windows
	@scripts/install-deps.sh --extra
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench
	@scripts/run-benchmarks.sh

dist: windows
	@scripts/make-dist.sh

screenshots: windows
	@scripts/make-screenshots.sh

clean:
	rm -rf build demo dist
