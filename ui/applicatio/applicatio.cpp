// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "applicatio/applicatio.h"
#include "communia/latinitas.h"

#include "historia/historia.h"
#include "historia/praeferentiae.h"

namespace {

// Dialogs are a good part of the start-up's work (fonts, the About box's
// picture, the help text's layout): none is made before it is wanted.
template <typename T, typename F> T& fac(T*& fenestra, F crea)
{
    if (fenestra == nullptr)
        fenestra = crea();
    return *fenestra;
}

} // namespace

Applicatio::Applicatio()
{
    communia::latine();
    QObject::connect(&scandor, &TScandor::rogaversum, &scandor, [this] { scandor2().aperi(); });
    QObject::connect(&scandor, &TScandor::rogahorologium, &scandor, [this] { horologium().aperi(); });
    QObject::connect(&scandor, &TScandor::rogaauxilium, &scandor, [this] { auxilia().aperi(); });
    QObject::connect(&scandor, &TScandor::rogade, &scandor, [this] { de().aperi(); });
}

TScandor2& Applicatio::scandor2() { return fac(scandor2_, [this] { return new TScandor2(scandor, &scandor); }); }

THorologium& Applicatio::horologium()
{
    return fac(horologium_, [this] { return new THorologium(scandor, &scandor); });
}

TDe& Applicatio::de() { return fac(de_, [this] { return new TDe(&scandor); }); }

TAuxilia& Applicatio::auxilia() { return fac(auxilia_, [this] { return new TAuxilia(scandor, &scandor); }); }

void Applicatio::aperimemoriam(const QString& historia, const QString& praeferentiae, bool mox)
{
    scandor.aperimemoriam(historia, praeferentiae, mox);
}

QString Applicatio::locushistoriae() { return historia::Historia::locusdefaltus(); }

QString Applicatio::locuspraeferentiarum() { return optiones::Praeferentiae::locusdefaltus(); }
