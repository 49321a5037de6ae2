#!/bin/sh
# Runs a test program inside a private D-Bus session with an unlocked gnome-keyring, under a
# temporary HOME so that no real keyring is touched. Exits 77 (skipped) when the tools are missing.
set -eu
if ! command -v dbus-run-session >/dev/null 2>&1 || ! command -v gnome-keyring-daemon >/dev/null 2>&1; then
  echo "dbus-run-session or gnome-keyring-daemon is not installed: skipped"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache"
export XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- sh -c '
  printf %s naval-test-keyring | gnome-keyring-daemon --unlock --components=secrets >/dev/null || exit 77
  NAVAL_TEST_KEYRING=1 "$@"
' run_with_keyring "$@"
