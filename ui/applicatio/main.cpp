// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// scandor: the trainer. It needs a display; without one it says so and ends.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "applicatio/applicatio.h"
#include "impressio/officina.h"
#include "platea/platea.h"

int main(int argc, char** argv)
{
    // a platform named on the command line is the user's own choice
    bool electa = false;
    for (int i = 1; i < argc; ++i)
        electa = electa || std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0;
    const std::string p = electa ? std::string() : platea::elige(platea::ambitus(), platea::facultates());
    if (!electa && p.empty()) {
        std::fputs("scandor: Nulla fenestrarum area adest : sine ea scandere non possumus.\n"
                   "scandor: no display found; start the trainer on a desktop (or under xvfb-run).\n",
            stderr);
        return 1;
    }
    if (!electa)
        setenv("QT_QPA_PLATFORM", p.c_str(), 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("scandor"));
    QApplication::setDesktopFileName(QStringLiteral("la.scandor.Scandor"));
    Applicatio applicatio;
    applicatio.aperimemoriam(Applicatio::locushistoriae(), Applicatio::locuspraeferentiarum(), true);
    applicatio.scandor.show();
    // A printout may still be waiting on a silent printing service.
    return impressio::dimitte(QApplication::exec());
}
