#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# The trainer in a browser: builds the page's module with Debian's emscripten
# and gathers the static site, then serves it.
#   scripts/web.sh              builds into build/web/site and serves it on http://127.0.0.1:8080
#   scripts/web.sh build DIR    builds into DIR and exits
#   scripts/web.sh imagines     builds, and takes the page's pictures into docs/imagines
# The site is static: any static file server serves it as well (it needs the
# .wasm file served as application/wasm for the quickest start).
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  "") situs=build/web/site ;;
  build) situs=${2:?"scripts/web.sh build DIR: DIR is the folder to build the site into"} ;;
  imagines) situs=build/web/site ;;
  *) echo "usus: scripts/web.sh [build DIR | imagines]" >&2; exit 2 ;;
esac
bash scripts/deps.sh web

# emcc runs JavaScript of its own that needs Debian's acorn, which a node
# that is not Debian's does not find by itself
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
build=build/web/wasm
optiones=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DSCANDOR_GUI=OFF -DSCANDOR_BENCHMARKS=OFF -DBUILD_TESTING=OFF)
command -v ccache >/dev/null && optiones+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# the native scande the module's tests compare it with, when the caller names one
[ -n "${SCANDOR_SCANDE:-}" ] && optiones+=(-DSCANDOR_SCANDE="$SCANDOR_SCANDE")
emcmake cmake -S . -B "$build" "${optiones[@]}" >/dev/null
cmake --build "$build" --target situs

mkdir -p "$situs"
cp -r "$build/situs/." "$situs/"
echo "The site is in $situs"
[ "${1:-}" = build ] && exit 0
if [ "${1:-}" = imagines ]; then
  bash scripts/deps.sh test
  npm ci --prefix web/tests --no-audit --no-fund >/dev/null
  node web/tests/imagines.mjs "$situs" docs/imagines
  exit 0
fi
echo "Serving it on http://127.0.0.1:8080 (Ctrl+C ends)"
exec /usr/bin/python3 -m http.server 8080 --bind 127.0.0.1 --directory "$situs"
