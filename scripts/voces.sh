#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the fourteen recordings the trainer plays: twelve short spoken comments
# on a scanned verse, the spoken refusal of a verse the engine cannot scan, and
# the chime at the end of the countdown. The WAVE files are committed, so that
# building the program needs neither espeak-ng nor sox; run this again only to
# change a sentence or the voice.
#
#   scripts/voces.sh [output dir]      (default: resources/voces)
#
# Needs espeak-ng (with its Latin voice) and sox: `scripts/deps.sh test`.
set -euo pipefail

radix=$(cd "$(dirname "$0")/.." && pwd)
exitus=${1:-$radix/resources/voces}

for instrumentum in espeak-ng sox soxi; do
  command -v "$instrumentum" >/dev/null || {
    echo "voces.sh: $instrumentum is missing (scripts/deps.sh test installs it)" >&2
    exit 1
  }
done

# What the master says. The comments follow a verdict in steps of four seconds,
# so each is one or two short sentences that end, with their padding, under
# three seconds. Where a count is right the student hears praise first; where it
# is wrong, the plain fact, so that the next try starts from it.
declare -A sententia=(
  # Nothing marked at all: no verdict to give, only a nudge to try.
  [nihilfecit]="Nihil fecisti! Conare saltem."
  # Quantities, feet and caesura all right.
  [omniabona]="Optime! Omnia recte fecisti."
  # All three wrong: say so once, and send the student back to the verse.
  [omniamala]="Omnia perperam! Iterum conare."
  # No long or short mark on any syllable.
  [nihilprosodia]="Quantitates non notavisti."
  # Every syllable's quantity marked right.
  [bonaprosodia]="Bene, quantitates recte notavisti."
  # Some quantity wrong. "perperam", not "male": "male notare" is the censor's brand.
  [malaprosodia]="Quantitates perperam notavisti."
  # No bar between feet.
  [nihilscansio]="Pedes non divisisti."
  # The six feet divided right.
  [bonascansio]="Bene, pedes recte divisisti."
  # A foot bar in the wrong place.
  [malascansio]="Pedes perperam divisisti."
  # No caesura marked.
  [nihilcaesura]="Caesuram non notavisti."
  # The caesura where it belongs.
  [bonacaesura]="Bene, caesuram recte posuisti."
  # The caesura somewhere else.
  [malacaesura]="Caesuram perperam posuisti."
  # The refusal, word for word as written on screen ("Difficilior quam ut
  # scandam ! Alium elige."); a comma in place of the "!" because espeak pauses
  # a third of a second at an exclamation mark.
  [rursus]="Difficilior quam ut scandam, alium elige."
)

# The voice: espeak-ng's Latin at its own pace (175 words a minute), pitch a
# little below its default for a calmer master. Slower speech was clearer but
# pushed the two-sentence comments past three seconds.
vox=la
altitudo=45
declare -A celeritas=(
  # The refusal is the longest sentence and stands outside the four-second
  # steps; a slightly quicker pace keeps it near three seconds all the same.
  [rursus]=185
)
celeritas_communis=175

# Seconds of silence before and after: a breath before the master speaks, and
# room for a sound device that wakes up or goes to sleep around a short sound
# without losing the edge of a word.
pausa_ante=0.2
pausa_post=0.3

# Every recording: PCM WAVE, mono, 22050 Hz, 8-bit unsigned, no dither (dither
# would turn the silences into hiss).
forma=(-r 22050 -c 1 -b 8 -e unsigned-integer -D)

# Longest allowed length in seconds, padding included.
limes_commenti=3.0
limes_rursus=3.2
limes_carillon=1.0

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$exitus"

ordo=(nihilfecit omniabona omniamala nihilprosodia bonaprosodia malaprosodia
      nihilscansio bonascansio malascansio nihilcaesura bonacaesura malacaesura rursus)

for nomen in "${ordo[@]}"; do
  espeak-ng -v "$vox" -s "${celeritas[$nomen]:-$celeritas_communis}" -p "$altitudo" \
    -w "$tmp/$nomen.wav" "${sententia[$nomen]}"
  # espeak leaves its own uneven silence at both ends: cut it, level the peak,
  # then pad by exactly the amounts above.
  sox "$tmp/$nomen.wav" "${forma[@]}" "$exitus/$nomen.wav" \
    silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse \
    gain -n -1 pad "$pausa_ante" "$pausa_post"
done

# The chime: two bell strokes falling a major third (A5, then F5 a fifth of a
# second later). Each stroke is a fundamental with the inharmonic partials of a
# small bell (2, 2.76 and 5.4 times it), the higher ones dying sooner.
ictus() { # output file, fundamental in Hz, seconds of silence before the stroke
  local out=$1 f=$2 mora=$3 partes=() i=0 multiplex vol figura finis
  # multiple of the fundamental, volume, shape of the decay, seconds it lasts
  while read -r multiplex vol figura finis; do
    partes+=("$tmp/pars$i.wav")
    sox -n -r 22050 -c 1 -b 16 -D "$tmp/pars$i.wav" \
      synth "$finis" sine "$(awk -v f="$f" -v m="$multiplex" 'BEGIN { print f * m }')" \
      vol "$vol" fade "$figura" 0.003 "$finis" "$(awk -v d="$finis" 'BEGIN { print d - 0.003 }')"
    i=$((i + 1))
  done <<'PARTES'
1    1    h 0.5
2    0.5  h 0.36
2.76 0.35 l 0.25
5.4  0.15 l 0.14
PARTES
  sox -D -m "${partes[@]}" "$out" pad "$mora"
}
ictus "$tmp/ictus1.wav" 880 0
ictus "$tmp/ictus2.wav" 698.46 0.2
sox -m "$tmp/ictus1.wav" "$tmp/ictus2.wav" "${forma[@]}" "$exitus/carillon.wav" \
  gain -n -3 pad 0.15 0.05

# Check every length against its limit, and show them.
for nomen in "${ordo[@]}" carillon; do
  case $nomen in
    carillon) limes=$limes_carillon ;;
    rursus) limes=$limes_rursus ;;
    *) limes=$limes_commenti ;;
  esac
  longitudo=$(soxi -D "$exitus/$nomen.wav")
  printf '%-14s %5.2f s  %s\n' "$nomen" "$longitudo" "${sententia[$nomen]:-(campana)}"
  awk -v l="$longitudo" -v m="$limes" 'BEGIN { exit !(l < m) }' || {
    echo "voces.sh: $nomen.wav lasts $longitudo s, more than $limes s" >&2
    exit 1
  }
done
