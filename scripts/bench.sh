#!/usr/bin/env bash
# Runs every benchmark of the project and prints one figure per line: "name: median". A
# benchmark that fails, crashes or leaves no figure is named with its error on standard error;
# the others still run, and the script then ends with status 1.
set -uo pipefail
bin=${1:?usage: bench.sh BUILD_BIN_DIR}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=()

for bench in "$bin"/bench_*; do
  [[ -x $bench ]] || continue
  program=$(basename "$bench")
  ok=true
  if ! "$bench" --benchmark_list_tests=true >"$scratch/names" 2>"$scratch/errors"; then
    : >"$scratch/names"
  fi
  "$bench" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$scratch/report.json" 2>>"$scratch/errors"
  status=$?
  if ((status != 0)); then
    echo "FAILED $program: exited with status $status" >&2
    sed 's/^/  /' "$scratch/errors" >&2
    ok=false
  fi
  node "$here/scripts/native-bench-figures.mjs" "$program" "$scratch/names" "$scratch/report.json" ||
    ok=false
  $ok || failed+=("$program")
done

"$here/scripts/bench-file-envelopes.sh" "$bin" || failed+=("file envelopes")

(cd "$here/web" && npm run --silent bench) || failed+=("web benchmarks")

if ((${#failed[@]} > 0)); then
  echo "Benchmarks failed: ${failed[*]}" >&2
  exit 1
fi
