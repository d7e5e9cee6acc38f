# The two commands a newcomer needs: `make run` and `make test`. Both set the machine up first.
PRESET ?= ci
BIN := build/$(PRESET)/bin

.PHONY: run test bench deps web native check-web

deps:
	scripts/install-deps.sh

web: deps
	cd web && npm run build

native: deps web
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

run: native
	$(BIN)/zanto

check-web: deps
	cd web && npm run typecheck && npm run lint && npm run format:check && npm test

test: native check-web
	ctest --preset $(PRESET)
	cd web && ZANTO_BIN_DIR=$(abspath $(BIN)) npm run integration
	cd web && npm run e2e
	cd web && ZANTO_BIN_DIR=$(abspath $(BIN)) npm run app-test

bench: native
	scripts/bench.sh $(BIN)
