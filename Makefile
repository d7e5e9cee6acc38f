# The two commands a newcomer needs: `make run` and `make test`. Both set the machine up first.
PRESET ?= ci
BIN := build/$(PRESET)/bin
# Seconds each fuzzer runs in `make fuzz`; `make test` runs each for 10.
FUZZ_SECONDS ?= 60
# Killed saves per store in `make endurance`.
TRIALS ?= 200
# Real windows killed while they save, in `make endurance`.
WINDOW_TRIALS ?= 20

.PHONY: run test test-serial gallery bench deps web native check-web fuzz-build fuzz endurance not-root

# `make run` as root stops before anything is installed or built: the window would refuse to
# start at the end. Every step of `run` waits for `deps`, so the check comes first.
deps: $(if $(filter run,$(MAKECMDGOALS)),not-root)
	scripts/install-deps.sh

not-root:
	@if [ "$$(id -u)" = 0 ]; then \
		echo "ZANTO's web engine does not run as root, because its sandbox forbids it. Start ZANTO as a normal user (README.md, section \"Running as a normal user\")." >&2; \
		exit 1; \
	fi

web: deps
	cd web && npm run build

native: deps web
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

run: native
	$(BIN)/zanto

check-web: deps
	cd web && npm run typecheck && npm run lint && npm run format:check && npm test

# The fuzzers are built by clang in their own tree; the product's build stays with the preset.
fuzz-build: deps
	cmake --preset fuzz
	cmake --build --preset fuzz

fuzz: fuzz-build
	scripts/fuzz.sh $(FUZZ_SECONDS)

# Every build and suite, the independent ones at the same time; a table of the stages at the end.
test: deps
	PRESET=$(PRESET) scripts/test.sh

# The same one after another in the old order, for debugging.
test-serial: native check-web fuzz-build
	ctest --preset $(PRESET)
	scripts/fuzz.sh 10
	cd web && ZANTO_BIN_DIR=$(abspath $(BIN)) npm run integration
	cd web && npm run e2e -- --no-file-parallelism
	cd web && ZANTO_BIN_DIR=$(abspath $(BIN)) npm run app-test

# Every window at three sizes, both themes and three densities: screenshots, contact sheets and
# the findings of the look's checks, in build/view-gallery/<time>/.
gallery: native
	cd web && ZANTO_BIN_DIR=$(abspath $(BIN)) npm run gallery

bench: native
	scripts/bench.sh $(BIN)

endurance: native
	$(BIN)/endurance_killed_saves --invoke $(BIN)/zanto-invoke --trials $(TRIALS)
	$(BIN)/endurance_killed_saves --invoke $(BIN)/zanto-invoke --trials $(TRIALS) --protected
	cd web && KILLED_WINDOW_TRIALS=$(WINDOW_TRIALS) ZANTO_BIN_DIR=$(abspath $(BIN)) npm run app-endurance
