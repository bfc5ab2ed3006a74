#!/bin/sh
# On an X display the program shows its window without loading OpenGL: only the Home page's web
# view needs it, and that is made when an address is first shown. The loader names every library
# it loads; Qt's GLX integration is among them once any OpenGL context is made.
set -eu
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/config/Quorv" "$dir/sys"
# A stored settings record, so that no first-run question comes before the window.
printf '[Settings]\nappVersion=1.26.02\nlanguage=3\nmodeCelsius=true\n' >"$dir/config/Quorv/QuorvManagerAdmin.conf"
out=$(HOME=$dir XDG_CONFIG_HOME=$dir/config XDG_CONFIG_DIRS=$dir/sys TMPDIR=$dir QT_QPA_PLATFORM=xcb \
    timeout 60 xvfb-run -a -s "-screen 0 1280x800x24" \
    env QUORV_EXIT_WHEN_SHOWN=1 LD_DEBUG=files "$program" 2>&1) || true
if ! echo "$out" | grep -q '^shown '; then
    echo "$out" | grep -v 'file=\|^ *[0-9]*:' | tail -20
    echo "the window was never shown"
    exit 1
fi
if echo "$out" | grep -q 'xcbglintegrations'; then
    echo "$out" | grep 'xcbglintegrations\|_dri\.so' | head -5
    echo "OpenGL was loaded before the first frame"
    exit 1
fi
