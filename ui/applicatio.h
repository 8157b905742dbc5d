// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's five windows, created in their order: the main window, the
// verse dialog, the clock dialog, the About box and the help window. Only the
// main window is shown; the others wait until they are opened. The main window
// owns the other four, as their parent, and takes them with it when it goes.
#pragma once

#include "Auxilium.h"
#include "Chrono.h"
#include "Metrum1.h"
#include "Metrum2.h"
#include "auctor.h"

struct Applicatio {
    TScandor scandor;
    TScandor2& scandor2 = *new TScandor2(scandor, &scandor);
    THorologium& horologium = *new THorologium(scandor, &scandor);
    TDe& de = *new TDe(&scandor);
    TAuxilia& auxilia = *new TAuxilia(scandor, &scandor);

    Applicatio()
    {
        scandor.ponefenestras({
            [this] { scandor2.aperi(); },
            [this] { horologium.aperi(); },
            [this] { auxilia.aperi(); },
            [this] { de.aperi(); },
        });
    }
};
