#!/usr/bin/env bash
# Builds everything (installing the Debian packages it needs when missing) and runs every test.
source "$(dirname "$0")/scripts/common.sh"
install_missing_packages
# Every test runs under AddressSanitizer and UBSan, so file readers fed bad bytes are checked too.
# Line tables are all the sanitizers' reports need of the debug information (-g1).
build_tree "$ROOT/build/test" all -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DQUORV_ASAN=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
JOBS="${QUORV_JOBS:-$(nproc)}"
# The libraries build in unity groups; each of their units must compile on its own all the same.
# That check needs nothing of the tests, so it runs beside them at the lowest priority, in the
# time they spend waiting, and counts when both are done.
nice -n 19 python3 "$ROOT/scripts/compile_alone.py" "$ROOT/build/test" "$JOBS" >"$ROOT/build/test/compile_alone.log" 2>&1 &
ALONE=$!
STATUS=0
(cd "$ROOT/build/test" && ctest --output-on-failure --parallel "$JOBS") || STATUS=$?
wait "$ALONE" || STATUS=1
cat "$ROOT/build/test/compile_alone.log"
exit "$STATUS"
