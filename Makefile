# The two commands of the README (run, test), the benchmarks and the fuzzers.
# Each one installs what is missing, configures build/ once, builds, then acts.
BUILD    := build
SANITIZE := build/sanitize
FUZZ     := build/fuzz
CMAKE_CONFIGURE = cmake -S . -B $(1) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(2) >/dev/null

.PHONY: run test bench fuzz build deps

deps:
	@scripts/install-deps

build: deps
	@test -f $(BUILD)/build.ninja || $(call CMAKE_CONFIGURE,$(BUILD))
	@cmake --build $(BUILD)

run: build
	$(BUILD)/bin/quil

test: build
	@test -f $(SANITIZE)/build.ninja || $(call CMAKE_CONFIGURE,$(SANITIZE),-DQUIL_SANITIZE=ON)
	@cmake --build $(SANITIZE)
	cd $(BUILD) && ctest --output-on-failure -j $$(nproc)
	cd $(SANITIZE) && ctest --output-on-failure -j $$(nproc)

bench: build
	@cmake --build $(BUILD) --target benchmarks
	@bench/run $(BUILD)

# libFuzzer needs clang; the fuzz build holds calc/ and the number texts alone.
fuzz: deps
	@test -f $(FUZZ)/build.ninja || CXX=clang++ $(call CMAKE_CONFIGURE,$(FUZZ),-DQUIL_FUZZ=ON)
	@cmake --build $(FUZZ) --target fuzzers
	@fuzz/run $(FUZZ)
