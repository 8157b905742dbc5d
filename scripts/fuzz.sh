#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the two fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each
# for the given number of seconds (default 60), starting from the corpus verses.
#   scripts/fuzz.sh [seconds] [extra libFuzzer flags...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}; shift || true
build=build/fuzz
CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build"

seeds=$build/semina
if [ ! -d "$seeds" ]; then
  mkdir -p "$seeds"
  i=0
  while IFS= read -r line; do
    i=$((i + 1))
    printf '%s' "$line" > "$seeds/versus-$i"
    # the attempt target reads a length byte, the verse, then clicks
    { printf "\\$(printf '%03o' "${#line}")"; printf '%s' "$line"; printf '\x00\x05\x02\x09\x01\x0c\x03\x14'; } \
      > "$seeds/conatus-$i"
    # ... or a zero, then the corpus index (doubled, plus one: the student first copies the engine), then slips
    j=$((i - 1))
    printf "\\x00\\x$(printf '%02x' $(( (j >> 8) * 2 + 1 )))\\x$(printf '%02x' $((j & 255)))\\x00\\x0c" > "$seeds/copia-$i"
  done < <(head -n 200 resources/verses.txt)
fi

status=0
for target in fuzz_scansio fuzz_conatus; do
  work=$build/corpus-$target
  artifacts=$build/artifacts-$target/
  mkdir -p "$work" "$artifacts"
  echo "== $target: $seconds s"
  log=$build/$target.log
  # libFuzzer exits non-zero on a crash, a leak or a time-out, and keeps the input in $artifacts
  if "$build/$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -artifact_prefix="$artifacts" \
      "$@" "$work" "$seeds" > "$log" 2>&1; then
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss)' "$log"
  else
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$log" | head -20
    echo "fuzzing found a failure in $target (input kept in $artifacts)" >&2
    status=1
  fi
done
exit $status
