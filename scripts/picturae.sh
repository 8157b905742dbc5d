#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon into the hicolor sizes a desktop looks for.
# The PNGs are committed, so building never needs an SVG renderer; run this
# again only after changing scandor.svg or scandor-parvum.svg.
# Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources/picturae"

command -v rsvg-convert >/dev/null || {
  echo "rsvg-convert is missing (Debian package librsvg2-bin)" >&2
  exit 1
}

app=la.scandor.Scandor
for size in 16 22 24 32 48 64 128 256; do
  # Below 32 pixels the laurel would blur into the marks on the scroll, so the
  # smallest sizes come from a version drawn to whole pixels.
  source=scandor.svg
  [ "$size" -lt 32 ] && source=scandor-parvum.svg
  dir="hicolor/${size}x${size}/apps"
  mkdir -p "$dir"
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "$dir/$app.png" "$source"
done
mkdir -p hicolor/scalable/apps
cp scandor.svg "hicolor/scalable/apps/$app.svg"
echo "hicolor icons written under $(pwd)/hicolor"

# The toolbar's pictures, at one and two device pixels per pixel: the window
# draws them from these at start-up instead of parsing nine SVG files.
mkdir -p instrumenta
for name in electio alea visus vestigia tempus sonus recita auxilium exitus; do
  for size in 28 56; do
    rsvg-convert --width "$size" --height "$size" --format png \
      --output "instrumenta/$name-$size.png" "$name.svg"
  done
done
echo "toolbar pictures written under $(pwd)/instrumenta"
