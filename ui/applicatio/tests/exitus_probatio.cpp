// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer, ended as main.cpp ends it, closed while a printout of the log
// waits on the printer: one verse timed out, "Vestigia", and half a second
// later "Exire". applicatio_tests runs it beside a frozen cupsd; it says
// "opus pendet" when the printout was indeed still waiting as it closed.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

#include "applicatio/applicatio.h"
#include "impressio/officina.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Applicatio applicatio;
    TScandor& w = applicatio.scandor;
    w.show();
    w.sortireversum(3);
    // the clock runs out: the attempt goes into the log even unmarked
    for (int k = 0; k < 1000 && w.partes().Laboravi->isVisible(); ++k)
        w.ClepsydraTimer();
    w.partes().Pergisne->click();
    if (!w.partes().Imprimere->isEnabled()) {
        std::fputs("exitus_probatio: the log is empty, nothing to print\n", stderr);
        return 2;
    }
    w.partes().Imprimere->click();
    QTimer::singleShot(500, &w, [&w] {
        std::puts(impressio::occupata() ? "opus pendet" : "opus non pendet");
        std::fflush(stdout);
        w.partes().Exire1->trigger();
    });
    return impressio::dimitte(QApplication::exec());
}
