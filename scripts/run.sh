#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the trainer and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSCANDOR_BENCHMARKS=OFF >/dev/null
cmake --build build/release
if [ -x build/release/ui/applicatio/scandor ]; then
  exec build/release/ui/applicatio/scandor "$@"
fi
exec build/release/tools/scande/scande 1
