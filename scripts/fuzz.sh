#!/usr/bin/env bash
# Runs every fuzzer the fuzz preset built (build/fuzz/bin/fuzz_*), all at once, for SECONDS each
# (default 60), starting from its seed corpus under fuzz/corpus/<name> where there is one, and
# prints one line per fuzzer with its number of executions. Inputs that reach new code are kept
# beside the build (build/fuzz/runs/<name>/corpus), never in the committed corpus. A crash, a leak
# or an input that runs longer than 60 s fails the run with the fuzzer's report; the input that
# caused it is in build/fuzz/runs/<name>/artifacts. (The largest key derivation an envelope may ask
# for takes seconds under the sanitizers, more on a machine busy with builds.)
set -euo pipefail
seconds=${1:-60}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=$here/build/fuzz/bin
runs=$here/build/fuzz/runs

fuzzers=()
for fuzzer in "$bin"/fuzz_*; do
  [[ -x $fuzzer ]] && fuzzers+=("$(basename "$fuzzer")")
done
((${#fuzzers[@]})) || { echo "no fuzzers in $bin: build them with \`make fuzz-build\`" >&2; exit 1; }

declare -A running
for name in "${fuzzers[@]}"; do
  run=$runs/$name
  mkdir -p "$run/corpus" "$run/artifacts"
  seeds=()
  [[ -d $here/fuzz/corpus/$name ]] && seeds=("$here/fuzz/corpus/$name")
  "$bin/$name" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$run/artifacts/" \
    "$run/corpus" "${seeds[@]}" >"$run/log" 2>&1 &
  running[$name]=$!
done

failed=0
for name in "${fuzzers[@]}"; do
  run=$runs/$name
  if wait "${running[$name]}"; then
    executions=$(awk '/stat::number_of_executed_units/ { print $2 }' "$run/log")
    echo "$name: $executions executions in ${seconds} s, no failure"
  else
    tail -n 60 "$run/log"
    echo "$name: FAILED (input kept in $run/artifacts)"
    failed=1
  fi
done
exit "$failed"
