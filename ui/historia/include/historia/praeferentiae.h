// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The student's settings, remembered from one run to the next in
// $XDG_CONFIG_HOME/scandor/scandor.conf (~/.config when unset). Each setting
// has a name and the value of a first start; a new one (the book and its
// work, the lexicon first) is a new row of the table in praeferentiae.cpp. The main
// window applies them and saves them (ui/fenestra/optiones.cpp).
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

#include "opera.h"

class QSettings;

namespace optiones {

struct Optio {
    QString nomen;
    QVariant primum;                              // the value of a first start, and its type
    std::function<bool(const QVariant&)> valida;  // a stored value that fails this is ignored
};

// The settings this program knows: horologium, spatium, sonus, liber, doctior,
// opus, brevis, tympanum, gradus.
const QList<Optio>& omnes();

// Whether a limit is one the clock dialog can set: 10 to 90 seconds, or 110 to 190.
bool spatiumvalidum(int secundae);

class Praeferentiae {
public:
    static QString locusdefaltus();
    explicit Praeferentiae(const QString& via = locusdefaltus());
    ~Praeferentiae();

    // The stored value in the type of its first-start value; that value when
    // nothing, or nothing usable, is stored. Invalid for a name not in omnes().
    QVariant lege(const QString& nomen) const;
    // Stores a value and writes the file at once.
    // False when the file could not be written (its folder cannot be made or
    // written, the disk is full): the value then lasts only this run.
    bool scribe(const QString& nomen, const QVariant& valor);

    bool horologium() const { return lege(QStringLiteral("horologium")).toBool(); }
    int spatium() const { return lege(QStringLiteral("spatium")).toInt(); }
    bool sonus() const { return lege(QStringLiteral("sonus")).toBool(); }
    bool doctior() const { return lege(QStringLiteral("doctior")).toBool(); }
    int gradus() const { return lege(QStringLiteral("gradus")).toInt(); }
    int brevis() const { return lege(QStringLiteral("brevis")).toInt(); }
    bool tympanum() const { return lege(QStringLiteral("tympanum")).toBool(); }
    // The book chosen last and its work: the book of a first start when the
    // work has no book of that number.
    struct Locus {
        scansio::Opus opus;
        int liber;
    };
    Locus locus() const;
    int liber() const { return locus().liber; }

    QString via() const;

private:
    std::unique_ptr<QSettings> s_;
};

} // namespace optiones
