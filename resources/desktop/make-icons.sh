#!/usr/bin/env bash
# Renders the program's icon (the fan picture of its window) at the sizes of
# the desktop's icon theme, with rsvg-convert (Debian's librsvg2-bin). The
# PNGs are committed; run this after a change of resources/images/fan.svg.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" ../images/fan.svg --output "icons/ampelon-$size.png"
done
