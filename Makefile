# The front door: `make run` builds everything and starts the game in its
# window; `make test` builds everything and runs every test; `make build`
# only builds. All three install what is missing first (scripts/install-deps.sh).
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build run test test-fast test-asan golden fuzz bench soak sweep clean install uninstall deb

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	@[ -f $(BUILD)/build.ninja ] || \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the game and what it opens (its content and the Help pages): a first
# `make run` need not build the tests. tests/run_target.sh checks the list.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target sorabeni content help_pages
	@cd $(BUILD)/game && exec ../sorabeni

# Every test: the optimised tree, then the sanitizer tree, then short fuzz
# runs; the runner builds each tree itself (the next one at low priority
# while the tests of the one before run) and ends with its summary line.
test: configure
	@./scripts/run-tests.sh $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(JOBS)

# Quicker loops while developing: one tree only.
test-fast: build
	@cd $(BUILD) && SDL_AUDIODRIVER=dummy ctest -j $(JOBS) --output-on-failure --timeout 600

# Writes the expected text of every golden test anew from what the game does
# now (tests/scenarios/*.expected); review the change with git diff.
golden: build
	@cd $(BUILD) && SORABENI_UPDATE_GOLDEN=1 TMPDIR="$(abspath $(BUILD))/test-tmp" \
	  ./unit_tests --gtest_filter='Golden*:*Golden*' --gtest_brief=1

test-asan: build
	@./scripts/configure-asan.sh $(ASAN_BUILD) $(BUILD)
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest -j $(JOBS) --output-on-failure --timeout 600 -LE shell

# The long runs, not part of `make test`: the monkey soak under the
# sanitizers (SOAK_SEEDS "1,2" or "1-4", SOAK_LIVES lives each), then the game
# killed SOAK_KILLS times while its progress check saves (optimised tree).
SOAK_SEEDS ?= 1
SOAK_LIVES ?= 200
SOAK_KILLS ?= 500
soak: build
	@./scripts/configure-asan.sh $(ASAN_BUILD) $(BUILD)
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target sorabeni-soak sorabeni-headless
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS="suppressions='$(abspath tests/soak/lsan.supp)'" \
	  $(ASAN_BUILD)/sorabeni-soak --seeds $(SOAK_SEEDS) --lives $(SOAK_LIVES) --every-scene \
	  --work "$(abspath $(ASAN_BUILD))/test-tmp/soak"
	@cd $(BUILD) && SORABENI_SAVE_KILLS=$(SOAK_KILLS) TMPDIR="$(abspath $(BUILD))/test-tmp" \
	  ./unit_tests --gtest_filter='SaveKill.*' --gtest_brief=1

# The missing-content sweeps of the optimised tree alone (make test runs
# them too): each visit without all its own entries or a share of them, and
# every entry that the boot, the main menu and each scene behind it load,
# withheld alone (SORABENI_SWEEP=families: the first of each family only).
sweep: build
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure -R 'Missing(Entry|InScene|Share|Content|Music)'

fuzz: deps
	@./scripts/fuzz.sh $(FUZZ_BUILD) $(BUILD) $(FUZZ_SECONDS) $(JOBS)

# Installs the game under PREFIX (with DESTDIR for a staged root); the list
# of what was installed is kept in $(BUILD)/install_manifest.txt, and
# `make uninstall` removes exactly those files and the folders left empty.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	@[ -f $(BUILD)/install_manifest.txt ] || { echo "nothing installed from $(BUILD)" >&2; exit 1; }
	@./scripts/uninstall.sh $(BUILD)/install_manifest.txt

# The Debian package of the optimised tree, made by CPack:
# $(BUILD)/packages/sorabeni_VERSION_ARCH.deb (install it with apt install ./FILE).
deb: build
	@cd $(BUILD) && cpack -G DEB -B "$(abspath $(BUILD))/packages" >/dev/null
	@rm -rf $(BUILD)/packages/_CPack_Packages
	@ls $(BUILD)/packages/*.deb

# Every figure of the benchmark report in one run, ending with its table
# (also $(BUILD)/bench/report.md); a few minutes.
bench: build
	@./bench/report.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
