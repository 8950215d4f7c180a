# The two commands of the README (run, test), the benchmarks, the fuzzers and
# the Debian package.
# Each one installs what is missing, configures its tree once from the presets
# of CMakePresets.json, builds, then acts.
BUILD    := build
SANITIZE := build/sanitize
FUZZ     := build/fuzz

# $(call CONFIGURE,PRESET,TREE): configures TREE once; the output goes to
# TREE/configure.log and is shown when the configuration fails.
CONFIGURE = test -f $(2)/build.ninja || { mkdir -p $(2) && \
    cmake --preset $(1) >$(2)/configure.log 2>&1 || { cat $(2)/configure.log; exit 1; }; }

.PHONY: run test bench fuzz package build deps

deps:
	@scripts/install-deps

build: deps
	@$(call CONFIGURE,default,$(BUILD))
	@cmake --build --preset default

run: build
	$(BUILD)/bin/quil

test: build
	@$(call CONFIGURE,sanitize,$(SANITIZE))
	@cmake --build --preset sanitize
	ctest --preset default -j $$(nproc)
	ctest --preset sanitize -j $$(nproc)

bench: build
	@cmake --build --preset default --target benchmarks
	@bench/run $(BUILD)

# libFuzzer needs clang; the fuzz build holds the Qt-free code alone.
fuzz: deps
	@$(call CONFIGURE,fuzz,$(FUZZ))
	@cmake --build --preset fuzz
	@fuzz/run $(FUZZ)

# The package, from the default tree, into build/; then apt installs it into a
# fresh Debian root and the installed programs are tried.
package: build
	@cmake --build --preset default --target package
	@cmake --build --preset default --target package_apt_test
