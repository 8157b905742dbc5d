// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress window draws, reckoned from the history: for each day
// (or, while the days are few, for each run of ten attempts) how many
// attempts there were and how many were right in prosody, feet and caesura;
// and the rules missed most often.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

#include "historia/historia.h"

namespace historia {

// Five days make a line worth reading day by day; before that the attempts
// are taken ten at a time, or a hundred (a thousand ...) at a time when tens
// would make more than a hundred points.
inline constexpr int diesminimi = 5;
inline constexpr int gradusmaximi = 100;
// The bar chart shows the rules missed most often, at most this many.
inline constexpr int errataostensa = 8;

struct Gradus {
    QString titulus; // a day ("XVI Dec.") or the run's number ("III")
    int conatus = 0;
    int prosodia = 0, pedes = 0, caesura = 0; // attempts right on each count
};

struct Summarium {
    qint64 conatus = 0;
    int dies = 0;      // the days on which the student practised
    int magnitudo = 0; // attempts to a point; 0 when a point is a day
    QList<Gradus> gradus;
    QList<std::pair<QString, int>> errata;
};

Summarium summa(const QList<Punctum>& puncta, QList<std::pair<QString, int>> errata);
Summarium summa(Historia& h);

// A day as the Romans numbered and we name months: "XVI Dec. MMXXVI", or
// without the year "XVI Dec.".
QString dieslatine(QDate d, bool annus = true);

// The share right, in hundredths, rounded down: 2 of 3 give 66.
int centesimae(int recta, int conatus);

} // namespace historia
