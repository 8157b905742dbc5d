#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# scande from the outside: its machine format, its errors and a judged attempt.
#   bash cli_test.sh path/to/scande
# scansiones.txt beside this script is recorded output of `scande --tsv --all`,
# a guard against unintended change of the engine (see README.md here for what
# it is and how to record it again after an intended change).
set -u
scande=$1
here=$(dirname "$0")
fails=0; passes=0
ok()   { passes=$((passes + 1)); }
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
expect_eq() { if [ "$2" == "$3" ]; then ok; else fail "$1: expected [$3], got [$2]"; fi; }

tab=$'\t'
expect_eq "tsv of verse 1" "$("$scande" --tsv 1)" \
  "1${tab}1${tab}|sic fa|tur lacri|mans // clas|siqu im|mitit ha|benas|${tab}| _   _| _   U  U| _   //   _ | _   _ | _ U   U| _ ? |"
expect_eq "a refused verse has an empty fourth field" "$("$scande" --tsv 94)" \
  "94${tab}0${tab}externiqu iterum thalami${tab}"

# the whole book against the recorded scansions: any change of the engine's output shows here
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
err=$("$scande" --bogus 2>&1 >/dev/null); expect_eq "unknown option" "$?" 2
[[ "$err" == "scande: optio ignota: --bogus (unknown option)"* ]] && ok || fail "unknown option named: $err"
err=$("$scande" --text 2>&1 >/dev/null); expect_eq "--text alone" "$?" 2
[[ "$err" == *"--text needs verses"* ]] && ok || fail "--text alone: $err"
err=$("$scande" --text --all 2>&1 >/dev/null); expect_eq "--text --all" "$?" 2
[[ "$err" == *"not a book"* ]] && ok || fail "--text --all: $err"
err=$("$scande" --text x --tsv 2>&1 >/dev/null); expect_eq "two modes" "$?" 2
[[ "$err" == *"--text and --tsv do not go together"* ]] && ok || fail "two modes: $err"
expect_eq "after --, an argument is a verse" "$("$scande" --text -- --all | sed -n 2p)" "  --all"

# verse numbers in Roman numerals, as scande writes them, in either case
expect_eq "scande VII" "$("$scande" VII)" "$("$scande" 7)"
expect_eq "scande vii" "$("$scande" vii)" "$("$scande" 7)"
expect_eq "--tsv XXII CMII" "$("$scande" --tsv XXII CMII)" "$("$scande" --tsv 22 902)"
for bad in IIII VX IC IIV XM; do
  err=$("$scande" --tsv "$bad" 2>&1 >/dev/null); rc=$?
  expect_eq "exit code for [$bad]" "$rc" 2
  [[ "$err" == *"numerus romanus male scriptus: \"$bad\""* ]] && ok || fail "malformed numeral $bad: $err"
done
err=$("$scande" CMIII 2>&1 >/dev/null); expect_eq "exit code for CMIII" "$?" 2
[[ "$err" == *"1 to 902, I to CMII"* ]] && ok || fail "range not named for CMIII: $err"

# --explain --tsv: worked example 1, line for line
expected=$(printf '%s\n' \
  "1${tab}syllaba${tab}2${tab}1${tab}_${tab}positio-trans" \
  "1${tab}syllaba${tab}6${tab}5${tab}_${tab}metrum" \
  "1${tab}syllaba${tab}9${tab}7${tab}_${tab}positio-trans" \
  "1${tab}syllaba${tab}13${tab}11${tab}U${tab}metrum" \
  "1${tab}syllaba${tab}16${tab}14${tab}U${tab}metrum" \
  "1${tab}syllaba${tab}19${tab}16${tab}_${tab}positio" \
  "1${tab}syllaba${tab}28${tab}22${tab}_${tab}positio" \
  "1${tab}syllaba${tab}32${tab}25${tab}_${tab}metrum" \
  "1${tab}syllaba${tab}36${tab}30${tab}_${tab}positio" \
  "1${tab}syllaba${tab}40${tab}33${tab}_${tab}metrum" \
  "1${tab}syllaba${tab}42${tab}35${tab}U${tab}metrum" \
  "1${tab}syllaba${tab}46${tab}39${tab}U${tab}metrum" \
  "1${tab}syllaba${tab}49${tab}41${tab}_${tab}metrum" \
  "1${tab}syllaba${tab}51${tab}43${tab}?${tab}anceps" \
  "1${tab}elisio${tab}28${tab}e${tab}elisio" \
  "1${tab}caesura${tab}23${tab}penthemimeres")
expect_eq "explain verse 1" "$("$scande" --explain --tsv 1)" "$expected"
expect_eq "explain a refusal with two patterns" "$("$scande" --explain --tsv 22)" "22${tab}recusatio${tab}2${tab}DSSS SDSS"
expect_eq "explain a refusal with none (the line ends in a tab)" "$("$scande" --explain --tsv 94; echo .)" "94${tab}recusatio${tab}0${tab}
."
# every mark of the book has its syllaba line; a refused verse has one line
ex=$("$scande" --explain --tsv --all)
expect_eq "one syllaba line per mark of the book" "$(printf '%s\n' "$ex" | awk -F'\t' '$2=="syllaba"' | wc -l)" \
  "$(printf '%s\n' "$all" | awk -F'\t' '$2==1 {print $4}' | tr -cd 'U_?' | wc -c)"
expect_eq "one recusatio line per refused verse" "$(printf '%s\n' "$ex" | awk -F'\t' '$2=="recusatio"' | wc -l)" 177
expect_eq "only the fixed codes" "$(printf '%s\n' "$ex" | awk -F'\t' '$2!="recusatio" {print $NF}' | sort -u | tr '\n' ' ')" \
  "anceps ante-h ante-vocalem diphthongus ecthlipsis elisio elisio-diphthongus hephthemimeres metrum natura-o natura-s penthemimeres positio positio-duplex positio-trans positio-vocales prodelisio "
expect_eq "explain from standard input" \
  "$(printf 'Sic fatur lacrimans classique immitit habenas,\r\n\n' | "$scande" --explain --tsv - | sed 's/^1\t/X\t/' | head -n 16)" \
  "$(printf '%s\n' "$expected" | sed 's/^1\t/X\t/')"
expect_eq "explain: an empty input line is refused" \
  "$(printf 'x\n\n' | "$scande" --explain --tsv - | tail -n 1)" "2${tab}recusatio${tab}0${tab}"
"$scande" --explain >/dev/null 2>&1; expect_eq "--explain alone" "$?" 2
"$scande" --explain --stats >/dev/null 2>&1; expect_eq "--explain --stats" "$?" 2
"$scande" --explain --tsv 903 >/dev/null 2>&1; expect_eq "--explain out of range" "$?" 2
# the reader's layout: feet, reasons in Latin, the elision, the caesura, Roman numerals
out=$("$scande" --explain 1)
for want in "Versus I" "  Pes III : spondeus" "    sIc          _  longa positione : sequuntur c et f trans finem verbi" \
    "    habenAs      ?  syllaba anceps" "    classiqu(e)  elisio : e ante vocalem i" \
    "  Caesura penthemimeres : post primam syllabam pedis III"; do
  [[ "$out" == *"$want"* ]] && ok || fail "explain reader: missing [$want]"
done
out=$("$scande" --explain 22)
[[ "$out" == *"II schemata congruunt :"*"DSSS  dactylus spondeus spondeus spondeus"* ]] && ok || fail "explain refusal: $out"
out=$("$scande" --explain --text "Arma virumque canō, Trōjae quī prīmus ab ōrīs")
[[ "$out" == *"Versus scriptus"*"Elisiones : nullae"* ]] && ok || fail "explain typed verse: $out"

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
expect_eq "--attempt IV" "$("$scande" --attempt IV "Q3 P5")" "$("$scande" --attempt 4 "Q3 P5")"

# a reader's view names the verse in Roman numerals and shows the feet
out=$("$scande" 901)
[[ "$out" == "Versus CMI"* ]] && ok || fail "reader's heading: $out"
out=$("$scande" --text "Arma virumque canō, Trōjae quī prīmus ab ōrīs")
[[ "$out" == *"|arma vi|rumque ca|no // tro|jae qui| primus ab| oris|"* ]] && ok || fail "typed verse with macrons: $out"

# the book: --liber N (digits or Roman numerals), --textus FILE; Book VI by default
expect_eq "Book VI's statistics" "$("$scande" --stats | tr '\n' '/')" \
  "Versus in libro : CMII/Scansi : DCCXXV/Nullum schema congruit : LXVI/Duo schemata congruunt : C/Tria aut plura schemata congruunt : XI/"
expect_eq "--liber 6 is the default" "$("$scande" --liber 6 --tsv --all | md5sum)" "$("$scande" --tsv --all | md5sum)"
expect_eq "--liber IV is --liber 4" "$("$scande" --liber IV 283)" "$("$scande" 283 --liber 4)"
[[ "$("$scande" --liber iv 283)" == "Versus CCLXXXIII"*"Heu quid agat"* ]] && ok || fail "book IV verse 283"
two=$("$scande" --liber 2 --tsv --all)
expect_eq "book II: one line per line" "$(printf '%s\n' "$two" | wc -l)" 805
expect_eq "book II: its last line is the closing empty one" "$(printf '%s\n' "$two" | tail -n 1)" "805${tab}0${tab}${tab}"
expect_eq "book II: accepted lines agree with --stats" "$(printf '%s\n' "$two" | awk -F'\t' '$2==1' | wc -l)" \
  "$("$scande" --liber II --stats --tsv | cut -f3)"
err=$("$scande" --liber 2 --tsv 806 2>&1 >/dev/null); rc=$?
expect_eq "past the end of book II" "$rc" 2
[[ "$err" == *"1 to 805, I to DCCCV, in book II"* ]] && ok || fail "book II's range not named: $err"
"$scande" --liber 2 --tsv 805 >/dev/null; expect_eq "book II's last line" "$?" 0
for bad in 0 13 XIII IIII XX abc ""; do
  "$scande" --liber "$bad" 1 >/dev/null 2>&1; expect_eq "--liber [$bad]" "$?" 2
done
"$scande" 1 --liber >/dev/null 2>&1; expect_eq "--liber without a value" "$?" 2
"$scande" --liber all 1 >/dev/null 2>&1; expect_eq "--liber all without --stats" "$?" 2
"$scande" --liber 2 --liber 3 1 >/dev/null 2>&1; expect_eq "two books" "$?" 2

# every book and the total: Book VI's row is --stats', the total adds up
tabula=$("$scande" --stats --tsv --liber all)
expect_eq "a row per book and the total" "$(printf '%s\n' "$tabula" | cut -f1 | tr '\n' ' ')" "1 2 3 4 5 6 7 8 9 10 11 12 summa "
expect_eq "Book VI's row" "$(printf '%s\n' "$tabula" | sed -n 6p)" "6${tab}902${tab}725${tab}66${tab}100${tab}11"
expect_eq "the total is the sum of the rows" "$(printf '%s\n' "$tabula" | awk -F'\t' '$1!="summa"{for(k=2;k<=6;k++)s[k]+=$k} $1=="summa"{t=$2" "$3" "$4" "$5" "$6} END{print s[2]" "s[3]" "s[4]" "s[5]" "s[6]" / "t}')" \
  "9908 8181 661 946 120 / 9908 8181 661 946 120"
expect_eq "each row adds up" "$(printf '%s\n' "$tabula" | awk -F'\t' '$2!=$3+$4+$5+$6' | wc -l)" 0
humana=$("$scande" --stats --liber all)
expect_eq "the reader's table: heading, twelve books, total" "$(printf '%s\n' "$humana" | awk '{print $1}' | tr '\n' ' ')" \
  "Liber I II III IV V VI VII VIII IX X XI XII Summa "
[[ "$(printf '%s\n' "$humana" | sed -n 7p)" == "VI "*"CMII"*"DCCXXV"*"LXVI"*"C"*"XI" ]] && ok || fail "Book VI's row: $humana"

# --doctior: every verse read lexicon first, in every mode
v22="22${tab}1${tab}|corpora| nato|rum // stat| ductis| sortibus| urna|${tab}| _  U U|  _ _| _  //   _ |  _  _ |  _  U U | _  ?|"
expect_eq "doctior: a verse the rules refuse" "$("$scande" --doctior --tsv 22)" "$v22"
docti=$("$scande" --doctior --tsv --all)
expect_eq "doctior: one line per corpus line" "$(printf '%s\n' "$docti" | wc -l)" 902
expect_eq "doctior: accepted lines" "$(printf '%s\n' "$docti" | awk -F'\t' '$2==1' | wc -l)" 897
expect_eq "doctior: two lines of one length, seven bars in each" \
  "$(printf '%s\n' "$docti" | awk -F'\t' '$2==1 && (length($3)!=length($4) || gsub(/\|/,"|",$3)!=7 || gsub(/\|/,"|",$4)!=7)' | wc -l)" 0
expect_eq "doctior: Laocoon's a long, where the rules shorten it" "$("$scande" --doctior --liber 2 --tsv 41 | cut -f4)" \
  "| _U U|_  _ | _   //  _ | _  _| _  U  U | _  ?|"
expect_eq "doctior: Book VI's statistics" "$("$scande" --doctior --stats | tr '\n' '/')" \
  "Versus in libro : CMII/Scansi ex regulis : DCCXXV/Scansi doctius : DCCCXCVII/Aliter ac regulae : XXXI/Nullum schema congruit : V/Duo schemata congruunt : -/Tria aut plura schemata congruunt : -/"
expect_eq "doctior: statistics in digits" "$("$scande" --stats --tsv --doctior)" "6${tab}902${tab}725${tab}897${tab}31${tab}5${tab}0${tab}0"
tabula=$("$scande" --doctior --stats --tsv --liber all)
expect_eq "doctior: the total" "$(printf '%s\n' "$tabula" | tail -n 1)" "summa${tab}9908${tab}8181${tab}9782${tab}293${tab}118${tab}8${tab}0"
expect_eq "doctior: each row adds up" "$(printf '%s\n' "$tabula" | awk -F'\t' '$2!=$4+$6+$7+$8' | wc -l)" 0
expect_eq "doctior: the rules' column is the rules' own" "$(printf '%s\n' "$tabula" | cut -f1,2,3)" \
  "$("$scande" --stats --tsv --liber all | cut -f1,2,3)"
expect_eq "doctior: the reader's table" "$("$scande" --doctior --stats --liber all | head -n 1)" \
  "Liber  Versus     Ex regulis  Doctius      Aliter   Nullum schema  Duo schemata  Tria aut plura"
ex=$("$scande" --doctior --explain --tsv 22)
expect_eq "doctior: the lexicon's marks in the machine format" "$(printf '%s\n' "$ex" | awk -F'\t' '$6=="lexicon" {print $4 $5}' | tr '\n' ' ')" \
  "4U 9_ 11_ 32U 34U "
expect_eq "doctior: a synizesis in the machine format" "$("$scande" --doctior --liber 1 --explain --tsv 195 | grep -c "^195${tab}figura${tab}17${tab}ei${tab}synizesis$")" 1
expect_eq "doctior: its syllable" "$("$scande" --doctior --liber 1 --explain --tsv 195 | awk -F'\t' '$4==17 {print $2, $5, $6}')" \
  "syllaba _ synizesis"
expect_eq "doctior: a hypermetric verse" "$("$scande" --doctior --liber 1 --explain --tsv 332 | awk -F'\t' '$2=="figura" {print $4, $5}')" "e hypermetrus"
expect_eq "doctior: no figure by the rules" "$("$scande" --liber 1 --explain --tsv 195 | grep -c figura)" 0
out=$("$scande" --doctior --liber 1 --explain 195)
for want in "    dEInde    _  synizesis : e et i in deinde unam syllabam faciunt" "  Figurae :" \
  "    dEInde  synizesis : e et i in deinde unam syllabam faciunt"; do
  [[ "$out" == *"$want"* ]] && ok || fail "doctior explain reader: missing [$want]"
done
out=$("$scande" --doctior --explain 22)
for want in "    corpOra   U  brevis natura : ex lexico (corpora)" "    nAtorum   _  longa natura : ex lexico (natorum)"; do
  [[ "$out" == *"$want"* ]] && ok || fail "doctior explain reader: missing [$want]"
done
[[ "$("$scande" --doctior 22)" == *"Caesura : inventa"$'\n'"  Lexicon : aliter ac regulae"* ]] && ok || fail "doctior reader: the difference named"
[[ "$("$scande" --doctior 1)" != *"Lexicon"* ]] && ok || fail "doctior reader: a verse marked as the rules mark it names no difference"
expect_eq "doctior reader: a verse marked alike, its verse line" "$("$scande" --doctior 1 | sed -n 5p)" "$("$scande" 1 | sed -n 5p)"
expect_eq "doctior: standard input" "$(sed -n 22p "$here/../../../resources/aeneis/liber06.txt" | "$scande" --doctior --tsv - | cut -f2-)" \
  "$(printf '%s\n' "$v22" | cut -f2-)"
expect_eq "doctior: a typed verse" "$("$scande" --doctior --text "corpora natorum ; stat ductis sortibus urna." | sed -n 4,5p)" \
  "$("$scande" --doctior 22 | sed -n 4,5p)"
"$scande" --doctior --attempt 22 "Q2" >/dev/null; expect_eq "doctior: an attempt on a verse only the lexicon scans" "$?" 0
expect_eq "doctior: the attempt judged" "$("$scande" --doctior --attempt XXII "Q2 Q5" | sed -n 5p)" "flags${tab}000101001000"
expect_eq "doctior: a verse the rules scan, judged alike" "$("$scande" --doctior --attempt 1 "$ops" | sed -n 5p)" "$("$scande" --attempt 1 "$ops" | sed -n 5p)"
expect_eq "doctior: book IV" "$("$scande" --doctior --liber IV --stats --tsv | cut -f3,4)" "599${tab}698"

# a teacher's text: macrons, CRLF, a Latin-1 line; its own range; faults told in Latin and English
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
printf 'Arma virumque canō, Trōjae quī prīmus ab ōrīs\r\nexternique iterum thalami.\r\naëris in campis latis atque omnia lustrant.\r\n' > "$dir/locus.txt"
out=$("$scande" --textus "$dir/locus.txt" --tsv --all)
expect_eq "text: one line per line" "$(printf '%s\n' "$out" | cut -f1,2 | tr '\n' ' ')" "1${tab}1 2${tab}0 3${tab}1 "
expect_eq "text: the macronized verse as the book's own" "$(printf '%s\n' "$out" | sed -n 1p | cut -f3-)" \
  "$("$scande" --liber 1 --tsv 1 | cut -f3-)"
expect_eq "text: aëris as aeris" "$(printf '%s\n' "$out" | sed -n 3p | cut -f3-)" "$("$scande" --tsv 887 | cut -f3-)"
expect_eq "text: statistics" "$("$scande" --textus "$dir/locus.txt" --stats --tsv)" "locus.txt${tab}3${tab}2${tab}1${tab}0${tab}0"
err=$("$scande" --textus "$dir/locus.txt" 4 2>&1 >/dev/null); rc=$?
expect_eq "text: past its end" "$rc" 2
[[ "$err" == *"1 to 3, I to III, in locus.txt"* ]] && ok || fail "the text's range not named: $err"
out=$("$scande" --textus "$dir/locus.txt" --attempt 1 "Q1")
expect_eq "text: an attempt on its verse" "$(printf '%s\n' "$out" | sed -n 1p | cut -c1-16)" "notaediscipuli${tab}U"
: > "$dir/vacuus.txt"
err=$("$scande" --textus "$dir/vacuus.txt" --stats 2>&1 >/dev/null); rc=$?
expect_eq "empty text" "$rc" 2
[[ "$err" == *"Textus vacuus est"*"(the file holds no verse)" ]] && ok || fail "empty text: $err"
seq 1200 | sed 's/.*/Sic fatur lacrimans classique immitit habenas,/' > "$dir/longus.txt"
err=$("$scande" --textus "$dir/longus.txt" 1 2>&1 >/dev/null); rc=$?
expect_eq "too long a text" "$rc" 2
[[ "$err" == *"CMXCIX"*"more than 999 lines"* ]] && ok || fail "too long a text: $err"
"$scande" --textus "$dir/nullus.txt" 1 >/dev/null 2>&1; expect_eq "no such file" "$?" 2
"$scande" --textus "$dir/locus.txt" --liber 2 1 >/dev/null 2>&1; expect_eq "a text and a book" "$?" 2
# a text of which only the lexicon scans a line
printf 'externique iterum thalami.\ncorpora natorum ; stat ductis sortibus urna.\n' > "$dir/doctus.txt"
err=$("$scande" --textus "$dir/doctus.txt" --stats 2>&1 >/dev/null); rc=$?
expect_eq "text only the lexicon scans, without it" "$rc" 2
[[ "$err" == *"Nullum versum huius textus scandere possum"* ]] && ok || fail "text only the lexicon scans: $err"
expect_eq "text only the lexicon scans, with it" "$("$scande" --doctior --textus "$dir/doctus.txt" --stats --tsv)" \
  "doctus.txt${tab}2${tab}0${tab}1${tab}0${tab}1${tab}0${tab}0"
# Ovid: the works beside the Aeneid, each line in its metre
expect_eq "a pentameter of the Amores (Am. I 1, 4)" "$("$scande" --opus amores --tsv 8)" \
  "8${tab}1${tab}|dicitur| atqu u|num| // surripu|isse pe|dem|${tab}| _ U U | _    _| _ | //  _  U U|_  U  U| ? |"
expect_eq "the hexameter before it" "$("$scande" --opus amores --tsv 7 | cut -f1,2)" "7${tab}1"
expect_eq "a pentameter without diaeresis (Am. II 1, 2)" "$("$scande" --liber "Am. II" --tsv 2)" \
  "2${tab}1${tab}|ill e|go nequi|ti|ae naso| poeta me|ae|${tab}|_   _| _  U  U| _|_   U _|  _  U  U|_ |"
expect_eq "a pentameter refused: two patterns (Am. I 2, 46)" "$("$scande" --opus amores --tsv 80)" \
  "80${tab}0${tab}fervida vicino flamma vapore nocet${tab}"
for cited in "Am. I" "am.i" "Am I" "Am. 1" "amores 1"; do
  expect_eq "--liber \"$cited\"" "$("$scande" --liber "$cited" --tsv 6)" "$("$scande" --opus amores --liber I --tsv 6)"
done
expect_eq "--opus Am. is --opus amores" "$("$scande" --opus Am. --liber 3 --tsv 870)" "$("$scande" --liber "Am. III" --tsv 870)"
expect_eq "a work without a book opens at its Book I" "$("$scande" --opus metamorphoses --tsv 1)" \
  "$("$scande" --liber "Met. I" --tsv 1)"
expect_eq "--opus aeneis without a book is Book VI" "$("$scande" --opus aeneis --tsv 1)" "$("$scande" --tsv 1)"
[[ "$("$scande" --liber "Met. III" 402)" == "Versus CDII"*"Sic hanc, sic alias"*"Pedes :"* ]] && ok || fail "Met. III 402"
expect_eq "--opus and a cited book of the same work" "$("$scande" --opus met --liber "Met. XV" --tsv 1)" \
  "$("$scande" --liber "Met. XV" --tsv 1)"
err=$("$scande" --liber "Met. III" --tsv 735 2>&1 >/dev/null); rc=$?
expect_eq "past the end of Met. III" "$rc" 2
[[ "$err" == *"1 to 734, I to DCCXXXIV, in Met. III"* ]] && ok || fail "Met. III's range not named: $err"
for bad in "Met. XVI" "Am. IV" "Ov. I" "Met..III"; do
  "$scande" --liber "$bad" 1 >/dev/null 2>&1; expect_eq "--liber [$bad]" "$?" 2
done
"$scande" --opus amores --liber 4 1 >/dev/null 2>&1; expect_eq "--opus amores --liber 4" "$?" 2
"$scande" --opus metamorphoses --liber 15 1 >/dev/null; expect_eq "--opus metamorphoses --liber 15" "$?" 0
err=$("$scande" --opus ovidius 1 2>&1 >/dev/null); rc=$?
expect_eq "an unknown work" "$rc" 2
[[ "$err" == *"non est opus: \"ovidius\""* ]] && ok || fail "unknown work: $err"
"$scande" --opus amores --liber "Met. I" 1 >/dev/null 2>&1; expect_eq "a cited book of another work" "$?" 2
"$scande" --opus amores --opus amores 1 >/dev/null 2>&1; expect_eq "--opus twice" "$?" 2
# the reader says what a pentameter is made of
out=$("$scande" --opus amores 8)
[[ "$out" == *"Pentameter : dactylus spondeus syllaba media ; dactylus dactylus syllaba ultima"$'\n'"  Diaeresis : inventa"* ]] \
  && ok || fail "reader's pentameter: $out"
[[ "$("$scande" --opus amores 80)" == *"Difficilior quam ut scandam (pentameter) : II schemata congruunt."* ]] \
  && ok || fail "reader's refused pentameter"

# per work: the Metamorphoses and the Amores book by book; the Amores' pentameters counted apart
tabula=$("$scande" --stats --tsv --liber all --opus metamorphoses)
expect_eq "Metamorphoses: a row per book and the total" "$(printf '%s\n' "$tabula" | cut -f1 | tr '\n' ' ')" \
  "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 summa "
expect_eq "Metamorphoses: scanned per book" "$(printf '%s\n' "$tabula" | cut -f3 | tr '\n' ' ')" \
  "643 733 597 657 545 600 704 736 655 625 649 521 794 712 742 9913 "
expect_eq "Metamorphoses: the total adds up" "$(printf '%s\n' "$tabula" | awk -F'\t' '$1!="summa"{for(k=2;k<=6;k++)s[k]+=$k} $1=="summa"{t=$2" "$3" "$4" "$5" "$6} END{print s[2]" "s[3]" "s[4]" "s[5]" "s[6]" / "t}')" \
  "12010 9913 602 1273 222 / 12010 9913 602 1273 222"
tabula=$("$scande" --stats --tsv --liber all --opus amores)
expect_eq "Amores: the books and the total, with their pentameters" "$tabula" \
  "$(printf '1\t779\t668\t41\t63\t7\t389\t361\n2\t813\t701\t57\t40\t15\t406\t375\n3\t871\t748\t52\t67\t4\t435\t406\nsumma\t2463\t2117\t150\t170\t26\t1230\t1142')"
expect_eq "Amores: one book" "$("$scande" --stats --tsv --liber "Am. II")" "2${tab}813${tab}701${tab}57${tab}40${tab}15${tab}406${tab}375"
expect_eq "Amores: the reader's single book" "$("$scande" --stats --liber "Am. III" | tail -n 2 | tr '\n' '/')" \
  "Pentametri : CDXXXV/Pentametri scansi : CDVI/"
expect_eq "the reader's table names the books as cited" "$("$scande" --stats --liber all --opus met | awk '{print $1 $2}' | sed -n '2p;16p;17p' | tr '\n' ' ')" \
  "Met.I Met.XV SummaX̅I̅I̅X "
expect_eq "the Aeneid's table stays its own" "$("$scande" --stats --tsv --liber all --opus aeneis)" "$("$scande" --stats --tsv --liber all)"

# --doctior on Ovid: every line read lexicon first in its metre, in every mode
expect_eq "doctior: a pentameter the lexicon scans as the rules do (Am. I 1, 2)" "$("$scande" --doctior --opus amores --tsv 6)" \
  "6${tab}1${tab}|edere| materi|a| // conveni|ente mo|dis|${tab}|_ U U|  _ U U|_| //  _  U U|_  U  U| _ |"
expect_eq "doctior: a pentameter only a listed synizesis scans (Am. II 4, 20)" "$("$scande" --doctior --liber "Am. II" --tsv 142)" \
  "142${tab}1${tab}|carmina| cui place|o| // protinus| ipsa pla|cet|${tab}| _  U U|  _    U U|_| //   _ U U | _  U   U| U |"
expect_eq "doctior: a pentameter scanned by a mark put back (Am. II 1, 2)" "$("$scande" --doctior --liber "Am. II" --tsv 2)" \
  "2${tab}1${tab}|ill ego| nequiti|ae| // naso po|eta me|ae|${tab}|_   U U|  _  U U|_ | //  _ U  U|_ U  U|_ |"
expect_eq "doctior: a spondaic hexameter of the Metamorphoses (Met. I 117)" "$("$scande" --doctior --liber "Met. I" --tsv 117 | cut -f2,3)" \
  "1${tab}|perqu hie|mes aes|tusqu // et i|naequa|lis au|tumnos|"
out=$("$scande" --doctior --liber "Am. II" 2)
[[ "$out" == *"Pentameter : dactylus dactylus syllaba media ; dactylus dactylus syllaba ultima"$'\n'"  Diaeresis : inventa"$'\n'"  Lexicon : aliter ac regulae"* ]] \
  && ok || fail "doctior reader: a pentameter marked otherwise than by the rules: $out"
[[ "$("$scande" --doctior --opus amores 6)" != *"Lexicon"* ]] && ok || fail "doctior reader: a pentameter marked alike names no difference"
expect_eq "doctior: a pentameter typed in" "$("$scande" --doctior --metrum pentametri --text "carmina cui placeo, protinus ipsa placet." | sed -n 4,5p)" \
  "$("$scande" --doctior --liber "Am. II" 142 | sed -n 4,5p)"
expect_eq "doctior: couplets on standard input" "$(sed -n 141,142p "$here/../../../resources/ovidius/amores2.txt" | "$scande" --doctior --metrum elegi --tsv - | cut -f2-)" \
  "$("$scande" --doctior --liber "Am. II" --tsv 141 142 | cut -f2-)"
ex=$("$scande" --doctior --liber "Am. II" --explain --tsv 142)
expect_eq "doctior: a pentameter's synizesis in the machine format" "$(printf '%s\n' "$ex" | awk -F'\t' '$2=="figura" || $2=="caesura" {print $4, $5}')" \
  "ui synizesis"$'\n'"diaeresis "
expect_eq "doctior: its syllables' codes" "$(printf '%s\n' "$ex" | awk -F'\t' '$2=="syllaba" {print $6}' | sort -u | tr '\n' ' ')" \
  "ante-vocalem lexicon metrum natura-o positio posterior synizesis "
out=$("$scande" --doctior --liber "Am. II" --explain 2)
for want in "    nasO       U  ex metro : verbum in o desinit, sed versus brevem poscit" "  Syllaba media" \
    "  Diaeresis : post syllabam mediam, inter partes versus"; do
  [[ "$out" == *"$want"* ]] && ok || fail "doctior: a pentameter explained: missing [$want]"
done
ops="Q2 Q2 Q5 Q7 Q10 Q10 Q15 Q17 Q18 Q18 Q22 Q22 Q24 Q26 Q29 Q29 Q32 Q36 Q38 C19 P37 P28 P18 P17 P7"
expect_eq "doctior: an attempt on a pentameter only the lexicon scans, all right" \
  "$("$scande" --doctior --liber "Am. II" --attempt 142 "$ops" | sed -n 5p)" "flags${tab}001000100101"
expect_eq "doctior: the same with cu-i marked as two syllables" \
  "$("$scande" --doctior --liber "Am. II" --attempt 142 "${ops/Q10 Q10/Q10 Q11}" | sed -n 5p)" "flags${tab}000100010100"
"$scande" --liber "Am. II" --attempt 142 "$ops" >/dev/null 2>&1; expect_eq "without the option the rules refuse it" "$?" 1
# the option's counts per book, each line in its metre: lines, by the rules, lexicon first, marked otherwise,
# refused with none, two, three or more patterns; the Amores' pentameters and those scanned
tabula=$("$scande" --doctior --stats --tsv --liber all --opus metamorphoses)
expect_eq "doctior: the Metamorphoses book by book" "$tabula" "$(printf '%s\n' \
  "1${tab}780${tab}643${tab}767${tab}33${tab}10${tab}3${tab}0" "2${tab}876${tab}733${tab}872${tab}34${tab}4${tab}0${tab}0" \
  "3${tab}734${tab}597${tab}725${tab}21${tab}6${tab}3${tab}0" "4${tab}804${tab}657${tab}788${tab}24${tab}14${tab}2${tab}0" \
  "5${tab}679${tab}545${tab}661${tab}20${tab}15${tab}3${tab}0" "6${tab}722${tab}600${tab}714${tab}32${tab}6${tab}2${tab}0" \
  "7${tab}866${tab}704${tab}858${tab}37${tab}8${tab}0${tab}0" "8${tab}885${tab}736${tab}871${tab}42${tab}12${tab}2${tab}0" \
  "9${tab}798${tab}655${tab}793${tab}17${tab}4${tab}1${tab}0" "10${tab}740${tab}625${tab}736${tab}14${tab}4${tab}0${tab}0" \
  "11${tab}796${tab}649${tab}779${tab}25${tab}16${tab}1${tab}0" "12${tab}629${tab}521${tab}620${tab}17${tab}9${tab}0${tab}0" \
  "13${tab}969${tab}794${tab}962${tab}37${tab}7${tab}0${tab}0" "14${tab}852${tab}712${tab}850${tab}11${tab}2${tab}0${tab}0" \
  "15${tab}880${tab}742${tab}871${tab}25${tab}8${tab}1${tab}0" "summa${tab}12010${tab}9913${tab}11867${tab}389${tab}125${tab}18${tab}0")"
expect_eq "doctior: the Amores book by book" "$("$scande" --doctior --stats --tsv --liber all --opus amores)" "$(printf '%s\n' \
  "1${tab}779${tab}668${tab}774${tab}22${tab}5${tab}0${tab}0${tab}389${tab}387" \
  "2${tab}813${tab}701${tab}801${tab}30${tab}12${tab}0${tab}0${tab}406${tab}405" \
  "3${tab}871${tab}748${tab}861${tab}27${tab}10${tab}0${tab}0${tab}435${tab}431" \
  "summa${tab}2463${tab}2117${tab}2436${tab}79${tab}27${tab}0${tab}0${tab}1230${tab}1223")"
expect_eq "doctior: the rules' column is the rules' own" "$("$scande" --doctior --stats --tsv --liber all --opus amores | cut -f1,2,3)" \
  "$("$scande" --stats --tsv --liber all --opus amores | cut -f1,2,3)"
expect_eq "doctior: every accepted line of Am. III lexicon first, as many as its statistics say" \
  "$("$scande" --doctior --liber "Am. III" --tsv --all | awk -F'\t' '$2==1' | wc -l)" 861
expect_eq "doctior: the reader's single book" "$("$scande" --doctior --stats --liber "Am. II" | tr '\n' '/')" \
  "Versus in libro : DCCCXIII/Scansi ex regulis : DCCI/Scansi doctius : DCCCI/Aliter ac regulae : XXX/Nullum schema congruit : XII/Duo schemata congruunt : -/Tria aut plura schemata congruunt : -/Pentametri : CDVI/Pentametri scansi : CDV/"
expect_eq "doctior: the reader's table of a work" "$("$scande" --doctior --stats --liber all --opus amores | head -n 1)" \
  "Liber    Versus     Ex regulis  Doctius    Aliter  Nullum schema  Duo schemata  Tria aut plura  Pentametri  Pentametri scansi"

# a pentameter explained: the long at the middle, the fixed second half, the diaeresis (Am. I 1, 2)
expected=$(printf '%s\n' \
  "6${tab}syllaba${tab}1${tab}0${tab}_${tab}metrum" "6${tab}syllaba${tab}3${tab}2${tab}U${tab}metrum" \
  "6${tab}syllaba${tab}5${tab}4${tab}U${tab}metrum" "6${tab}syllaba${tab}9${tab}7${tab}_${tab}metrum" \
  "6${tab}syllaba${tab}11${tab}9${tab}U${tab}metrum" "6${tab}syllaba${tab}13${tab}11${tab}U${tab}ante-vocalem" \
  "6${tab}syllaba${tab}15${tab}12${tab}_${tab}media" "6${tab}syllaba${tab}22${tab}15${tab}_${tab}positio" \
  "6${tab}syllaba${tab}25${tab}18${tab}U${tab}posterior" "6${tab}syllaba${tab}27${tab}20${tab}U${tab}ante-vocalem" \
  "6${tab}syllaba${tab}29${tab}21${tab}_${tab}positio" "6${tab}syllaba${tab}32${tab}24${tab}U${tab}posterior" \
  "6${tab}syllaba${tab}35${tab}27${tab}U${tab}posterior" "6${tab}syllaba${tab}38${tab}29${tab}?${tab}anceps" \
  "6${tab}caesura${tab}18${tab}diaeresis")
expect_eq "explain a pentameter" "$("$scande" --opus amores --explain --tsv 6)" "$expected"
expect_eq "explain a refused pentameter" "$("$scande" --opus amores --explain --tsv 80)" "80${tab}recusatio${tab}2${tab}DS SD"
ex=$("$scande" --opus amores --liber 1 --explain --tsv --all)
codes=$(printf '%s\n' "$ex" | awk -F'\t' '$2!="recusatio" && $1%2==0 {print $NF}' | sort -u | tr '\n' ' ')
for code in media posterior diaeresis; do [[ " $codes" == *" $code "* ]] && ok || fail "no $code in [$codes]"; done
expect_eq "Amores: no code the pentameters do not know" "$(printf '%s\n' $codes | grep -vxE \
  'anceps|ante-h|ante-vocalem|diaeresis|diphthongus|ecthlipsis|elisio|elisio-diphthongus|media|metrum|natura-o|natura-s|positio|positio-duplex|positio-trans|posterior|prodelisio')" ""
expect_eq "Amores: the hexameters keep the hexameter's codes" \
  "$(printf '%s\n' "$ex" | awk -F'\t' '$1%2==1 && ($NF=="media" || $NF=="posterior" || $NF=="diaeresis")' | wc -l)" 0
expect_eq "Amores: a diaeresis for every pentameter of Book I" \
  "$(printf '%s\n' "$ex" | awk -F'\t' '$NF=="diaeresis"' | wc -l)" 361
out=$("$scande" --opus amores --explain 6)
for want in "  Syllaba media" "    materiA      _  ex metro : syllaba media semper longa" "  Pes III : dactylus" \
    "    convEniente  U  ex metro : pars posterior fixa, pes III dactylus" "  Syllaba ultima" \
    "  Diaeresis : post syllabam mediam, inter partes versus"; do
  [[ "$out" == *"$want"* ]] && ok || fail "explain a pentameter for a reader: missing [$want]"
done
[[ "$("$scande" --liber "Am. II" --explain 2)" == *"  Nulla diaeresis"* ]] && ok || fail "a pentameter without diaeresis explained"

# an attempt on a pentameter: right, then the diaeresis moved
ops="E13 Q2 Q2 Q4 Q6 Q9 Q9 Q15 Q15 Q17 Q17 Q21 Q21 Q24 Q26 Q27 Q27 Q30 Q33 Q35 Q35 C19 P34 P27 P18 P15 P7"
out=$("$scande" --opus amores --attempt 8 "$ops")
expect_eq "attempt on a pentameter: the student's lines" "$(printf '%s\n' "$out" | sed -n 1,2p)" \
  "notaediscipuli${tab} _ U U | _     _| _ |// _  U U|_  U  U| _ "$'\n'"versusdiscipuli${tab}dicitur| atqu  u|num|//surripu|isse pe|dem"
expect_eq "attempt on a pentameter: all right" "$(printf '%s\n' "$out" | sed -n 5p)" "flags${tab}001000100101"
expect_eq "attempt on a pentameter: the engine's line logged" "$(printf '%s\n' "$out" | sed -n 8p)" \
  "log${tab}| _ U U | _    _| _ | //  _  U U|_  U  U| U/- |"
expect_eq "attempt on a pentameter: the diaeresis after dicitur" \
  "$("$scande" --opus amores --attempt 8 "$ops C22 C9" | sed -n 2,5p)" \
  "versusdiscipuli${tab}dicitur|//atqu  u|num| surripu|isse pe|dem"$'\n'"versusservatus${tab}dicitur|//atqu  u|num| surripu|isse pe|dem"$'\n'"lineaepedum${tab}5"$'\n'"flags${tab}001000100010"
expect_eq "the same verse typed in as a pentameter" "$("$scande" --metrum pentametri --attempt-text \
  "dicitur atque unum surripuisse pedem." "$ops" | sed -n 5p)" "flags${tab}001000100101"

# verses typed in or piped: --metrum
expect_eq "--metrum pentametri" "$("$scande" --metrum pentametri --text "dicitur atque unum surripuisse pedem." | sed -n 4,5p)" \
  "$("$scande" --opus amores 8 | sed -n 4,5p)"
# couplets on standard input: an empty line is passed over, the alternation goes on after it
couplet=$(sed -n 5,8p "$here/../../../resources/ovidius/amores1.txt" | sed '3i\\' | "$scande" --metrum elegi --tsv -)
expect_eq "--metrum elegi: each verse as in the book" "$(printf '%s\n' "$couplet" | cut -f2- | sed '3d')" \
  "$("$scande" --opus amores --tsv 5 6 7 8 | cut -f2-)"
for bad in "--metrum iambi --text x" "--metrum elegi --tsv 1" "--metrum elegi --opus amores 1" "--metrum elegi --stats"; do
  # shellcheck disable=SC2086
  "$scande" $bad >/dev/null 2>&1; expect_eq "[$bad]" "$?" 2
done

# a teacher's text of couplets: the declaration is no verse, the pentameter scans as one
printf 'metrum: elegi\r\nArma gravi numero violentaque bella parabam\r\nedere, materia conveniente modis.\r\n' > "$dir/elegi.txt"
expect_eq "text of couplets" "$("$scande" --textus "$dir/elegi.txt" --tsv --all | cut -f2-)" \
  "$("$scande" --opus amores --tsv 5 6 | cut -f2-)"
expect_eq "text of couplets: statistics" "$("$scande" --textus "$dir/elegi.txt" --stats --tsv)" \
  "elegi.txt${tab}2${tab}2${tab}0${tab}0${tab}0${tab}1${tab}1"
expect_eq "text of couplets: statistics lexicon first" "$("$scande" --doctior --textus "$dir/elegi.txt" --stats --tsv)" \
  "elegi.txt${tab}2${tab}2${tab}2${tab}0${tab}0${tab}0${tab}0${tab}1${tab}1"
printf 'metrum: iambi\nArma gravi numero violentaque bella parabam\n' > "$dir/iambi.txt"
err=$("$scande" --textus "$dir/iambi.txt" --stats 2>&1 >/dev/null); rc=$?
expect_eq "a metre not known" "$rc" 2
[[ "$err" == *"Metrum ignotum"*"(the first line declares a metre that is not known"* ]] && ok || fail "metre not known: $err"
"$scande" --textus "$dir/elegi.txt" --opus amores 1 >/dev/null 2>&1; expect_eq "--opus with --textus" "$?" 2

# typed verses on standard input: UTF-8 with macrons, CRLF, Latin-1
out=$(printf 'Arma virumque can\xc5\x8d, Tr\xc5\x8djae qu\xc4\xab pr\xc4\xabmus ab \xc5\x8dr\xc4\xabs\r\nQu\xe6rit\r\n' \
  | "$scande" --text -)
expect_eq "--text -: the verse as read" "$(printf '%s\n' "$out" | sed -n 2p)" "  Arma virumque cano, Trojae qui primus ab oris"
expect_eq "--text -: its scansion" "$(printf '%s\n' "$out" | sed -n 5p)" "  |arma vi|rumque ca|no // tro|jae qui| primus ab| oris|"
expect_eq "--text -: a Latin-1 line, its ligature written out" "$(printf '%s\n' "$out" | sed -n 11p)" "  Quaerit"
expect_eq "--text -: no CR anywhere" "$(printf '%s' "$out" | tr -cd '\r' | wc -c)" 0

# an overlong line: only its first 255 characters are read, the rest is read past
long=$(printf 'arma virumque cano %.0s' $(seq 20000))
out=$( { printf '%s\n' "$long"; printf 'externique iterum thalami.\n'; } | "$scande" --tsv -)
expect_eq "overlong line: as its first 255 bytes" "$(printf '%s\n' "$out" | sed -n 1p)" \
  "$(printf '%s\n' "${long:0:255}" | "$scande" --tsv -)"
expect_eq "overlong line: the next line read whole" "$(printf '%s\n' "$out" | sed -n 2p)" \
  "2${tab}0${tab}externiqu iterum thalami${tab}"
macra=$(printf '\xc4\x81%.0s' $(seq 600))   # 600 a with a macron, 1200 bytes
expect_eq "overlong UTF-8 line: cut between characters, then at 255" \
  "$(printf '%s\n' "$macra" | "$scande" --text - | sed -n 2p)" "  $(printf 'a%.0s' $(seq 255)) [...]"

# failures to read or write are reported, and the exit status says so
v1="Sic fatur lacrimans classique immitit habenas,"
# plenum NAME INPUT ARGS...: scande ARGS, fed INPUT, writing to a full disk
plenum() {
  local name=$1 input=$2; shift 2
  err=$(printf '%s' "$input" | "$scande" "$@" 2>&1 >/dev/full); rc=$?
  expect_eq "$name > /dev/full: exit status" "$rc" 3
  expect_eq "$name > /dev/full: message" "$err" "scande: scribere non possum: No space left on device"
}
plenum "reader" "" 1
plenum "reader, all" "" --all
plenum "typed" "" --text "$v1"
plenum "typed, stdin" "$v1"$'\n' --text -
plenum "tsv" "" --tsv 1
plenum "tsv, all" "" --tsv --all
plenum "tsv, stdin" "$v1"$'\n' --tsv -
plenum "stats" "" --stats
plenum "attempt" "" --attempt 1 Q2
plenum "attempt on a typed verse" "" --attempt-text "$v1" Q2
plenum "help" "" -h
err=$("$scande" --tsv - < / 2>&1 >/dev/null); rc=$?
expect_eq "stdin a directory: exit status" "$rc" 3
expect_eq "stdin a directory: message" "$err" "scande: legere non possum: Is a directory"

# driven verse by verse through a pipe, the filter answers each verse before
# the next is sent (a read that times out is a failure, never a hang)
coproc FILTRUM { timeout 60 "$scande" --tsv -; }
printf '%s\n' "$v1" >&"${FILTRUM[1]}"
responsum=; IFS= read -r -t 10 responsum <&"${FILTRUM[0]}"
expect_eq "tsv filter answers the first verse" "$responsum" "$("$scande" --tsv 1)"
printf 'externique iterum thalami.\n' >&"${FILTRUM[1]}"
responsum=; IFS= read -r -t 10 responsum <&"${FILTRUM[0]}"
expect_eq "tsv filter answers the second verse" "$responsum" "2${tab}0${tab}externiqu iterum thalami${tab}"
exec {FILTRUM[1]}>&-; wait "$FILTRUM_PID"
coproc FILTRUM { timeout 60 "$scande" --text -; }
for versus in "$v1" "Arma virumque can$(printf '\xc5\x8d'), Trojae qui primus ab oris"; do
  printf '%s\n' "$versus" >&"${FILTRUM[1]}"
  responsum=
  for k in $(seq 9); do IFS= read -r -t 10 linea <&"${FILTRUM[0]}" || break; responsum+="$linea"$'\n'; done
  [[ "$responsum" == *"Caesura : inventa"* ]] && ok || fail "text filter answers each verse: [$responsum]"
done
exec {FILTRUM[1]}>&-; wait "$FILTRUM_PID"

# --recita: a WAVE file of the verse read aloud, and its plan on standard output
plan=$("$scande" --liber I --recita 1 --wav "$dir/i1.wav"); rc=$?
expect_eq "recita: exit status" "$rc" 0
expect_eq "recita: one line per syllable, five fields" "$(printf '%s\n' "$plan" | awk -F'\t' 'NF != 5' | wc -l) $(printf '%s\n' "$plan" | wc -l)" "0 15"
# the syllables follow one another from 0, a long lasting twice a short
expect_eq "recita: times" "$(printf '%s\n' "$plan" | awk -F'\t' '
  { if ($3 != t) bad++; t += $4; if (($2 == "_" && $4 != 500) || ($2 == "U" && $4 != 250)) bad++ }
  END { print bad + 0, t }')" "0 6000"
expect_eq "recita: quantities and ictus" "$(printf '%s\n' "$plan" | cut -f2 | tr -d '\n') $(printf '%s\n' "$plan" | cut -f5 | tr -d '\n')" \
  "_UU_UU_____UU__ 100100101010010"
# the letters spoken are those of the engine's verse line, each once and in order
expect_eq "recita: letters" "$(printf '%s\n' "$plan" | cut -f1 | tr -d '\n')" \
  "$("$scande" --liber I --tsv 1 | cut -f3 | tr -cd 'a-z')"
expect_eq "recita: syllables" "$(printf '%s\n' "$plan" | cut -f1 | tr '\n' ' ')" "ar ma vi rum que ca no tro jae qui pri mus ab o ris "
if command -v soxi >/dev/null; then
  expect_eq "recita: a WAVE, mono, 16 bit, 22050 Hz, as long as its plan" \
    "$(soxi -t "$dir/i1.wav") $(soxi -c "$dir/i1.wav") $(soxi -b "$dir/i1.wav") $(soxi -r "$dir/i1.wav") $(soxi -s "$dir/i1.wav")" \
    "wav 1 16 22050 132300"
fi
# Tympanum: the same plan, a drum of the same length; it needs no voice
expect_eq "recita --tympanum: the same plan" "$("$scande" --liber I --recita I --tympanum --wav "$dir/t1.wav")" "$plan"
expect_eq "recita --tympanum: the same length" "$(wc -c < "$dir/t1.wav")" "$(wc -c < "$dir/i1.wav")"
# the lines of elegiac couplets, each recited in its own metre: the pentameter by its
# two feet, the long at the middle, two dactyls and the last syllable
for casus in "2|tres su mus hoc il li prae tu lit auc tor o pus |_UU____UU_UU_|1001011001001" \
    "3|ut jam nul la ti bi nos sit le gis se vo lup tas |___UU_____UU__|10100101010010"; do
  IFS='|' read -r n want_syll want_q want_i <<< "$casus"
  p=$("$scande" --opus amores --recita "$n" --tympanum --wav "$dir/am$n.wav")
  expect_eq "recita, Amores I $n: syllables" "$(printf '%s\n' "$p" | cut -f1 | tr '\n' ' ')" "$want_syll"
  expect_eq "recita, Amores I $n: quantities and ictus" \
    "$(printf '%s\n' "$p" | cut -f2 | tr -d '\n') $(printf '%s\n' "$p" | cut -f5 | tr -d '\n')" "$want_q $want_i"
done
mkdir -p "$dir/sine/espeak-ng-data"
ESPEAK_DATA_PATH="$dir/sine" "$scande" --liber I --recita 1 --tympanum --wav "$dir/t2.wav" >/dev/null 2>&1
expect_eq "recita --tympanum without the voice's data" "$?" 0
# a verse the engine refuses, a file that cannot be written, a missing voice: a message, no plan, no file
for casus in "refused|1|--recita 94 --wav $dir/r.wav|Difficilior quam ut scandam|$dir/r.wav" \
    "unwritable|3|--recita 1 --wav $dir/nulla/r.wav|scribere non possum: $dir/nulla/r.wav: No such file or directory|$dir/nulla/r.wav" \
    "no voice|3|--recita 1 --wav $dir/v.wav|vox Latina deest|$dir/v.wav"; do
  IFS='|' read -r name want args msg file <<< "$casus"
  # shellcheck disable=SC2086
  out=$(ESPEAK_DATA_PATH=$([ "$name" = "no voice" ] && echo "$dir/sine" || echo "${ESPEAK_DATA_PATH:-}") \
    "$scande" $args 2>"$dir/err"); rc=$?
  expect_eq "recita, $name: exit status" "$rc" "$want"
  expect_eq "recita, $name: no plan" "$out" ""
  grep -qF "$msg" "$dir/err" && ok || fail "recita, $name: message [$(cat "$dir/err")]"
  [ ! -e "$file" ] && ok || fail "recita, $name: $file was written"
done
for args in "--recita 1" "--recita 1 2 --wav $dir/x.wav" "--recita --wav $dir/x.wav" "--recita 1 --wav -" \
    "--tympanum 1" "--wav $dir/x.wav 1" "--recita 1 --wav $dir/x.wav --wav $dir/y.wav" "--recita 1 --all --wav $dir/x.wav" \
    "--explain --recita 1 --wav $dir/x.wav" "--recita 903 --wav $dir/x.wav"; do
  # shellcheck disable=SC2086
  "$scande" $args >/dev/null 2>&1; expect_eq "recita: [$args] is a wrong command line" "$?" 2
done
"$scande" --recita 1 --wav "$dir/f.wav" > /dev/full 2>/dev/null; expect_eq "recita > /dev/full" "$?" 3

# --gradus: each line's level (0 where the engine refuses it), as many lines as the book, the same counts as --stats
gradus=$("$scande" --gradus --tsv)
expect_eq "gradus: one line per corpus line" "$(printf '%s\n' "$gradus" | wc -l)" 902
expect_eq "gradus: refused lines have level 0" "$(printf '%s\n' "$gradus" | awk -F'\t' '$2==0' | wc -l)" 177
expect_eq "gradus: the lines refused are those --tsv refuses" \
  "$(printf '%s\n' "$gradus" | awk -F'\t' '$2==0 {print $1}' | md5sum)" "$(printf '%s\n' "$all" | awk -F'\t' '$2==0 {print $1}' | md5sum)"
counts=$(printf '%s\n' "$gradus" | awk -F'\t' '{n[$2]++} END {printf "6"; for (g = 1; g <= 6; g++) printf "\t%d", n[g]; printf "\t%d", n[0]}')
expect_eq "gradus --stats --tsv counts the same" "$("$scande" --gradus --stats --tsv)" "$counts"
expect_eq "gradus: by the rules nothing needs level VI" "$(printf '%s\n' "$gradus" | awk -F'\t' '$2==6' | wc -l)" 0
[ "$("$scande" --doctior --gradus --tsv | awk -F'\t' '$2==6' | wc -l)" -gt 100 ] && ok || fail "gradus: read lexicon first, level VI"
expect_eq "gradus for a reader" "$("$scande" --gradus 1 | head -n 1)" "Versus I : gradus IV"
expect_eq "gradus of a refused verse" "$("$scande" --gradus 94)" "Versus XCIV : non scanditur"
expect_eq "gradus of the Aeneid's first verse, typed in" \
  "$(printf 'Arma virumque cano, Trojae qui primus ab oris\n' | "$scande" --gradus --tsv -)" "1${tab}1"
expect_eq "gradus of a pentameter" "$("$scande" --opus amores --gradus --tsv 2 6)" "2${tab}4
6${tab}1"
expect_eq "gradus --stats per book, the total last" "$("$scande" --gradus --stats --liber all --tsv | tail -n 1)" \
  "summa${tab}1466${tab}1127${tab}2267${tab}2059${tab}1262${tab}0${tab}1727"
for args in "--gradus --explain 1" "--gradus --text x" "--gradus --attempt 1 Q2" "--gradus --recita 1 --wav $dir/g.wav" \
    "--gradus"; do
  # shellcheck disable=SC2086
  "$scande" $args >/dev/null 2>&1; expect_eq "gradus: [$args] is a wrong command line" "$?" 2
done

# --pensum: only the assignment's verses of the book, in every mode
printf 'titulus: Pensum\n# the first verses\nAen. VI 1-5\nVI 10\n' > "$dir/pensum.txt"
expect_eq "pensum --tsv --all" "$("$scande" --pensum "$dir/pensum.txt" --tsv --all | cut -f1 | tr '\n' ' ')" "1 2 3 4 5 10 "
expect_eq "pensum --gradus --tsv" "$("$scande" --pensum "$dir/pensum.txt" --gradus --tsv)" \
  "$(printf '%s\n' "$gradus" | awk -F'\t' '$1<=5 || $1==10')"
expect_eq "pensum --stats --tsv counts its lines" "$("$scande" --pensum "$dir/pensum.txt" --stats --tsv | cut -f2)" 6
expect_eq "pensum: a verse in it" "$("$scande" --pensum "$dir/pensum.txt" --tsv 10 | cut -f1)" 10
err=$("$scande" --pensum "$dir/pensum.txt" --tsv 7 2>&1 >/dev/null); expect_eq "pensum: a verse outside it" "$?" 2
[[ "$err" == *"verse 7 of book VI is not in the pensum"* ]] && ok || fail "pensum: outside: $err"
err=$("$scande" --pensum "$dir/pensum.txt" --liber I --all 2>&1 >/dev/null); expect_eq "pensum: a book it does not reach" "$?" 2
[[ "$err" == *"the pensum has no verse in book I"* ]] && ok || fail "pensum: another book: $err"
printf 'Aen. VI 1-5\nAen. XIII 1-5\n' > "$dir/malum.txt"
err=$("$scande" --pensum "$dir/malum.txt" --all 2>&1 >/dev/null); expect_eq "pensum: a bad file" "$?" 2
[[ "$err" == *'Linea II : liber ignotus "Aen. XIII" ! Aliud elige. (line 2: unknown book'* ]] && ok || fail "pensum: bad file: $err"
for args in "--pensum $dir/pensum.txt --text x" "--pensum $dir/pensum.txt --tsv -" "--pensum $dir/nullum.txt --all" \
    "--pensum $dir/pensum.txt --textus $dir/pensum.txt --all"; do
  # shellcheck disable=SC2086
  "$scande" $args >/dev/null 2>&1 </dev/null; expect_eq "pensum: [$args] is refused" "$?" 2
done

# --exercitatio: what the drill draws for a history, which it reads without a change to it
if command -v sqlite3 >/dev/null; then
  historia="$dir/historia.sqlite"
  {
    echo "PRAGMA journal_mode = WAL;"
    echo "CREATE TABLE versio (numerus INTEGER NOT NULL); INSERT INTO versio VALUES (2);"
    echo "CREATE TABLE conatus (id INTEGER PRIMARY KEY, tempus TEXT NOT NULL, liber TEXT NOT NULL, numerus INTEGER NOT NULL,"
    echo "  versus TEXT NOT NULL, notaediscipuli TEXT NOT NULL, versusdiscipuli TEXT NOT NULL, notaemagistri TEXT NOT NULL,"
    echo "  versusmagistri TEXT NOT NULL, nihilactum INTEGER, prosodianulla INTEGER, prosodiabona INTEGER, prosodiamala INTEGER,"
    echo "  omniaprava INTEGER, scansionulla INTEGER, scansiobona INTEGER, scansiomala INTEGER, caesuranulla INTEGER,"
    echo "  caesurabona INTEGER, caesuramala INTEGER, omniarecta INTEGER, secundae INTEGER NOT NULL, modus TEXT NOT NULL);"
    echo "CREATE TABLE errata (conatus INTEGER NOT NULL, genus TEXT NOT NULL, codex TEXT NOT NULL);"
    # sixty attempts, all right, on the first sixty verses of level I of Book VI
    printf '%s\n' "$gradus" | awk -F'\t' '$2==1 {print $1}' | head -n 60 | while read -r n; do
      echo "INSERT INTO conatus VALUES (NULL, '2026-03-01T10:00:00+01:00', 'VI', $n, '', '', '', '', '',"
      echo "  0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 1, 30, 'laboravi');"
    done
  } | sqlite3 "$historia" > /dev/null
  ante=$(sha256sum "$historia")
  tracti=$("$scande" --exercitatio 60 --historia "$historia")
  expect_eq "exercitatio: as many lines as asked" "$(printf '%s\n' "$tracti" | wc -l)" 60
  expect_eq "exercitatio: book TAB verse TAB level" \
    "$(printf '%s\n' "$tracti" | grep -cvE '^(I|II|III|IV|V|VI|VII|VIII|IX|X|XI|XII)'$'\t''[0-9]+'$'\t''[1-6]$')" 0
  expect_eq "exercitatio: level I reached, so nothing above II" "$(printf '%s\n' "$tracti" | awk -F'\t' '$3>2' | wc -l)" 0
  expect_eq "exercitatio: nothing twice" "$(printf '%s\n' "$tracti" | cut -f1,2 | sort | uniq -d | wc -l)" 0
  recentes=$(printf '%s\n' "$gradus" | awk -F'\t' '$2==1 {print "VI\t" $1}' | head -n 60 | tail -n 50)
  expect_eq "exercitatio: none of the history's last fifty verses" \
    "$(printf '%s\n%s\n' "$recentes" "$(printf '%s\n' "$tracti" | head -n 50 | cut -f1,2)" | sort | uniq -d | wc -l)" 0
  expect_eq "exercitatio: the same seed, the same verses" "$("$scande" --exercitatio 60 --historia "$historia" --semen 0)" "$tracti"
  [ "$("$scande" --exercitatio 60 --historia "$historia" --semen 9)" != "$tracti" ] && ok || fail "exercitatio: another seed"
  expect_eq "exercitatio --liber: that book only" \
    "$("$scande" --exercitatio 30 --historia "$historia" --liber "Met. III" | cut -f1 | sort -u)" "Met. III"
  # the work's books, and the level reached in it: none yet in Ovid, so nothing above I
  ovidius=$("$scande" --exercitatio 40 --historia "$historia" --opus metamorphoses)
  expect_eq "exercitatio --opus: that work's books only" \
    "$(printf '%s\n' "$ovidius" | grep -cvE '^Met\. [IVX]+'$'\t''[0-9]+'$'\t''1$')" 0
  expect_eq "exercitatio --opus: as many lines as asked" "$(printf '%s\n' "$ovidius" | wc -l)" 40
  # of its six verses, those of levels I and II come round in turn
  expect_eq "exercitatio --pensum: its verses only" \
    "$("$scande" --exercitatio 8 --historia "$historia" --pensum "$dir/pensum.txt" | awk -F'\t' '$1!="VI" || ($2>5 && $2!=10)' | wc -l)" 0
  expect_eq "exercitatio: the file unchanged" "$(sha256sum "$historia")" "$ante"
  [ ! -e "$historia-wal" ] && [ ! -e "$historia-shm" ] && ok || fail "exercitatio: files appeared beside the history"
  printf 'no database' > "$dir/nulla.sqlite"
  printf 'Arma virumque cano, Trojae qui primus ab oris\n' > "$dir/textus.txt"
  for casus in "3|--exercitatio 5 --historia $dir/nulla.sqlite|file is not a database" \
      "3|--exercitatio 5 --historia $dir/absens.sqlite|historia legi non potest" \
      "2|--exercitatio 5|needs --historia" "2|--exercitatio 0 --historia $historia|1 to 100000" \
      "2|--exercitatio x --historia $historia|1 to 100000" "2|--exercitatio 5 --historia $historia --semen -1|whole number" \
      "2|--historia $historia --all|goes with --exercitatio" "2|--semen 3 --all|goes with --exercitatio" \
      "2|--gradus --exercitatio 5 --historia $historia|--gradus goes with" \
      "2|--exercitatio 5 --historia $historia --textus $dir/textus.txt|teacher's text"; do
    IFS='|' read -r want args msg <<< "$casus"
    # shellcheck disable=SC2086
    err=$("$scande" $args 2>&1 >/dev/null); expect_eq "exercitatio: [$args]" "$?" "$want"
    [[ "$err" == *"$msg"* ]] && ok || fail "exercitatio: [$args]: $err"
  done
else
  echo "sqlite3 not installed: scande --exercitatio is not tried"
fi

# fed from a file, the filter writes in large blocks, not once per verse
if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
  tmp=$(mktemp -d); trap 'rm -rf "$dir" "$tmp"' EXIT
  for i in $(seq 10); do cat "$here/../../../resources/aeneis/liber06.txt"; done > "$tmp/libri"
  strace -e trace=write -o "$tmp/strace" "$scande" --tsv - < "$tmp/libri" > "$tmp/out"
  writes=$(grep -c '^write(1,' "$tmp/strace")
  most=$(( $(wc -c < "$tmp/out") / 65536 + 2 ))
  [ "$writes" -le "$most" ] && ok || fail "$writes writes for $(wc -l < "$tmp/libri") verses (at most $most expected)"
else
  echo "strace not usable here: the count of writes is not checked"
fi

echo "$passes passed, $fails failed"
[ "$fails" -eq 0 ]
