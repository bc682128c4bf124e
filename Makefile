# The two commands a new user types: `make run` and `make test`.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)

.PHONY: run test build build-app bench fuzz bootstrap configure clean

# The bootstrap runs again only when its script or the installed packages changed or the vendor
# file it copies is gone, and the configure only when the build folder or the presets changed:
# `cmake --build` itself re-configures when a CMakeLists.txt or a globbed folder changes.
BOOTSTRAP_STAMP := $(BUILD_DIR)/.bootstrap-done
VENDOR_SCRIPT := examples/classic/app/vendor/underscore-min.js

bootstrap:
	@./scripts/bootstrap
	@mkdir -p $(BUILD_DIR) && touch $(BOOTSTRAP_STAMP)

$(BOOTSTRAP_STAMP): scripts/bootstrap $(wildcard /var/lib/dpkg/status)
	@./scripts/bootstrap
	@mkdir -p $(BUILD_DIR) && touch $@

$(VENDOR_SCRIPT):
	@./scripts/bootstrap

$(BUILD_DIR)/build.ninja: CMakePresets.json | $(BOOTSTRAP_STAMP)
	@cmake --preset $(PRESET) >/dev/null

configure: $(BOOTSTRAP_STAMP) $(VENDOR_SCRIPT) $(BUILD_DIR)/build.ninja

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# What `make run` runs: the app and the share extension, and what they link; nothing else.
build-app: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target NewTallyvane CapturelyExtension

# The example's tour: every tab, a report and an expense, an answered task, a comment and the
# side menu, with what each page shows. EVENTS=FILE plays that file instead
# (examples/classic/launch.events dumps the whole window once after launch,
# examples/classic/open-new-app.events opens the new app).
EVENTS ?= examples/classic/tour.events
run: build-app
	$(BUILD_DIR)/NewTallyvane --scripts examples/classic --events $(EVENTS) --exit-when-idle

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/bench/tallyvane_bench --benchmark_min_time=0.2 --benchmark_counters_tabular=true

# Every fuzz target for FUZZ_SECONDS each (FUZZ_TARGETS picks some: FUZZ_TARGETS="json url").
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
fuzz: $(BOOTSTRAP_STAMP)
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzz_targets
	@./scripts/fuzz build/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

clean:
	rm -rf build
