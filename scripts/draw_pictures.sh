#!/bin/sh
# Renders the program's own drawings (resources/drawings/*.mvg, ImageMagick's vector format)
# into resources/Pictures/<name>.png. Run after changing a drawing; the PNGs are committed.
set -eu
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
for drawing in "$ROOT"/resources/drawings/*.mvg; do
  name="$(basename "$drawing" .mvg)"
  convert -background none "mvg:$drawing" -strip "PNG32:$ROOT/resources/Pictures/$name.png"
done
