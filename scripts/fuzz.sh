#!/usr/bin/env bash
# Runs every fuzzer of the fuzz preset for SECONDS each (default 60), starting from its seed corpus
# under fuzz/corpus/<name>, and prints one line per fuzzer with its number of executions. Inputs
# that reach new code are kept beside the build (build/fuzz/runs/<name>/corpus), never in the
# committed corpus. A crash, a leak or an input that runs longer than 10 s stops the run with the
# fuzzer's report; the input that caused it is in build/fuzz/runs/<name>/artifacts.
set -euo pipefail
seconds=${1:-60}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=$here/build/fuzz/bin
runs=$here/build/fuzz/runs

for seeds in "$here"/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  run=$runs/$name
  mkdir -p "$run/corpus" "$run/artifacts"
  if ! "$bin/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$run/artifacts/" \
    "$run/corpus" "$seeds" >"$run/log" 2>&1; then
    tail -n 60 "$run/log" >&2
    echo "$name: FAILED (input kept in $run/artifacts)" >&2
    exit 1
  fi
  executions=$(awk '/stat::number_of_executed_units/ { print $2 }' "$run/log")
  echo "$name: $executions executions in ${seconds} s, no failure"
done
