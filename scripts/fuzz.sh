#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the three fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each
# for the given number of seconds (default 60), starting from verses of every
# book of the three works and from passages of them as a teacher's files.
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
  seed() {
    local LC_ALL=C # lengths in bytes: the books are Latin-1
    i=$((i + 1))
    printf '%s' "$1" > "$seeds/versus-$i"
    # the attempt target reads a length byte, the verse, then clicks
    { printf "\\$(printf '%03o' "${#1}")"; printf '%s' "$1"; printf '\x00\x05\x02\x09\x01\x0c\x03\x14'; } \
      > "$seeds/conatus-$i"
  }
  for liber in resources/aeneis/liber*.txt resources/ovidius/*[0-9].txt; do
    # the first verses of every book, and its longest ones
    while IFS= read -r line; do seed "$line"; done < <(head -n 20 "$liber")
    while IFS= read -r line; do seed "$line"; done < <(LC_ALL=C awk '{ print length($0) "\t" $0 }' "$liber" \
      | sort -rn | head -n 3 | cut -f2-)
    # and a passage as a teacher's file, as it stands and with CRLF
    head -n 30 "$liber" > "$seeds/textus-$(basename "$liber")"
    head -n 30 "$liber" | sed 's/$/\r/' > "$seeds/textus-crlf-$(basename "$liber")"
  done
  # the attempt target also takes a zero, then a verse of a book by its index
  # (doubled, plus one: the student first copies the engine), the book, then slips
  for j in $(seq 0 7 700); do
    for b in 0 5 11 12 26 27 29; do
      printf "\\x00\\x$(printf '%02x' $(( (j >> 8) * 2 + 1 )))\\x$(printf '%02x' $((j & 255)))\\x$(printf '%02x' $b)\\x00\\x0c" \
        > "$seeds/copia-$b-$j"
    done
  done
  # couplets declared as a teacher does
  { printf 'metrum: elegi\n'; head -n 20 resources/ovidius/amores2.txt; } > "$seeds/textus-elegi"
  # teachers' assignments
  printf 'titulus: AP Latin\n# Vergil\nAen. I 1-209, 418-440, 494-578\nII 40-56\nMet. III 339-510\nAm. I 1-30\nAm. III\n' \
    > "$seeds/textus-pensum"
  printf 'Aen. VI 847\xe2\x80\x93899\r\nMet.XV 871\r\n' > "$seeds/textus-pensum-crlf"
  # a macronized one in UTF-8, with its byte-order mark and a diaeresis
  printf '\xef\xbb\xbfArma virumque can\xc5\x8d, Tr\xc5\x8djae qu\xc4\xab pr\xc4\xabmus ab \xc5\x8dr\xc4\xabs\npo\xc3\xabta\n' \
    > "$seeds/textus-utf8"
fi

status=0
for target in fuzz_scansio fuzz_conatus fuzz_textus; do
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
    grep -E 'ERROR|SUMMARY|runtime error|invariant failed|Test unit written' "$log" | head -20
    echo "fuzzing found a failure in $target (input kept in $artifacts)" >&2
    status=1
  fi
done
exit $status
