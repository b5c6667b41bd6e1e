# The two commands a new user needs:
#   make run    installs what is missing, builds, lays out the application folder and starts the program
#   make test   installs what is missing, builds and runs every test, then the core again under sanitizers

SHELL := /bin/bash
APP_DIR := build/default/app

# Debian 12 packages the project builds, tests and runs with.
DEB_PACKAGES := g++ cmake ninja-build pkgconf \
	qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6printsupport6 libgl-dev \
	nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev \
	poppler-utils sqlite3 fonts-dejavu-core xvfb xauth \
	dpkg-dev file \
	libsqlite3-dev qt6-l10n-tools libsimdjson-dev libxlsxwriter-dev unzip \
	clang libclang-rt-14-dev llvm
# clang builds the sanitizer pass of `make test` and `make fuzz` (its sanitizer and libFuzzer runtimes are
# libclang-rt-14-dev, and llvm's llvm-symbolizer turns a report's addresses into files and lines): the
# sources are compiled by both compilers on every test run.
# Only `make package` and `make package-check` need these: Debian's package tools (dpkg-buildpackage runs
# debhelper), Debian's package checker and the desktop entry's and the AppStream metainfo's validators.
PACKAGE_BUILD_PACKAGES := debhelper dpkg-dev
PACKAGE_CHECK_PACKAGES := $(PACKAGE_BUILD_PACKAGES) lintian desktop-file-utils appstream
# Only `make bench` needs these: the start-up benchmark types its keys with xdotool (Xvfb is above).
BENCH_PACKAGES := python3 xdotool
# Only `make monkey` needs these (the key driver; Xvfb is above).
MONKEY_PACKAGES := python3 xdotool libx11-6

.PHONY: all deps configure build run test test-asan bench fuzz monkey clean

all: build

deps:
	@missing=""; \
	for p in $(DEB_PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -z "$$missing" ]; then exit 0; fi; \
	echo "Installing:$$missing"; \
	if [ "$$(id -u)" = 0 ]; then SUDO=""; \
	elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then SUDO="sudo"; \
	else echo "Cannot install packages: run as root:  apt-get update && apt-get install -y$$missing"; exit 1; fi; \
	export DEBIAN_FRONTEND=noninteractive; \
	$$SUDO apt-get update -qq && $$SUDO apt-get install -y -qq --no-install-recommends $$missing

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "No display found: starting the program under Xvfb."; \
		xvfb-run -a -s "-screen 0 1280x1024x24" $(APP_DIR)/salvero2010; \
	else \
		$(APP_DIR)/salvero2010; \
	fi

test: build
	ctest --preset default
	$(MAKE) --no-print-directory test-asan

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# The benchmarks, then the batch tool as a whole process, then the program as a user waits for it under Xvfb
# (start-up, each calculator window, a preview; BENCH_RUNS runs each, medians).
BENCH_RUNS ?= 5
bench: deps
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(BENCH_PACKAGES)"
	cmake --preset release
	cmake --build --preset release
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done
	bench/batch-process.sh build/release
	python3 bench/startup.py build/release --runs $(BENCH_RUNS)

clean:
	rm -rf build

# The Debian packages, built by the source package in debian/ (`dpkg-buildpackage -us -uc -b`, no tests) from
# a copy of this tree in build/package/a/: salvero2010, salvero-calc and salvero2010-data, .deb files beside
# it. `make package-check` builds them a second time in build/package/b/ and compares the two byte for byte,
# then runs lintian (pedantic), desktop-file-validate and appstreamcli on them, unpacks them into a temporary
# root and runs what they install (packaging/package-check.sh).
PKG_DIR := build/package

.PHONY: package package-check

package: deps
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(PACKAGE_BUILD_PACKAGES)"
	packaging/build-debs.sh $(PKG_DIR)/a

package-check: package
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(PACKAGE_CHECK_PACKAGES)"
	packaging/build-debs.sh $(PKG_DIR)/b
	packaging/compare-builds.sh $(PKG_DIR)/a $(PKG_DIR)/b
	packaging/package-check.sh --debs $(PKG_DIR)/a

# The batch tool's readers and the report template filler under libFuzzer: each target FUZZ_SECONDS from its
# seed corpus and the kept regression inputs (tests/*/fuzz-regressions/<target>), one after the other (not part of `make test`; its regressions are). A finding is
# written to build/fuzz/findings/ and stops the run.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	@mkdir -p build/fuzz/findings
	@for t in jsonl csv numbers template; do \
		mkdir -p build/fuzz/corpus/$$t; \
		maxlen=4096; [ $$t = template ] && maxlen=16384; \
		echo "fuzz_$$t: $(FUZZ_SECONDS) s"; \
		build/fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=$$maxlen -timeout=10 -rss_limit_mb=2048 \
			-artifact_prefix=build/fuzz/findings/$$t- -print_final_stats=1 \
			build/fuzz/corpus/$$t fuzz/corpus/$$t $$(ls -d tests/*/fuzz-regressions/$$t) || exit 1; \
	done

# The keyboard monkey: the whole program under AddressSanitizer and UndefinedBehaviorSanitizer (its own
# preset, not part of `make test`), driven under Xvfb with seeded random keys, MONKEY_SECONDS per seed for
# MONKEY_SEEDS seeds from MONKEY_FIRST_SEED. Key logs and findings go to build/monkey/runs/; a seed's log
# replays by running that seed again. Stops with a failure on a sanitizer report, an unexpected exit or a
# main window that stops answering.
MONKEY_SECONDS ?= 240
MONKEY_SEEDS ?= 3
MONKEY_FIRST_SEED ?= 1
monkey: deps
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(MONKEY_PACKAGES)"
	cmake --preset monkey
	cmake --build --preset monkey
	python3 tests/monkey/monkey.py --app-dir build/monkey/app --out build/monkey/runs \
		--seconds $(MONKEY_SECONDS) --seeds $(MONKEY_SEEDS) --first $(MONKEY_FIRST_SEED)
