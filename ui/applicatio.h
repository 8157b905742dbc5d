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
#include "memoria.h"
#include "rotula.h"

#include <QRadioButton>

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

    // Opens the student's history and settings at their places (the program
    // does so at start-up; the tests, which build the windows by the dozen,
    // only when they say where) and shows the remembered clock in its dialog
    // as the dialog itself would have left it.
    void aperimemoriam(const QString& historia = historia::Historia::locusdefaltus(),
        const QString& praeferentiae = historia::Praeferentiae::locusdefaltus())
    {
        scandor.memoria().aperi(historia, praeferentiae);
        const auto& s = scandor.status();
        (s.horologiumvolo ? horologium.volo : horologium.nolo)->setChecked(true);
        // without a clock the spinners wait at the ninety seconds of a fresh start
        const int spatium = s.horologiumvolo ? s.spatiumtemporis : 90;
        horologium.UpDown2->setValue(spatium > 100 ? 100 : 0);
        horologium.UpDown1->setValue(spatium > 100 ? spatium - 100 : spatium);
        horologium.UpDown1->ostende();
        horologium.UpDown2->ostende();
    }
};
