#!/bin/sh
# Runs a test in a session bus of its own, with a keyring daemon of its own whose login keyring
# lives in a temporary folder and is unlocked: the desktop's secret store as the test sees it.
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -m 700 "$dir/run" "$dir/data"
export XDG_RUNTIME_DIR="$dir/run" XDG_DATA_HOME="$dir/data" QUORV_TEST_KEYRING=1
dbus-run-session -- sh -c \
  'printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' sh "$@"
