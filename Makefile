# The two commands of the README (run, test) and the benchmarks.
# Each one installs what is missing, configures build/ once, builds, then acts.
BUILD    := build
SANITIZE := build/sanitize
CMAKE_CONFIGURE = cmake -S . -B $(1) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(2) >/dev/null

.PHONY: run test bench build deps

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
