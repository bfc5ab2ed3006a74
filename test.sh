#!/usr/bin/env bash
# Builds everything (installing the Debian packages it needs when missing) and runs every test.
source "$(dirname "$0")/scripts/common.sh"
install_missing_packages
# Every test runs under AddressSanitizer and UBSan, so file readers fed bad bytes are checked too.
# Line tables are all the sanitizers' reports need of the debug information (-g1).
build_tree "$ROOT/build/test" all -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQUORV_ASAN=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
# One test more than cores: several tests spend much of their time waiting on the program's
# timers, locks and local servers.
JOBS="${QUORV_JOBS:-$(nproc)}"
(cd "$ROOT/build/test" && ctest --output-on-failure --parallel "$((JOBS + 1))")
