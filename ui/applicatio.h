// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's five windows: the main window, the verse dialog, the clock
// dialog, the About box and the help window. Only the main window is shown at
// start; each of the others is made the first time it is opened (or asked
// for), hidden until then, and kept for the rest of the run, so that it keeps
// what was set in it. The main window owns the other four, as their parent,
// and takes them with it when it goes.
#pragma once

#include "Auxilium.h"
#include "Chrono.h"
#include "Metrum1.h"
#include "Metrum2.h"
#include "auctor.h"
#include "memoria.h"

class Applicatio {
public:
    TScandor scandor;

    Applicatio()
    {
        scandor.ponefenestras({
            [this] { scandor2().aperi(); },
            [this] { horologium().aperi(); },
            [this] { auxilia().aperi(); },
            [this] { de().aperi(); },
        });
    }

    TScandor2& scandor2() { return fac(scandor2_, [this] { return new TScandor2(scandor, &scandor); }); }
    THorologium& horologium() { return fac(horologium_, [this] { return new THorologium(scandor, &scandor); }); }
    TDe& de() { return fac(de_, [this] { return new TDe(&scandor); }); }
    TAuxilia& auxilia() { return fac(auxilia_, [this] { return new TAuxilia(scandor, &scandor); }); }

    // Opens the student's history and settings at their places (the program
    // does so at start-up; the tests, which build the windows by the dozen,
    // only when they say where). The clock dialog, made later, shows the
    // remembered clock as it left it.
    // With `mox`, as the program starts: the history once the window is painted.
    void aperimemoriam(const QString& historia = historia::Historia::locusdefaltus(),
        const QString& praeferentiae = historia::Praeferentiae::locusdefaltus(), bool mox = false)
    {
        scandor.memoria().aperi(historia, praeferentiae, mox);
        scandor.eligelibrum(scandor.memoria().praeferentiae()->liber());
        if (scandor.memoria().praeferentiae()->doctior())
            scandor.partes().Doctior1->trigger();
    }

private:
    // Dialogs are a good part of the start-up's work (fonts, the About box's
    // picture, the help text's layout): none is made before it is wanted.
    template <typename T, typename F> static T& fac(T*& fenestra, F crea)
    {
        if (fenestra == nullptr)
            fenestra = crea();
        return *fenestra;
    }

    TScandor2* scandor2_ = nullptr;
    THorologium* horologium_ = nullptr;
    TDe* de_ = nullptr;
    TAuxilia* auxilia_ = nullptr;
};
