# The two commands a new user types: `make run` and `make test`.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: run test build bench fuzz bootstrap configure clean

bootstrap:
	@./scripts/bootstrap

configure: bootstrap
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The example's first page, then the view tree once its push has finished; EVENTS=FILE plays
# that file instead (examples/classic/open-new-app.events opens the new app).
EVENTS ?=
run: build
ifeq ($(EVENTS),)
	printf 'wait 1\ndump\n' | $(BUILD_DIR)/NewTallyvane --scripts examples/classic --events - --exit-when-idle
else
	$(BUILD_DIR)/NewTallyvane --scripts examples/classic --events $(EVENTS) --exit-when-idle
endif

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/bench/tallyvane_bench --benchmark_min_time=0.2 --benchmark_counters_tabular=true

# Every fuzz target for FUZZ_SECONDS each (FUZZ_TARGETS picks some: FUZZ_TARGETS="json url").
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
fuzz: bootstrap
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzz_targets
	@./scripts/fuzz build/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

clean:
	rm -rf build
