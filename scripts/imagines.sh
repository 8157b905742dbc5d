#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the screenshots of the README (docs/imagines/) under Xvfb, with
# the same fonts as on a desktop. Needs a configured build in build/test
# (scripts/test.sh makes one).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
cmake --build "$build" --target imagines_fenestrae dialogi_imagines historia_imago imagines_scalae >/dev/null
mkdir -p docs/imagines
export PULSE_SERVER=unix:/nonexistent   # screenshots are silent
xvfb-run -a -s "-screen 0 1024x768x24" "$build/ui/fenestra/tests/imagines_fenestrae" docs/imagines
# a judged attempt at one, one and a half and two device pixels per pixel
for scala in 1 1.5 2; do
  xvfb-run -a -s "-screen 0 1600x1200x24" env QT_SCALE_FACTOR=$scala \
    "$build/ui/fenestra/tests/imagines_scalae" docs/imagines
done
if [ -x "$build/ui/dialogi/tests/dialogi_imagines" ]; then
  xvfb-run -a -s "-screen 0 1024x768x24" env SCANDOR_IMAGINES="$PWD/docs/imagines" \
    "$build/ui/dialogi/tests/dialogi_imagines"
fi
if [ -x "$build/ui/memoria/tests/historia_imago" ]; then
  xvfb-run -a -s "-screen 0 1024x768x24" "$build/ui/memoria/tests/historia_imago" docs/imagines
fi
ls docs/imagines
