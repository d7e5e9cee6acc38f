#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked GNOME Keyring whose files live in
# a temporary folder, removed afterwards. Credential-store tests run through it, so they work on a
# headless machine and never touch the user's own keyring.
set -euo pipefail

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/share XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The keyring's own password only guards this throw-away keyring.
dbus-run-session -- bash -c '
  printf "zanto-test-keyring" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec "$@"' with-secret-service "$@"
