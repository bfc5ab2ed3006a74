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
exit "$status"
