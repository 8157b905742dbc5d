#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# scande from the outside: its machine format, its errors and a judged attempt.
set -u
scande=$1
fails=0; passes=0
ok()   { passes=$((passes + 1)); }
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
expect_eq() { if [ "$2" == "$3" ]; then ok; else fail "$1: expected [$3], got [$2]"; fi; }

tab=$'\t'
expect_eq "tsv of verse 1" "$("$scande" --tsv 1)" \
  "1${tab}1${tab}|sic fa|tur lacri|mans // clas|siqu im|mitit ha|benas|${tab}| _   _| _   U  U| _   //   _ | _   _ | _ U   U| _ ? |"
expect_eq "a refused verse has an empty fourth field" "$("$scande" --tsv 94)" \
  "94${tab}0${tab}externiqu iterum thalami${tab}"

# the whole book against the reviewed scansions: any change of the engine's output shows here
here=$(dirname "$0")
if cmp -s <("$scande" --tsv --all) "$here/scansiones.txt"; then ok; else
  fail "the engine's scansion of the book changed:"; diff <("$scande" --tsv --all) "$here/scansiones.txt" | head -n 8
fi

all=$("$scande" --tsv --all)
expect_eq "one line per corpus line" "$(printf '%s\n' "$all" | wc -l)" 902
expect_eq "accepted lines" "$(printf '%s\n' "$all" | awk -F'\t' '$2==1' | wc -l)" 725
expect_eq "stats agree" "$("$scande" --stats | sed -n 2p)" "Scansi : DCCXXV"
expect_eq "several numbers in order" "$("$scande" --tsv 3 1 | cut -f1 | tr '\n' ' ')" "3 1 "

# standard input: raw Latin-1, a trailing CR dropped, numbered by input line
out=$(printf 'Sic fatur lacrimans classique immitit habenas,\r\n\nexternique iterum thalami.\n' | "$scande" --tsv -)
expect_eq "stdin line 1" "$(printf '%s\n' "$out" | sed -n 1p)" "$("$scande" --tsv 1)"
expect_eq "stdin empty line" "$(printf '%s\n' "$out" | sed -n 2p)" "2${tab}0${tab}${tab}"
expect_eq "stdin line 3" "$(printf '%s\n' "$out" | sed -n 3p | cut -f1,2)" "3${tab}0"
# bytes pass through untouched: the no-break space of verse 6 ("Quaerit...")
nbsp=$("$scande" --tsv --all | grep -c $'\xa0' || true)
[ "$nbsp" -gt 0 ] && ok || fail "no-break spaces are kept in the machine format"

for bad in 0 903 abc -1 1x ""; do
  err=$("$scande" --tsv "$bad" 2>&1 >/dev/null); rc=$?
  expect_eq "exit code for [$bad]" "$rc" 2
  case "$bad" in 0|903|-1) [[ "$err" == *"1 to 902"* ]] && ok || fail "range not named for $bad: $err";; esac
done
"$scande" >/dev/null 2>&1; expect_eq "no arguments" "$?" 2
"$scande" --tsv >/dev/null 2>&1; expect_eq "--tsv alone" "$?" 2
"$scande" --bogus >/dev/null 2>&1; expect_eq "unknown option" "$?" 2

# a scripted attempt that copies the engine's scansion of verse 1
ops="E29 C20 Q2 Q2 Q6 Q6 Q8 Q8 Q12 Q15 Q17 Q17 Q24 Q24 Q27 Q27 Q32 Q32 Q35 Q35 Q37 Q41 Q43 Q43 Q45 Q45 P41 P32 P24 P15 P6"
out=$("$scande" --attempt 1 "$ops")
expect_eq "attempt: verse line" "$(printf '%s\n' "$out" | sed -n 2p)" "versusdiscipuli${tab}sic fa|tur lacri|mans//cla|ssiqu  i|mmitit ha|benas"
expect_eq "attempt: bars" "$(printf '%s\n' "$out" | sed -n 4p)" "lineaepedum${tab}5"
expect_eq "attempt: all right" "$(printf '%s\n' "$out" | sed -n 5p)" "flags${tab}001000100101"
expect_eq "attempt: logged" "$(printf '%s\n' "$out" | grep -c "^log${tab}")" 4
out=$("$scande" --attempt-text "Sic fatur lacrimans classique immitit habenas" "E29")
expect_eq "only an elision counts as nothing done" "$(printf '%s\n' "$out" | sed -n 5p)" "flags${tab}100000000000"
expect_eq "nothing done is not logged" "$(printf '%s\n' "$out" | grep -c "^log" || true)" 0
"$scande" --attempt 1 "Q2 X3" >/dev/null 2>&1; expect_eq "malformed operation" "$?" 2
"$scande" --attempt 1 "Q-1" >/dev/null 2>&1; expect_eq "negative column" "$?" 2
"$scande" --attempt 94 "Q1" >/dev/null 2>&1; expect_eq "refused verse" "$?" 1

# a reader's view names the verse in Roman numerals and shows the feet
out=$("$scande" 901)
[[ "$out" == "Versus CMI"* ]] && ok || fail "reader's heading: $out"
out=$("$scande" --text "Arma virumque canō, Trōjae quī prīmus ab ōrīs")
[[ "$out" == *"|arma vi|rumque ca|no // tro|jae qui| primus ab| oris|"* ]] && ok || fail "typed verse with macrons: $out"

echo "$passes passed, $fails failed"
[ "$fails" -eq 0 ]
