#!/bin/sh
# Idle memory of the program: starts it with a fresh home folder, waits 10 s and prints the PSS
# summed over the program and all its descendants (the web engine's helpers among them).
# Needs a display: xvfb-run -a -s "-screen 0 1280x800x24" bench/idle_pss.sh build/release/QuorvManager
# A second argument is written as the installation's maker server address (https), to compare.
set -eu
program=$1
address=${2:-}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/config" "$dir/sys/Quorv"
if [ -n "$address" ]; then
    printf '[General]\nmakerServerAddress=%s\n' "$address" >"$dir/sys/Quorv/QuorvManagerInstall.conf"
fi
HOME=$dir XDG_CONFIG_HOME=$dir/config XDG_CONFIG_DIRS=$dir/sys TMPDIR=$dir "$program" >/dev/null 2>&1 &
pid=$!
sleep 10

descendants() {
    echo "$1"
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        descendants "$child"
    done
}

total=0
count=0
for p in $(descendants "$pid"); do
    kb=$(awk '/^Pss:/ { print $2 }' /proc/"$p"/smaps_rollup 2>/dev/null || true)
    [ -n "$kb" ] || continue
    total=$((total + kb))
    count=$((count + 1))
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
awk -v kb="$total" -v n="$count" \
    'BEGIN { printf "idle PSS after 10 s: %d kB (%.1f MB) in %d processes (goal <= 100 MB)\n", kb, kb / 1024, n }'
