#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the browser face's figures: what a first visit transfers, from a link
# to a verse ready to mark, a key's effect painted, and the module's scansion
# against the native engine's (the native figure from bench_engine's pass over
# the twelve books, Release build). Nothing is pinned to a core: the browser
# runs several processes, and every figure is taken under the same load.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
build=build/release-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSCANDOR_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target bench_engine >/dev/null
# its time and CPU time per pass, in ms (the module's figures are taken alike, unpinned)
read -r nativi nativicpu < <("$build/bench/bench_engine" --benchmark_filter='^BM_LibriScansus$' --benchmark_min_time=2 \
  --benchmark_format=csv 2>/dev/null | awk -F, '/BM_LibriScansus/ { print $3, $4 }')

situs=build/web/bench-site
bash scripts/web.sh build "$situs" >/dev/null
npm ci --prefix web/tests --no-audit --no-fund >/dev/null
diarium=$(mktemp)
/usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$situs" >"$diarium.out" 2>"$diarium" &
servus=$!
trap 'kill $servus 2>/dev/null; rm -f "$diarium" "$diarium.out"' EXIT
for i in $(seq 50); do grep -q 'port' "$diarium.out" 2>/dev/null && break; sleep 0.1; done
portus=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$diarium.out" | head -n 1)
echo "== The browser face (load average now: $(cut -d' ' -f1-3 /proc/loadavg))"
node bench/pagina.mjs "$situs" "$diarium" "$portus" "$nativi" "$nativicpu"
