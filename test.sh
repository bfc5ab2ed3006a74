#!/usr/bin/env bash
# Builds everything (installing the Debian packages it needs when missing) and runs every test.
source "$(dirname "$0")/scripts/common.sh"
install_missing_packages
build_tree "$ROOT/build/test" -DCMAKE_BUILD_TYPE=Debug
(cd "$ROOT/build/test" && ctest --output-on-failure --parallel "$(nproc)")
