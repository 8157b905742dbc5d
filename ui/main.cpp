// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// scandor: the trainer. It needs a display; without one it says so and ends.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "applicatio.h"
#include "officina.h"

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("scandor: Nulla fenestrarum area adest : sine ea scandere non possumus.\n"
                   "scandor: no display found; start the trainer on a desktop (or under xvfb-run).\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("scandor"));
    QApplication::setDesktopFileName(QStringLiteral("la.scandor.Scandor"));
    Applicatio applicatio;
    applicatio.scandor.show();
    // A printout may still be waiting on a silent printing service.
    return impressio::dimitte(QApplication::exec());
}
