// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What a long session costs: the resident memory of the real main window
// before and after N attempts have been judged, logged and shown in the log
// view (`memoria_actorum [N]`, default 1000). Prints "N rss_before_KiB
// rss_after_KiB peak_KiB".
#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#include "fenestra/Metrum1.h"
#include "residens.h"

int main(int argc, char** argv)
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 1000;
    QApplication app(argc, argv);
    TScandor w;
    w.show();
    QApplication::processEvents();
    const auto& p = w.partes();
    // one attempt first, so that fonts and caches are in before the count
    w.sortireversum(0);
    p.Laboravi->click();
    p.Pergisne->click();
    p.Videre->click();
    QApplication::processEvents();
    const long ante = residens();
    for (int k = 1; k <= n; ++k) {
        w.sortireversum(static_cast<std::uint64_t>(k));
        // time-outs log every attempt, marked or not
        w.status().spatiumtemporis = 1;
        while (p.Laboravi->isVisible())
            w.ClepsydraTimer();
        p.Pergisne->click();
    }
    p.Videre->click();
    QApplication::processEvents();
    const long post = residens();
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    std::printf("%d %ld %ld %ld\n", n, ante, post, r.ru_maxrss);
    return 0;
}
