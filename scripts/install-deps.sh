#!/usr/bin/env bash
# Brings a fresh Debian 12 machine to where ZANTO builds, runs and tests. Safe to run again:
# it installs only what is missing and reinstalls web packages only when the lock file changed.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

debian_packages=(
  # build tools
  cmake ninja-build pkg-config g++ make clang-format
  # native libraries (libcurl: the lore service's HTTPS client)
  libsqlite3-dev nlohmann-json3-dev libssl-dev libsecret-1-dev libcurl4-openssl-dev
  # the window: Qt with its web view and channel, the embedded files' compression, the frame theme
  # hint, and the freedesktop opener that starts the user's browser
  qt6-base-dev qt6-webengine-dev qt6-webchannel-dev libbrotli-dev libxcb1-dev xdg-utils
  # the page's icons, flags and buttons are colour emoji
  fonts-noto-color-emoji
  # native tests and benchmarks (a private Secret Service for the credential-store tests;
  # cpp-httplib serves the fake KoboldCpp and the fake lore service)
  libgtest-dev libgmock-dev libbenchmark-dev sqlite3 dbus gnome-keyring libcpp-httplib-dev
  # the Stix level pictures' generator (tools/stix-pictures) encodes them with cwebp
  webp
  # fuzzing: clang with its libFuzzer and sanitizer runtimes (the fuzz preset)
  clang libclang-rt-14-dev
  # load beside a test run, to show the tests wait on conditions (scripts/under-load.sh)
  stress-ng
  # browser tests
  chromium
  # application tests: the real window on a virtual X display, and a real mouse wheel on it;
  # each shard brings up the loopback of its own network namespace
  xvfb xauth xdotool iproute2
)

missing=()
for package in "${debian_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing Debian packages: ${missing[*]}"
  as_root=()
  if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Vite and ESLint need Node.js 20.19 or newer; Debian 12's own nodejs is older.
if ! node -e 'const [a,b]=process.versions.node.split(".").map(Number);process.exit(a>20||(a===20&&b>=19)?0:1)' 2>/dev/null; then
  echo "Node.js 20.19 or newer is required (found: $(node --version 2>/dev/null || echo none))." >&2
  exit 1
fi

stamp="$here/web/node_modules/.installed-lock"
if ! cmp -s "$here/web/package-lock.json" "$stamp" 2>/dev/null; then
  (cd "$here/web" && npm ci --no-audit --no-fund)
  cp "$here/web/package-lock.json" "$stamp"
fi
