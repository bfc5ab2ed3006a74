#!/bin/sh
# Start to first frame shown: the program beside an empty main window (bench_plainwindow) on the
# same platform plugin, alternating, several runs each; prints the medians and their ratio.
# Both run with QUORV_EXIT_WHEN_SHOWN, which makes them print the moment their first frame is
# shown and quit. A fresh home folder holds a stored settings record (no first-run defaults),
# English; one start of each, not counted, warms the caches first.
# Needs a display: xvfb-run -a -s "-screen 0 1280x800x24" bench/start_time.sh \
#     build/rel/QuorvManager build/rel/bench/bench_plainwindow [runs]
set -eu
program=$1
plain=$2
runs=${3:-7}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/config/Quorv" "$dir/sys"
# Black curve on white: a stored record that is not a first run.
cat >"$dir/config/Quorv/QuorvManagerAdmin.conf" <<'CONF'
[Settings]
appVersion=1.26.02
curveColor=4278190080
backgroundColor=4294967295
language=3
modeCelsius=true
CONF

# Milliseconds from launch to the first frame shown.
start_ms() {
    before=$(date +%s%3N)
    shown=$(HOME=$dir XDG_CONFIG_HOME=$dir/config XDG_CONFIG_DIRS=$dir/sys TMPDIR=$dir \
        QUORV_EXIT_WHEN_SHOWN=1 timeout 120 "$1" 2>/dev/null | awk '$1 == "shown" { print $2 }')
    if [ -z "$shown" ]; then
        echo "$1 never showed its window" >&2
        exit 1
    fi
    echo $((shown - before))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

start_ms "$plain" >/dev/null
start_ms "$program" >/dev/null
: >"$dir/plain.txt"
: >"$dir/program.txt"
i=0
while [ "$i" -lt "$runs" ]; do
    start_ms "$plain" >>"$dir/plain.txt"
    start_ms "$program" >>"$dir/program.txt"
    i=$((i + 1))
done
plain_ms=$(median <"$dir/plain.txt")
program_ms=$(median <"$dir/program.txt")
echo "plain window runs (ms): $(tr '\n' ' ' <"$dir/plain.txt")"
echo "program runs (ms):      $(tr '\n' ' ' <"$dir/program.txt")"
awk -v p="$plain_ms" -v q="$program_ms" -v n="$runs" 'BEGIN {
    printf "start to first frame, median of %d: program %d ms, plain window %d ms: %.2fx (goal <= 1.3x)\n", n, q, p, q / p }'
