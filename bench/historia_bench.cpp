// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the history adds to the judging of an attempt: the insert and commit of
// one row in a real file under /tmp, with the settings the trainer uses and,
// for comparison, with an fsync at every commit; and "Laboravi" through the
// real main window, with and without the history.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "acta.h"
#include "corpus.h"
#include "fenestra/Metrum1.h"
#include "historia/historia.h"
#include "iudicium.h"
#include "notae.h"

namespace {

// Verse I marked on two syllables and judged, as the window would pass it.
historia::Conatus conatus()
{
    exercitatio::Exercitium e;
    e.elige(scansio::corpus::versus(0));
    e.incipe();
    exercitatio::notaquantitatem(e, 2);
    exercitatio::notaquantitatem(e, 6);
    exercitatio::Acta acta;
    exercitatio::laboravi(e, acta);
    return historia::conatusex(e, 12, historia::Modus::laboravi, {QStringLiteral("VI"), 1, {}});
}

void inscribe(benchmark::State& state, bool fsync)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/historia-bench-XXXXXX"));
    historia::Historia h(dir.filePath(QStringLiteral("historia.sqlite")));
    if (fsync)
        QSqlQuery(QSqlDatabase::database(h.conexio())).exec(QStringLiteral("PRAGMA synchronous = FULL"));
    const historia::Conatus c = conatus();
    for (auto _ : state)
        if (!h.inscribe(c))
            state.SkipWithError("the history refused the attempt");
    state.counters["rows"] = static_cast<double>(h.numerus());
}

// the trainer's own settings: WAL, synchronous NORMAL
void BM_Inscribe(benchmark::State& state) { inscribe(state, false); }
// for comparison: an fsync of the -wal at every commit
void BM_InscribeSynchronousFull(benchmark::State& state) { inscribe(state, true); }

// "Laboravi" clicked on verse I with two marks, from the click to the handler's
// return; the new exercise of each iteration is not timed.
void BM_Laboravi(benchmark::State& state)
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/historia-bench-XXXXXX"));
    TScandor w;
    if (state.range(0) != 0)
        w.aperimemoriam(dir.filePath(QStringLiteral("historia.sqlite")), dir.filePath(QStringLiteral("scandor.conf")));
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        std::abort();
    const auto& p = w.partes();
    for (auto _ : state) {
        state.PauseTiming();
        w.status().elige(scansio::corpus::versus(0));
        w.status().numerusversus = 0;
        w.incipeexercitium();
        exercitatio::notaquantitatem(w.status(), 2);
        exercitatio::notaquantitatem(w.status(), 6);
        state.ResumeTiming();
        p.Laboravi->click();
        state.PauseTiming();
        QApplication::processEvents();
        p.Pergisne->click();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Inscribe)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InscribeSynchronousFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Laboravi)->Arg(0)->Arg(1)->ArgName("historia")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
