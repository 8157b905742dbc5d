// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A history such as a student leaves after a fortnight or a year of practice,
// for the picture of the progress window and for the figures of its opening:
// a few to a dozen attempts a day, more right as the days go by, and the
// reasons of the wrong marks.
#pragma once

#include <QDateTime>

#include <random>
#include <utility>

#include "historia/historia.h"

namespace exemplum {

// `conatus` attempts over `dies` days from 1 December 2026, written in one
// transaction each day.
inline void scribe(historia::Historia& h, int conatus, int dies)
{
    std::mt19937 alea(6);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const auto ex = [&](std::initializer_list<const char*> codices) {
        return QString::fromLatin1(*(codices.begin() + int(u(alea) * double(codices.size()))));
    };
    QList<historia::Conatus> dies_;
    int dieshodiernus = -1;
    for (int k = 0; k < conatus; ++k) {
        const int d = static_cast<int>(qint64(k) * dies / conatus);
        const double f = double(d + 1) / dies; // how far the student has come
        historia::Conatus c;
        c.tempus = QDateTime(QDate(2026, 12, 1).addDays(d), QTime(17, 0).addSecs(90 * (k % 40)));
        c.liber = QStringLiteral("VI");
        c.numerus = 1 + k % 901;
        c.versus = QStringLiteral("sic fatur lacrimans classique immitit habenas");
        c.secundae = 40 + k % 50;
        const bool prosodia = u(alea) < 0.30 + 0.55 * f;
        const bool pedes = u(alea) < 0.20 + 0.60 * f;
        const bool caesura = u(alea) < 0.45 + 0.45 * f;
        c.vexilla[2] = prosodia;
        c.vexilla[3] = !prosodia;
        c.vexilla[6] = pedes;
        c.vexilla[7] = !pedes;
        c.vexilla[9] = caesura;
        c.vexilla[10] = !caesura;
        c.vexilla[11] = prosodia && pedes && caesura;
        c.vexilla[4] = !prosodia && !pedes && !caesura;
        if (!prosodia)
            for (int n = 0; n < 1 + int(u(alea) * 2); ++n)
                c.errata.append({QStringLiteral("prosodia"),
                    ex({"positio", "positio", "positio", "ante-vocalem", "ante-vocalem", "natura", "diphthongus", "elisio"})});
        if (!pedes)
            c.errata.append({QStringLiteral("pedes"), QStringLiteral("metrum")});
        if (!caesura)
            c.errata.append({QStringLiteral("caesura"), ex({"penthemimeres", "penthemimeres", "hephthemimeres"})});
        if (d != dieshodiernus && !dies_.isEmpty())
            h.inscribe(std::exchange(dies_, {}));
        dieshodiernus = d;
        dies_.append(std::move(c));
    }
    h.inscribe(std::move(dies_));
}

} // namespace exemplum
