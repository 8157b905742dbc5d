// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's five windows: the main window, the verse dialog, the clock
// dialog, the About box and the help window. Only the main window is shown at
// start; each of the others is made the first time it is opened (or asked
// for), hidden until then, and kept for the rest of the run, so that it keeps
// what was set in it. The main window asks for them by its signals, which
// this object connects; it owns the other four, as their parent, and takes
// them with it when it goes.
#pragma once

#include <QString>

#include "dialogi/Auxilium.h"
#include "dialogi/Chrono.h"
#include "dialogi/Metrum2.h"
#include "dialogi/auctor.h"
#include "fenestra/Metrum1.h"

class Applicatio {
public:
    TScandor scandor;

    Applicatio();
    Applicatio(const Applicatio&) = delete;
    Applicatio& operator=(const Applicatio&) = delete;

    TScandor2& scandor2();
    THorologium& horologium();
    TDe& de();
    TAuxilia& auxilia();

    // Opens the student's history and settings at their places (the program
    // does so at start-up; the tests, which build the windows by the dozen,
    // only when they say where) and applies the settings. The clock dialog,
    // made later, shows the remembered clock as it left it.
    // With `mox`, as the program starts: the history once the window is painted.
    void aperimemoriam(const QString& historia = locushistoriae(), const QString& praeferentiae = locuspraeferentiarum(),
        bool mox = false);

    // Where the history and the settings live: the user's data and settings folders.
    static QString locushistoriae();
    static QString locuspraeferentiarum();

private:
    TScandor2* scandor2_ = nullptr;
    THorologium* horologium_ = nullptr;
    TDe* de_ = nullptr;
    TAuxilia* auxilia_ = nullptr;
};
