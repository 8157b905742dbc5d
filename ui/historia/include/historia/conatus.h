// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// One judged attempt as the history keeps it: when, which verse of which book,
// the student's two lines and the engine's, the twelve verdict flags, the
// seconds it took, how it ended, and why each wrong mark was wrong.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "exercitatio.h"
#include "exercitium.h"

namespace historia {

// How the exercise ended: the student's "Laboravi" or the clock.
enum class Modus : std::uint8_t { laboravi, tempus };

QString nomen(Modus m); // "laboravi", "tempus"

// Why one mark was wrong: the count it belongs to (prosodia, pedes, caesura)
// and the rule that was missed, e.g. positio, ante-vocalem, elisio,
// penthemimeres, metrum.
struct Erratum {
    QString genus;
    QString codex;
    friend bool operator==(const Erratum&, const Erratum&) = default;
};

struct Conatus {
    qint64 id = 0;       // the row's number once stored, 0 before
    QDateTime tempus;    // the moment of judging, local time
    QString liber;       // the book, as its Roman numeral: "VI"
    int numerus = 0;     // the verse's number in the book, 0 for a verse typed in
    QString versus;      // the verse as scanned: the normalised text
    QString notaediscipuli, versusdiscipuli, notaemagistri, versusmagistri;
    std::array<bool, exercitatio::numerusvexillorum> vexilla{}; // in the order of nominavexillorum
    int secundae = 0;    // seconds from the start of the exercise to its judging
    Modus modus = Modus::laboravi;
    QList<Erratum> errata;

    bool vexillum(std::string_view nomen) const;
};

// What the window knows of an attempt beyond the exercise record: the book
// the verse comes from, its number there, why each wrong mark was wrong.
struct Origo {
    QString liber = QStringLiteral("VI");
    int numerus = 0; // the verse's number in the book (numerusinlibro); 0 for a verse typed in
    QList<Erratum> errata;
};

// The attempt just judged: the record's four lines and verdict, the verse as
// it was scanned (the record's normalised verse), the seconds taken, now.
Conatus conatusex(const exercitatio::Exercitium& e, int secundae, Modus modus, Origo origo);

// The verse's number in the book when the verse is the book's line at the
// record's numerusversus, normalised; 0 when the student typed or changed it.
int numerusinlibro(const exercitatio::Exercitium& e, const scansio::Liber& liber, const std::string& versus);

// The attempts as the drill reads them: the book, the verse's number, the
// twelve flags, the reasons of the mistakes, and whether nothing was marked.
exercitatio::Conatus adexercitationem(const Conatus& c);
std::vector<exercitatio::Conatus> adexercitationem(const QList<Conatus>& conatus);

// A moment as ISO 8601 local time with its offset from UTC: 2026-12-16T10:20:30+01:00.
QString tempusiso(const QDateTime& t);

} // namespace historia
