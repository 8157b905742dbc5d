#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints every performance figure of the trainer, from a Release build:
#   - engine throughput over Book VI and over the twelve books (verses per second,
#     one core), and the cost of splitting the twelve embedded books into lines
#   - a pentameter against a hexameter, every line of Ovid (by the rules and lexicon
#     first), splitting all thirty books
#   - Machina doctior: unpacking the lexicon and its lists, the books read lexicon
#     first, the memory they hold
#   - a marking click, from release to repainted grids
#   - start-up to the first painted window, against a bare Qt main window
#   - peak memory of both
#   - scande as a filter: verses per second and peak memory (bench/filtrum.sh)
#   - the history: an attempt kept at judging, and Progressus over 100,000 attempts
#   - the levels of every verse of the poem, and the drill's choice over a history of 100,000 attempts
#   - Recitatio: a verse spoken and beaten against its playing time, the time to
#     the first syllable's samples, and the long/short ratio and onsets over book I
#   - Recita: from the click to the first samples handed to the sound server
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
build=build/release-bench
core=$(( $(nproc) - 1 ))   # one core of its own
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSCANDOR_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target bench_engine bench_metra bench_gradus bench_click initium memoria_lexici scande historia_bench progressus_centum_milia \
  recitatio_bench recitatio_figurae recitatio_prima >/dev/null

echo "== Engine: normalise and scan Book VI's 902 lines, and the twelve books' 9,908 (by the rules, and lexicon"
echo "   first: goal < 100 ms); split the books; unpack the lexicon and its lists; the verses the rules refuse; one core"
taskset -c "$core" "$build/bench/bench_engine" --benchmark_min_time=2 2>/dev/null | grep -E '^BM_'
echo "== The two metres: the Amores' pentameters and hexameters, each in its metre, and the pentameters through"
echo "   the hexameter's stages (a pentameter should cost no more than a hexameter), by the rules and lexicon"
echo "   first; every line of Ovid, by the rules and lexicon first; one core"
taskset -c "$core" "$build/bench/bench_metra" --benchmark_min_time=2 2>/dev/null | grep -E '^BM_'
echo "== The lexicon's first use: resident memory at start, after the books by the rules, after the lexicon"
echo "   and its lists are loaded; bytes they hold, time of the first verse read lexicon first (goal < 150 ms)"
taskset -c "$core" "$build/bench/memoria_lexici" | awk '{ printf "RSS %.1f MB, by the rules %.1f MB, lexicon first %.1f MB (+%.1f MB); lexicon and lists hold %.1f MB, loaded in %s ms\n", $1 / 1024, $2 / 1024, $3 / 1024, ($3 - $2) / 1024, $4 / 1e6, $5 }'

echo "== Gradus: the levels of the Aeneid's 9,908 lines and of Ovid's 14,473, by the rules and lexicon first"
echo "   (goal < 200 ms for the Aeneid); the drill started on a history of 100,000 attempts and its first verse drawn"
echo "   over the twelve books (goal < 20 ms), and each next verse of a running drill; one core"
taskset -c "$core" "$build/bench/bench_gradus" --benchmark_min_time=1 2>/dev/null | grep -E '^BM_'

echo "== Recitatio: the plan of verse I 1; the verse spoken and beaten (celeritas: seconds of sound made a second,"
echo "   goal > 1); the first syllable's samples with the voice loaded; one core"
taskset -c "$core" "$build/bench/recitatio_bench" --benchmark_min_time=1 2>/dev/null | grep -E '^BM_'
echo "== Recitatio from a cold start (the synthesis's share of the 150 ms from click to first sound), and over book I:"
echo "   long/short sounding ratio (goal >= 1.8) and onsets against the plan (goal within 40 ms)"
taskset -c "$core" "$build/bench/recitatio_figurae"
echo "== Recita: from the click to the first samples handed to PulseAudio (goal < 150 ms), a private server"
echo "   with a null sink (as root; skipped otherwise)"
pulsedir=$(mktemp -d)
if bash ui/sonus/tests/pulse-fixture.sh start "$pulsedir" >/dev/null; then
  PULSE_SERVER=unix:$pulsedir/pa.sock XDG_RUNTIME_DIR=$pulsedir/run HOME=$pulsedir/home \
    "$build/bench/recitatio_prima" || true
  bash ui/sonus/tests/pulse-fixture.sh stop "$pulsedir"
else
  echo "skipped: $(cat "$pulsedir/causa" 2>/dev/null)"
fi
rm -rf "$pulsedir"

export PULSE_SERVER=unix:/nonexistent   # no sound needed for these figures
# a history and settings of the benchmarks' own, never the user's
memoria=$(mktemp -d)
trap 'rm -rf "$memoria"' EXIT
export XDG_DATA_HOME=$memoria/data XDG_CONFIG_HOME=$memoria/config
echo "== A marking click: release to both grids repainted (offscreen)"
QT_QPA_PLATFORM=offscreen taskset -c "$core" "$build/bench/bench_click" --benchmark_min_time=1 2>/dev/null | grep -E '^BM_'

echo "== Start-up to the first painted window, and peak memory (Xvfb, 15 runs each, medians)"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  build=$1 core=$2
  for i in $(seq 15); do
    echo "scandor $(taskset -c "$core" "$build/bench/initium" scandor 2>/dev/null)"
    echo "nudum $(taskset -c "$core" "$build/bench/initium" nudum 2>/dev/null)"
  done' _ "$build" "$core" | awk '
  { t[$1] = t[$1] " " $2; m[$1] = m[$1] " " $3 }
  function median(s,   a, n, i, j, x) {
    n = split(s, a, " ")
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { x = a[i]; a[i] = a[j]; a[j] = x }
    return a[int((n + 1) / 2)]
  }
  END {
    ts = median(t["scandor"]); tn = median(t["nudum"]); ms = median(m["scandor"]); mn = median(m["nudum"])
    printf "start-up   trainer %.1f ms   bare window %.1f ms   ratio %.2f (goal <= 1.30)\n", ts / 1000, tn / 1000, ts / tn
    printf "peak RSS   trainer %.1f MB   bare window %.1f MB   trainer / (1.2 x bare + 5 MB) = %.2f (goal <= 1.00)\n", ms / 1024, mn / 1024, ms / (1.2 * mn + 5 * 1024)
  }'

echo "== scande as a filter, the whole process"
bash bench/filtrum.sh "$build/tools/scande/scande"
echo "== The history: one attempt inserted and committed in a file under /tmp, and Laboravi with and without it (offscreen)"
QT_QPA_PLATFORM=offscreen taskset -c "$core" "$build/bench/historia_bench" --benchmark_min_time=1 2>/dev/null | grep -E '^BM_'

echo "== Progressus over a history of 100,000 attempts (Xvfb)"
xvfb-run -a -s "-screen 0 1024x768x24" taskset -c "$core" "$build/bench/progressus_centum_milia" 2>/dev/null
