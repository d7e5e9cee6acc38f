#!/usr/bin/env bash
# app-tests.sh BIN_DIR: the application tests (tests/e2e/*.app.ts) against the executables in
# BIN_DIR, in shards that run at the same time, one for every two cores. Each shard lives in
# private namespaces (scripts/private-network.sh) with its own loopback and its own Xvfb display,
# so the fake KoboldCpp's port 5001, the X display and its keyboard focus belong to one test file
# at a time. The shards take the files from one queue, the long ones first (large-texts, then the
# view gallery's sizes), so that each has a shard to itself while the others share out the rest.
# Each file's output is printed in one piece when it ends, and the failing files are named at the
# end. Where user namespaces are not available, the files run one after another on one display,
# as `npm run app-test` runs them. The view gallery's files (view-gallery-*.app.ts) put their
# screenshots and contact sheets into one folder named after the run, build/view-gallery/test-<time>.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$here/build/test-logs/application
LONGEST=tests/e2e/large-texts.app.ts

# Takes the next file off the queue; fails once it is empty.
next_file() {
  local file
  {
    flock 8
    file=$(head -n 1 "$work/queue")
    sed -i 1d "$work/queue"
  } 8>"$work/queue.lock"
  [[ -n $file ]] && echo "$file"
}

# Runs one file, notes its result and prints its output in one piece.
run_file() {
  local file=$1 shard=$2 log started=$SECONDS status=0
  log=$work/$(basename "$file" .app.ts).log
  (cd "$here/web" && npx vitest run --config vitest.app.config.ts "$here/$file") \
    >"$log" 2>&1 </dev/null || status=$?
  local result=passed
  ((status == 0)) || result=failed
  {
    flock 8
    echo "$result $file" >>"$work/results"
    echo "── $file: $result in $((SECONDS - started)) s (shard $shard, display $DISPLAY)"
    cat "$log"
  } 8>"$work/print.lock"
}

# One shard, inside its namespaces: an Xvfb of its own, then files until the queue is empty.
shard() {
  local number=$1 display xvfb
  # The display's socket in a folder only this shard sees: shards may pick the same number.
  mkdir -p /tmp/.X11-unix
  mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix
  # So is the keymap Xvfb compiles at its start, which it writes as
  # /var/lib/xkb/server-<display>.xkm: two shards on the same number would write one file.
  mount -t tmpfs tmpfs /var/lib/xkb
  mkfifo "$work/shard-$number.display"
  # Xvfb picks a free display itself and writes its number once it accepts clients. Without
  # -noreset it resets whenever its last client leaves, and refuses connections meanwhile: a
  # window starting just as a test's one-shot window query ends would find no display and quit.
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset \
    3>"$work/shard-$number.display" 2>"$work/shard-$number.xvfb.log" &
  xvfb=$!
  # Expanded now: the trap runs after this function's locals are gone.
  trap "kill $xvfb 2>/dev/null || true" EXIT
  read -r display <"$work/shard-$number.display" || true
  if [[ -z $display ]]; then
    echo "shard $number: Xvfb did not start:" >&2
    cat "$work/shard-$number.xvfb.log" >&2
    return 1
  fi
  export DISPLAY=:$display
  unset XAUTHORITY
  local file
  while file=$(next_file); do
    run_file "$file" "$number"
  done
}

if [[ ${1-} == --shard ]]; then
  shard "$2"
  exit
fi

export ZANTO_BIN_DIR ZANTO_GALLERY_DIR
ZANTO_BIN_DIR=$(cd "${1:?usage: app-tests.sh BIN_DIR}" && pwd)
ZANTO_GALLERY_DIR=$here/build/view-gallery/test-$(date -u +%Y-%m-%dT%H-%M-%SZ)
echo "The view gallery's pictures: $ZANTO_GALLERY_DIR"
if ! "$here/scripts/private-network.sh" --available; then
  echo "User namespaces are not available here: the application tests run one after another."
  cd "$here/web"
  exec npm run app-test
fi

rm -rf "$work"
mkdir -p "$work"
cd "$here"
# The long files first: the others share out the shards while they run.
{
  echo "$LONGEST"
  printf '%s\n' tests/e2e/view-gallery-*.app.ts
  printf '%s\n' tests/e2e/*.app.ts | grep -vxF "$LONGEST" | grep -v '/view-gallery-'
} >"$work/queue"
files=$(wc -l <"$work/queue")
shards=$(($(nproc) / 2))
((shards >= 2)) || shards=2
((shards <= files)) || shards=$files
echo "$files files in $shards shards"

status=0
for number in $(seq "$shards"); do
  "$here/scripts/private-network.sh" "$here/scripts/app-tests.sh" --shard "$number" &
done
for number in $(seq "$shards"); do
  wait -n || status=1
done

touch "$work/results"
passed=$(grep -c '^passed ' "$work/results" || true)
echo "$passed of $files files passed"
while read -r result file; do
  [[ $result == passed ]] || echo "failed: $file"
done <"$work/results"
while read -r file; do
  echo "failed: $file (not run)"
done <"$work/queue"
((status == 0 && passed == files))
