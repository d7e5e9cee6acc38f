#!/usr/bin/env bash
# What `make test` runs once the machine is set up: every build and every suite, with the stages
# that do not need each other at the same time and each stage's own work in parallel. Three chains
# start together: the page's build, the native build and what needs them (native tests,
# integration, browser and application tests); the fuzz build and the fuzzers; the web checks.
# Each stage writes build/test-logs/<stage>.log and its output is printed in one piece when it
# ends; the run ends with a table of the stages, failing ones first with the files of their
# failing tests, and fails when any stage failed or could not run. Where user namespaces are
# available, every suite that serves port 5001 runs in a network namespace of its own, so they
# never meet on the port. `make test-serial` runs the stages one after another in the old order.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${PRESET:-ci}
bin=$here/build/$preset/bin
logs=$here/build/test-logs
STAGES=(web-build native-build fuzz-build typecheck lint format unit-tests
  native-tests fuzz integration browser application)

rm -rf "$logs"
mkdir -p "$logs"
run_started=$SECONDS

minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

# Paths as the web tools print them (relative to web/), relative to the repository instead.
from_web() { while read -r file; do realpath -m --relative-to="$here" "$here/web/$file"; done; }

# Vitest's failing files: " FAIL  [project] file > test", relative to web/, colours or not.
vitest_failures() {
  sed -E 's/\x1b\[[0-9;]*m//g' "$1" | sed -nE 's/^ *FAIL +(\S+ +)?(\S+\.[jt]sx?)( .*)?$/\2/p' | from_web
}

# The files of a failed stage's failing tests (or of its errors), from its log, one a line.
failing_items() {
  local name=$1 log=$2
  case $name in
    native-tests)
      # "  12 - Suite.Name (Failed)" after ctest's summary; the file that defines the test.
      sed -n '/The following tests FAILED/,$p' "$log" | sed -nE 's/^\s*[0-9]+ - (\S+).*/\1/p' |
        while read -r test; do
          local bare=${test#*/} file
          bare=${bare%%/*}
          file=$(cd "$here" && grep -rlE "TEST(_F|_P)?\(${bare%%.*}, *${bare#*.}\)" src tools tests)
          echo "${file:+$file }($test)"
        done
      ;;
    fuzz) sed -nE 's|^(\S+): FAILED.*|fuzz/\1.cpp (its input is in build/fuzz/runs/\1/artifacts)|p' "$log" ;;
    application) { vitest_failures "$log" && sed -nE 's/^failed: //p' "$log"; } ;;
    typecheck) sed -nE 's/^([^ (]+\.tsx?)\([0-9]+,[0-9]+\): error.*/\1/p' "$log" | from_web ;;
    format) sed -nE 's/^\[warn\] ([^ ]+\.[a-z]+)$/\1/p' "$log" | from_web ;;
    lint) sed -nE "s|^$here/(\S+)$|\1|p" "$log" ;;
    native-build | fuzz-build) sed -nE "s|^($here/)?([^: ]+):[0-9]+:[0-9]+: (fatal )?error:.*|\2|p" "$log" ;;
    *) vitest_failures "$log" ;;
  esac | awk '!seen[$0]++' | head -n 20
}

# stage NAME FUNCTION: runs FUNCTION from the repository root with its output in NAME's log, then
# prints the log in one piece and keeps the result for the table. Answers FUNCTION's status.
stage() {
  local name=$1 command=$2 log=$logs/$1.log started=$SECONDS status=0
  echo "▶ $name started"
  (cd "$here" && "$command") >"$log" 2>&1 </dev/null || status=$?
  local took=$((SECONDS - started)) result=passed
  if ((status != 0)); then
    result=FAILED
    failing_items "$name" "$log" >"$logs/$name.failing"
  fi
  echo "$result $took" >"$logs/$name.result"
  {
    flock 9
    echo "━━━━ $name: $result in $(minutes "$took") ━━━━"
    cat "$log"
    echo "━━━━ end of $name ━━━━"
  } 9>"$logs/print.lock"
  return "$status"
}

# The native build and what waits for it (native tests, then the windows) are the longest chain:
# the stages beside it that nothing waits for yield the cores to it.
yielding() { nice -n 10 "$@"; }
web_build() { cd web && npm run build; }
native_build() { cmake --preset "$preset" && cmake --build --preset "$preset"; }
fuzz_build() { cmake --preset fuzz && yielding cmake --build --preset fuzz; }
typecheck() { cd web && yielding npm run typecheck; }
lint() { cd web && yielding npm run lint; }
format() { cd web && yielding npm run format:check; }
# Not yielding: a test worker that has not started within a minute fails the run. Half the cores,
# so that it leaves the rest to the native build.
unit_tests() { cd web && npm test -- --maxWorkers="$(($(nproc) / 2))"; }
fuzz() { yielding scripts/fuzz.sh 10; }
browser() { cd web && npm run e2e; }
application() { scripts/app-tests.sh "$bin"; }
jobs=$(nproc)
native_tests_here() { ctest --preset "$preset" --parallel "$jobs"; }
integration_here() { cd web && ZANTO_BIN_DIR=$bin npm run integration; }
native_tests_apart() { scripts/private-network.sh ctest --preset "$preset" --parallel "$jobs"; }
integration_apart() { ZANTO_BIN_DIR=$bin scripts/private-network.sh bash -c 'cd web && npm run integration'; }

# What needs the native executables. With namespaces, each port-5001 suite has a loopback of its
# own; without, they share the machine's port and take turns.
after_native_build() {
  if "$here/scripts/private-network.sh" --available; then
    stage native-tests native_tests_apart &
    stage integration integration_apart &
    wait
    # The windows start once the native tests' jobs have left the cores to them: a window that
    # shares them with a full ctest run takes longer to start than its tests wait for it.
    stage application application
  else
    echo "User namespaces are not available here: the suites that serve port 5001 run one after another."
    stage native-tests native_tests_here
    stage integration integration_here
    stage application application
  fi
}

{
  stage web-build web_build || exit
  stage browser browser &
  stage native-build native_build && after_native_build
  wait
} &
{ stage fuzz-build fuzz_build && stage fuzz fuzz; } &
stage typecheck typecheck &
stage lint lint &
stage format format &
stage unit-tests unit_tests &
wait

# The table: failing stages first, then those that could not run, then the rest, each in order.
failed=0
echo
echo "Stages of this run ($(minutes $((SECONDS - run_started))) in all; logs in build/test-logs):"
printf '  %-13s %-8s %6s  %s\n' stage result time "failing tests (file)"
for wanted in FAILED "not run" passed; do
  for name in "${STAGES[@]}"; do
    result="not run" took=""
    if [[ -f $logs/$name.result ]]; then
      read -r result took <"$logs/$name.result"
      took=$(minutes "$took")
    fi
    [[ $result == "$wanted" ]] || continue
    [[ $result == passed ]] || failed=1
    items=()
    [[ -f $logs/$name.failing ]] && mapfile -t items <"$logs/$name.failing"
    ((${#items[@]})) || items=("")
    [[ $result == FAILED && -z ${items[0]} ]] && items=("see build/test-logs/$name.log")
    printf '  %-13s %-8s %6s  %s\n' "$name" "$result" "$took" "${items[0]}"
    for item in "${items[@]:1}"; do printf '  %-13s %-8s %6s  %s\n' "" "" "" "$item"; done
  done
done
exit "$failed"
