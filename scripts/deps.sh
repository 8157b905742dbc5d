#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need, and
# only those that are missing. Needs root, or sudo.
#   scripts/deps.sh          to build and run the trainer
#   scripts/deps.sh web      and to build the browser face (scripts/web.sh)
#   scripts/deps.sh test     and to build and run every test, the browser face's too
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libpulse-dev zlib1g-dev
  # the history (Qt SQL's SQLite driver) and the progress charts; Debian's
  # Qt Charts finds its CMake files only with the OpenGL development files
  libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  # scande reads the history for the drill with SQLite itself, without Qt
  libsqlite3-dev
  fonts-liberation2 fonts-dejavu-core
  # the recitation: espeak-ng's Latin voice speaks each syllable, libsonic
  # draws its vowel out to the syllable's length
  libespeak-ng-dev espeak-ng-data libsonic-dev
)
# The browser face: Debian's emscripten (with the acorn its JavaScript needs)
# builds the page's module, and Python's static file server serves the site;
# it needs nothing of Qt. Its tests drive Debian's Chromium, and npm fetches
# their driver (puppeteer-core); a node that brings its own npm needs no other.
web=(cmake ninja-build emscripten node-acorn python3 gzip)
if [ "${1:-}" = web ]; then
  packages=("${web[@]}")
fi
if [ "${1:-}" = test ]; then
  packages+=("${web[@]}" chromium)
  command -v npm >/dev/null || packages+=(npm)
fi
if [ "${1:-}" = test ]; then
  packages+=(
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth xdotool x11-utils imagemagick poppler-utils
    cups printer-driver-cups-pdf pulseaudio pulseaudio-utils sox espeak-ng
    appstream desktop-file-utils dpkg-dev file strace
    sqlite3
    at-spi2-core python3-pyatspi dbus dbus-x11 qt6-base-private-dev
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
