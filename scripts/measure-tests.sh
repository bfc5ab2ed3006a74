#!/usr/bin/env bash
# Runs the test command on a fresh clone of the committed tree, restricted to two cores as on a
# small CI machine, and prints its wall time and CPU time (user + system, every child included).
# QUORV_CORES picks other cores (default 0,1).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
git clone -q "$ROOT" "$work/clone"
status=0
QUORV_JOBS=2 /usr/bin/time -f "%e %U %S" -o "$work/time" \
  taskset -c "${QUORV_CORES:-0,1}" "$work/clone/test.sh" || status=$?
read -r wall user sys <"$work/time"
awk -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
  printf "test command on 2 cores: wall %.1f min, CPU %.1f min (user %.1f + system %.1f)\n",
         w / 60, (u + s) / 60, u / 60, s / 60 }'
# Where the build's time went: ninja's log, step durations summed by kind (on two cores each step
# has a core of its own, so this is close to its CPU time). A step with several outputs has a
# line for each: it is counted once.
log="$work/clone/build/test/.ninja_log"
[ -f "$log" ] && awk -F'\t' 'NR > 1 && !seen[$1 FS $2 FS $5]++ {
    t = $4; d = ($2 - $1) / 1000
    if (t ~ /cmake_pch/) k = "precompiled headers"
    else if (t ~ /autogen|mocs_compilation|qrc_/) k = "generated code (moc, uic, rcc)"
    else if (t ~ /^tests\/.*\.o$/) k = "test units"
    else if (t ~ /\.o$/) k = "program and bench units"
    else if (t ~ /\.a$/) k = "static libraries"
    else k = "links and other steps"
    sum[k] += d; n[k]++ }
  END { for (k in sum) printf "  %-32s %4d steps %6.1f min\n", k, n[k], sum[k] / 60 }' "$log" | sort -k1
exit "$status"
