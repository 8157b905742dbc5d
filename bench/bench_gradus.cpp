// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The levels and the drill: the levels of every verse of the poem computed
// (by the rules and read lexicon first; goal < 200 ms), and the drill's choice
// over the twelve books for a history of 100,000 attempts (goal < 20 ms).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "exercitatio.h"
#include "gradus_libri.h"
#include "liber.h"
#include "machina.h"

namespace {

// The twelve books as a teacher's texts: their levels are computed anew at
// every call, never taken from what the program keeps.
const std::vector<scansio::Liber>& libri(scansio::Opus opus)
{
    static std::vector<scansio::Liber> aeneis, ovidius;
    auto& r = opus == scansio::Opus::aeneis ? aeneis : ovidius;
    if (r.empty()) {
        const auto addelibros = [&](scansio::Opus o) {
            const auto& d = scansio::descriptio(o);
            for (int k = 1; k <= d.libri; ++k)
                r.push_back(scansio::Liber::extextu(scansio::liber(o, k).nomen(),
                    std::string(scansio::textuslibri(o, k)), d.elegi));
        };
        if (opus == scansio::Opus::aeneis) {
            addelibros(scansio::Opus::aeneis);
        } else {
            addelibros(scansio::Opus::metamorphoses);
            addelibros(scansio::Opus::amores);
        }
    }
    return r;
}

void gradus(benchmark::State& state, scansio::Opus opus)
{
    const bool doctior = state.range(0) != 0;
    if (doctior) {
        scansio::Machina m; // the lexicon loaded once, as the trainer has it after its first use
        m.versusmagistri = "arma virumque cano trojae qui primus ab oris";
        m.scandeversumdoctius();
    }
    long versus = 0;
    for (auto _ : state)
        for (const auto& l : libri(opus)) {
            const auto g = exercitatio::gradus(l, doctior);
            versus += static_cast<long>(g.size());
            benchmark::DoNotOptimize(g.data());
        }
    state.counters["versus/s"] = benchmark::Counter(static_cast<double>(versus), benchmark::Counter::kIsRate);
}

// The Aeneid's twelve books.
void BM_GradusAeneidos(benchmark::State& state) { gradus(state, scansio::Opus::aeneis); }
BENCHMARK(BM_GradusAeneidos)->Arg(0)->Arg(1)->ArgName("doctior")->Unit(benchmark::kMillisecond);
// Ovid's eighteen.
void BM_GradusOvidii(benchmark::State& state) { gradus(state, scansio::Opus::metamorphoses); }
BENCHMARK(BM_GradusOvidii)->Arg(0)->Arg(1)->ArgName("doctior")->Unit(benchmark::kMillisecond);

// 100,000 attempts on verses of the twelve books, a year of practice: one
// in five with a mistake of position across a word end, one in ten of
// elision, one in fifty judged with nothing marked.
const std::vector<exercitatio::Conatus>& historia()
{
    static const std::vector<exercitatio::Conatus> h = [] {
        std::vector<exercitatio::Conatus> r;
        std::mt19937_64 alea(1);
        std::uniform_int_distribution<int> liber(1, 12), casus(0, 99);
        const auto vexillum = [](std::string_view n) {
            const auto& v = exercitatio::nominavexillorum;
            return static_cast<std::size_t>(std::find(v.begin(), v.end(), n) - v.begin());
        };
        while (r.size() < 100000) {
            const int l = liber(alea);
            const auto& g = exercitatio::gradus(scansio::Opus::aeneis, l, false);
            const int n = std::uniform_int_distribution<int>(1, static_cast<int>(g.size()))(alea);
            if (g[static_cast<std::size_t>(n - 1)].gradus == 0)
                continue;
            exercitatio::Conatus c;
            c.liber = scansio::liber(l).nomen();
            c.numerus = n;
            const int k = casus(alea);
            if (k < 2) {
                c.vacuus = true;
                c.vexilla[vexillum("nihilactum")] = true;
            } else if (k < 22) {
                c.errata = {{"quantitas", "positio-trans"}};
                for (const char* v : {"prosodiamala", "scansiobona", "caesurabona"})
                    c.vexilla[vexillum(v)] = true;
            } else if (k < 32) {
                c.errata = {{"elisio", "elisio"}, {"linea", "linea"}};
                for (const char* v : {"prosodiamala", "scansiomala", "caesurabona"})
                    c.vexilla[vexillum(v)] = true;
            } else {
                for (const char* v : {"prosodiabona", "scansiobona", "caesurabona", "omniarecta"})
                    c.vexilla[vexillum(v)] = true;
            }
            r.push_back(std::move(c));
        }
        return r;
    }();
    return h;
}

// The drill started on the history and its first verse drawn: what the
// window does when the student asks for it. The levels are the kept ones.
void BM_ExercitatioPrimus(benchmark::State& state)
{
    const bool doctior = state.range(0) != 0;
    const auto& h = historia();
    const auto ambitus = exercitatio::Ambitus::opus(scansio::Opus::aeneis, doctior);
    exercitatio::Exercitatio(ambitus, h, 0).proximus(); // the levels of the twelve books, once
    std::uint64_t semen = 0;
    for (auto _ : state) {
        exercitatio::Exercitatio e(ambitus, h, ++semen);
        benchmark::DoNotOptimize(e.proximus());
    }
}
BENCHMARK(BM_ExercitatioPrimus)->Arg(0)->Arg(1)->ArgName("doctior")->Unit(benchmark::kMillisecond);

// Each next verse of a running drill, the attempt on the last one added.
void BM_ExercitatioProximus(benchmark::State& state)
{
    const auto& h = historia();
    exercitatio::Exercitatio e(exercitatio::Ambitus::opus(scansio::Opus::aeneis, false), h, 0);
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(e.proximus());
        e.adde(h[k++ % h.size()]);
    }
}
BENCHMARK(BM_ExercitatioProximus)->Unit(benchmark::kMillisecond);

// The student turns to another work: the drill reads the history again for
// it (none of the attempts is in the Metamorphoses) and draws from it.
void BM_ExercitatioCircumscribe(benchmark::State& state)
{
    const auto& h = historia();
    const exercitatio::Ambitus opera[] = {exercitatio::Ambitus::opus(scansio::Opus::metamorphoses, false),
        exercitatio::Ambitus::opus(scansio::Opus::aeneis, false)};
    exercitatio::Exercitatio e(opera[1], h, 0);
    std::size_t k = 0;
    for (auto _ : state) {
        e.circumscribe(opera[k++ % 2], h);
        benchmark::DoNotOptimize(e.proximus());
    }
}
BENCHMARK(BM_ExercitatioCircumscribe)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
