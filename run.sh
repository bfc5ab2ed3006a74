#!/usr/bin/env bash
# Builds the program alone (installing the Debian packages it needs when missing) and starts it.
source "$(dirname "$0")/scripts/common.sh"
install_missing_packages
build_tree "$ROOT/build/release" QuorvManager -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The web view's sandbox cannot run as root; only then is it turned off.
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---no-sandbox}"
exec "$ROOT/build/release/QuorvManager" "$@"
