// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A main window for the tests: it owns a real exercise record and notes, in
// order, what the secondary windows ask of it.
#pragma once

#include "dialogi/dominus.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class DominusFictus : public Dominus {
public:
    exercitatio::Exercitium exercitium;
    QStringList acta;      // "anteponere", "incipe <numerusversus>", "sona <clip>", ...
    bool activa = false;   // the countdown runs
    bool notatio = false;  // an exercise is being marked

    exercitatio::Exercitium& status() override { return exercitium; }
    const scansio::Liber& liber() const override { return libellus ? *libellus : scansio::liber(numeruslibri); }

    int numeruslibri = scansio::liberinitialis; // the book chosen
    std::optional<scansio::Liber> libellus;   // or a teacher's text

    // As the main window does: the record starts the attempt, and the clock
    // runs if the student wants one.
    void incipeexercitium() override
    {
        acta << QStringLiteral("incipe %1").arg(exercitium.numerusversus);
        exercitium.incipe();
        notatio = true;
        activa = exercitium.horologiumvolo;
    }
    bool sona(exercitatio::Clip clip) override
    {
        const std::string_view n = exercitatio::nomen(clip);
        acta << QStringLiteral("sona ") + QString::fromLatin1(n.data(), qsizetype(n.size()));
        return audietur;
    }
    bool audietur = true; // whether a sound server would play it
    void ponehorologium(bool volo) override
    {
        acta << (volo ? QStringLiteral("horologium volo") : QStringLiteral("horologium nolo"));
    }
    bool clepsydraactiva() const override { return activa; }
    void clepsydra(bool a) override
    {
        acta << (a ? QStringLiteral("clepsydra currit") : QStringLiteral("clepsydra stat"));
        activa = a;
    }
    bool notans() const override { return notatio; }
    void anteponere() override { acta << QStringLiteral("anteponere"); }

    // "Laboravi": the attempt is judged and the countdown stops.
    void iudica()
    {
        notatio = false;
        activa = false;
    }

};
