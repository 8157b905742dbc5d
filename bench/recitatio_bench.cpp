// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Recitatio with the voice loaded: the plan of a verse, the whole verse
// spoken and beaten (the counter "celeritas" is seconds of sound made per
// second: above 1 the verse is made faster than it plays), and the time until
// the first syllable's samples are in a player's hands.
#include <benchmark/benchmark.h>

#include "liber.h"
#include "purgaversum.h"
#include "recitatio.h"
#include "vox/tympanum.h"
#include "vox/vox.h"

namespace {

std::string versus(int liber, int numerus)
{
    std::string v;
    scansio::purgaversum(scansio::liber(liber).versus(numerus - 1), v);
    return v;
}

const exercitatio::Recitatio& primus()
{
    static const exercitatio::Recitatio r = *exercitatio::recitatio(versus(1, 1), false);
    return r;
}

void BM_Recitatio(benchmark::State& state)
{
    const std::string v = versus(1, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(exercitatio::recitatio(v, false));
}
BENCHMARK(BM_Recitatio)->Unit(benchmark::kMicrosecond);

void celeritas(benchmark::State& state)
{
    state.counters["celeritas"] = benchmark::Counter(primus().duratio() / 1000.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_VoxVersus(benchmark::State& state)
{
    vox::Vox v;
    if (!v.para()) {
        state.SkipWithError(v.error().c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(v.recita(primus()));
    celeritas(state);
}
BENCHMARK(BM_VoxVersus)->Unit(benchmark::kMillisecond);

void BM_VoxPrimaSyllaba(benchmark::State& state)
{
    vox::Vox v;
    if (!v.para()) {
        state.SkipWithError(v.error().c_str());
        return;
    }
    for (auto _ : state)
        v.recita(primus(), [](vox::Frustum f) {
            benchmark::DoNotOptimize(f.soni.data());
            return false;
        });
}
BENCHMARK(BM_VoxPrimaSyllaba)->Unit(benchmark::kMillisecond);

void BM_TympanumVersus(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(vox::tympanum(primus()));
    celeritas(state);
}
BENCHMARK(BM_TympanumVersus)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
