// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A marking click on the student's grids, from the mouse release to both grids
// repainted, through the real main window; and the same done from the
// keyboard: a key that cycles the mark at the cursor, and one that moves the
// cursor, each up to its drawing (an event-loop pass paints the moved cursor).
// With a screen reader's interfaces present, a key also tells the reader what
// changed, in that same pass.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "cancelli/cancelli.h"
#include "fenestra/Metrum1.h"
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

// Presses the keys on the marks row in turn, one per iteration, each followed
// by one pass of the event loop.
void preme(benchmark::State& state, std::initializer_list<Qt::Key> claves, bool lector)
{
    Fenestra f;
    Cancelli* c = f.w.partes().scansiodiscipuli;
    c->setFocus();
    QApplication::processEvents();
    if (lector) { // the interfaces a screen reader asks for when it reads the rows
        QAccessibleInterface* notae = QAccessible::queryAccessibleInterface(c);
        QAccessibleInterface* versus = QAccessible::queryAccessibleInterface(f.w.partes().hexamdiscipuli);
        for (int k = 0; k < notae->childCount(); ++k) {
            notae->child(k);
            versus->child(k);
        }
    }
    QTest::keyClick(c, Qt::Key_Home); // the cursor on the s of "sic"
    QTest::keyClick(c, Qt::Key_Right); // and on its i
    QApplication::processEvents();
    const int ante = c->picturae();
    auto k = claves.begin();
    for (auto _ : state) {
        QTest::keyPress(c, *k);
        QApplication::processEvents();
        if (++k == claves.end())
            k = claves.begin();
    }
    state.counters["draws"] = c->picturae() - ante;
}

// Space cycles the quantity mark on the i of "sic", as the left button does
void BM_ClavisQuantitas(benchmark::State& state) { preme(state, {Qt::Key_Space}, false); }
void BM_ClavisQuantitasLector(benchmark::State& state) { preme(state, {Qt::Key_Space}, true); }
// the cursor to the c of "sic" and back: the rows are not drawn, only the frame
void BM_ClavisCursor(benchmark::State& state) { preme(state, {Qt::Key_Right, Qt::Key_Left}, false); }
void BM_ClavisCursorLector(benchmark::State& state) { preme(state, {Qt::Key_Right, Qt::Key_Left}, true); }

BENCHMARK(BM_ClickQuantitas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickPes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickCaesura)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClavisQuantitas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClavisQuantitasLector)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClavisCursor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClavisCursorLector)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
