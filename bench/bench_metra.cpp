// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The two metres side by side: the Amores' pentameters scanned as pentameters,
// its hexameters as hexameters, and the same pentameters through the
// hexameter's stages, so that a pentameter's cost is read against a
// hexameter's on verses of one poet and one book, by the rules and read
// lexicon first; then every line of Ovid in its metre, by the rules and read
// lexicon first, and the splitting of all thirty embedded books.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "indices.h"
#include "lexicon.h"
#include "liber.h"
#include "machina.h"
#include "purgaversum.h"

namespace {

using scansio::Metrum;

// The normalised verses of the three books of the Amores in one metre.
std::vector<std::string> amores(Metrum metrum)
{
    std::vector<std::string> v;
    for (int n = 1; n <= 3; ++n) {
        const auto& l = scansio::liber(scansio::Opus::amores, n);
        for (int i = 0; i + 1 < l.numerus(); ++i) // the closing empty line is no verse
            if (l.metrum(i) == metrum)
                v.push_back(scansio::purgaversum(l.versus(i)));
    }
    return v;
}

// A verse scanned in its metre, by the rules or read lexicon first.
void scande(scansio::Machina& m, Metrum metrum, bool doctius)
{
    if (doctius)
        m.scandedoctius(metrum);
    else
        m.scande(metrum);
}

// Each verse through the stages of `metrum`; the engine's working strings grow
// (and read lexicon first, the lexicon and its lists are loaded) once before
// the timing starts, as they do in the window over a run.
void scande(benchmark::State& state, const std::vector<std::string>& versus, Metrum metrum, bool doctius = false)
{
    scansio::Machina m;
    for (const auto& v : versus) {
        m.versusmagistri.assign(v);
        scande(m, metrum, doctius);
    }
    long scansi = 0;
    for (auto _ : state) {
        for (const auto& v : versus) {
            m.versusmagistri.assign(v);
            scande(m, metrum, doctius);
            scansi += m.scansiofacta;
        }
        benchmark::DoNotOptimize(scansi);
    }
    const auto n = static_cast<double>(state.iterations() * static_cast<long>(versus.size()));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(versus.size()));
    state.counters["verses"] = static_cast<double>(versus.size());
    state.counters["s_per_verse"] = benchmark::Counter(n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AmoresPentametri(benchmark::State& state) { scande(state, amores(Metrum::pentametrum), Metrum::pentametrum); }
void BM_AmoresHexametri(benchmark::State& state) { scande(state, amores(Metrum::hexametrum), Metrum::hexametrum); }
// the pentameters' own text through the hexameter's stages 4 and 5
void BM_PentametriUtHexametri(benchmark::State& state)
{
    scande(state, amores(Metrum::pentametrum), Metrum::hexametrum);
}
BENCHMARK(BM_AmoresPentametri)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmoresHexametri)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PentametriUtHexametri)->Unit(benchmark::kMicrosecond);
// the same two read lexicon first
void BM_AmoresPentametriDoctius(benchmark::State& state)
{
    scande(state, amores(Metrum::pentametrum), Metrum::pentametrum, true);
}
void BM_AmoresHexametriDoctius(benchmark::State& state)
{
    scande(state, amores(Metrum::hexametrum), Metrum::hexametrum, true);
}
BENCHMARK(BM_AmoresPentametriDoctius)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AmoresHexametriDoctius)->Unit(benchmark::kMicrosecond);

// Normalise and scan every line of the fifteen books of the Metamorphoses and
// the three of the Amores (14,473 lines, each book's closing empty line
// included), each in its metre, as `scande --stats --liber all` does per work;
// with `doctius` read lexicon first, the lexicon and its lists loaded before.
template <bool doctius> void ovidiusscansus(benchmark::State& state)
{
    if (doctius) {
        benchmark::DoNotOptimize(&scansio::lexicon());
        benchmark::DoNotOptimize(&scansio::indices());
    }
    scansio::Machina m;
    long lineae = 0, scansi = 0;
    for (auto _ : state) {
        for (const auto opus : {scansio::Opus::metamorphoses, scansio::Opus::amores}) {
            for (int n = 1; n <= scansio::descriptio(opus).libri; ++n) {
                const auto& l = scansio::liber(opus, n);
                for (int i = 0; i < l.numerus(); ++i) {
                    scansio::purgaversum(l.versus(i), m.versusmagistri);
                    scande(m, l.metrum(i), doctius);
                    scansi += m.scansiofacta;
                }
                lineae += l.numerus();
            }
        }
        benchmark::DoNotOptimize(scansi);
    }
    state.SetItemsProcessed(lineae);
    state.counters["scansi"] = static_cast<double>(scansi) / static_cast<double>(state.iterations());
}
void BM_OvidiusScansus(benchmark::State& state) { ovidiusscansus<false>(state); }
void BM_OvidiusScansusDoctius(benchmark::State& state) { ovidiusscansus<true>(state); }
BENCHMARK(BM_OvidiusScansus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OvidiusScansusDoctius)->Unit(benchmark::kMillisecond);

// Splitting all thirty embedded books into their lines, as the first use of
// each book does (24,418 lines, nothing copied).
void BM_OperaDividere(benchmark::State& state)
{
    long lineae = 0;
    for (auto _ : state) {
        for (const auto& d : scansio::descriptiones) {
            for (int n = 1; n <= d.libri; ++n) {
                const auto v = scansio::dividelineas(scansio::textuslibri(d.opus, n));
                lineae += static_cast<long>(v.size());
                benchmark::DoNotOptimize(v.data());
            }
        }
    }
    state.SetItemsProcessed(lineae);
}
BENCHMARK(BM_OperaDividere)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
