#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# scande as a filter, through the whole process: the book repeated 500 times
# (451,000 lines) through `scande --tsv -` and `scande --text -`, and one line
# of 200 MB through both. Prints wall, user and system time, verses per second
# on wall time and on processor time (user + sys, which a busy machine does not
# inflate), and peak memory; for the book the run of median wall time of five.
#   bash bench/filtrum.sh path/to/scande
# Use a Release build; scripts/bench.sh runs it on one.
set -euo pipefail
scande=$(realpath "$1")
radix=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT

for i in $(seq 500); do cat "$radix/resources/aeneis/liber06.txt"; done > "$tmp/libri"
versus=$(wc -l < "$tmp/libri")
# 200 MB of "arma virumque cano " and one LF
head -c $((200 * 1024 * 1024)) < <(yes 'arma virumque cano' | tr '\n' ' ') > "$tmp/linea"
echo >> "$tmp/linea"

# one run: wall user sys maxrss(KB)
mensura() {
  /usr/bin/time -f '%e %U %S %M' -o "$tmp/tempus" "$scande" "$1" - < "$2" > /dev/null
  cat "$tmp/tempus"
}

for modus in --tsv --text; do
  for k in 1 2 3 4 5; do mensura "$modus" "$tmp/libri"; done | sort -n | sed -n 3p | awk -v m="$modus" -v n="$versus" '
    { printf "scande %-6s - < %d lines   wall %.2f s  user %.2f s  sys %.2f s  %.0f verses/s (%.0f on processor time)  max RSS %.1f MB\n",
        m, n, $1, $2, $3, ($1 > 0 ? n / $1 : 0), ($2 + $3 > 0 ? n / ($2 + $3) : 0), $4 / 1024 }'
done
for modus in --tsv --text; do
  mensura "$modus" "$tmp/linea" | awk -v m="$modus" '
    { printf "scande %-6s - < one 200 MB line   wall %.2f s  user %.2f s  sys %.2f s  max RSS %.1f MB\n",
        m, $1, $2, $3, $4 / 1024 }'
done
