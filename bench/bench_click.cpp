// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A marking click on the student's grids, from the mouse release to both grids
// repainted, through the real main window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "Metrum1.h"
#include "cancelli.h"
#include "corpus.h"

namespace {

struct Fenestra {
    TScandor w;
    Fenestra()
    {
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            std::abort();
        w.status().elige(scansio::corpus::versus(0));
        w.incipeexercitium();
    }
};

// Releases the button over the given columns in turn, one per iteration.
void clicca(benchmark::State& state, bool superior, Qt::MouseButton b, std::initializer_list<int> columnae)
{
    Fenestra f;
    Cancelli* c = superior ? f.w.partes().scansiodiscipuli : f.w.partes().hexamdiscipuli;
    auto p = columnae.begin();
    for (auto _ : state) {
        const int lata = c->latitudocolumnae();
        QTest::mouseRelease(c, b, {}, QPoint((*p - 1) * lata + lata / 2, 10));
        if (++p == columnae.end())
            p = columnae.begin();
    }
    state.counters["draws"] = c->picturae();
}

// a quantity mark cycled on the i of "sic"
void BM_ClickQuantitas(benchmark::State& state) { clicca(state, true, Qt::LeftButton, {2}); }
// a foot bar placed after the a of "fa" (column 6), then removed on its own
// column (7): both lines grow by a column and shrink again
void BM_ClickPes(benchmark::State& state) { clicca(state, true, Qt::RightButton, {6, 7}); }
// the caesura placed and removed on the space after "lacrimans"
void BM_ClickCaesura(benchmark::State& state) { clicca(state, false, Qt::RightButton, {20}); }

BENCHMARK(BM_ClickQuantitas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickPes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickCaesura)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
