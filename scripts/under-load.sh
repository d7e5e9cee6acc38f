#!/usr/bin/env bash
# Runs a command while stress-ng keeps LOAD_CPUS (8) processors busy, to show that the tests wait
# on conditions rather than on time: `scripts/under-load.sh make test` must be as green as
# `make test`.
set -euo pipefail
(($#)) || { echo "usage: under-load.sh COMMAND [ARGS...]" >&2; exit 2; }
stress-ng --cpu "${LOAD_CPUS:-8}" --quiet &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null || true' EXIT
"$@"
