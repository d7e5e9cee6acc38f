#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked GNOME Keyring whose files live in
# a temporary folder, removed afterwards. Credential-store tests run through it, so they work on a
# headless machine and never touch the user's own keyring.
set -euo pipefail

home=$(mktemp -d)
# The bus starts the keyring on demand and it may outlive the session: end exactly the daemons
# that belong to this throw-away home, never the user's own.
end_private_keyrings() {
  for pid in $(pgrep -u "$(id -u)" gnome-keyring-d || true); do
    if { tr "\0" "\n" <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "HOME=$home"; then
      kill "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$home"
}
trap end_private_keyrings EXIT
export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Output goes through a file: a lingering daemon must not keep the caller's pipe open.
output=$home/output
status=0
# The keyring's own password only guards this throw-away keyring.
dbus-run-session -- bash -c '
  printf "zanto-test-keyring" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec "$@"' with-secret-service "$@" >"$output" 2>&1 </dev/null || status=$?
cat "$output"
exit "$status"
