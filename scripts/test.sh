#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test: once in an ordinary build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then builds the browser
# face and runs its tests (under Node and in headless Chromium); then builds
# the Debian package, installs it, tries the installed programs and removes it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
jobs=$(nproc)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DSCANDOR_SANITIZE=ON \
  -DSCANDOR_BENCHMARKS=OFF >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

# The browser face: the module and the site (emscripten), the module checked
# against this build's scande under Node, and the page in headless Chromium.
SCANDOR_SCANDE=$PWD/build/test/tools/scande/scande bash scripts/web.sh build build/web/site
npm ci --prefix web/tests --no-audit --no-fund >/dev/null
ctest --test-dir build/web/wasm/web --output-on-failure

bash scripts/deb-test.sh
