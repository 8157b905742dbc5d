// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historia/summarium.h"

#include <QMap>

#include "numerusromanus.h"

namespace historia {

namespace {

// Narrows to int32 before converting; the shown callers pass days, years and step numbers.
QString romanus(qint64 n) { return QString::fromStdString(numerusromanus(static_cast<std::int32_t>(n))); }

// Counts one attempt into a step: the attempt always adds to conatus, and each of the three parts
// adds one only when that part was right.
void adde(Gradus& g, const Punctum& p)
{
    ++g.conatus;
    g.prosodia += p.prosodia ? 1 : 0;
    g.pedes += p.pedes ? 1 : 0;
    g.caesura += p.caesura ? 1 : 0;
}

} // namespace

// Example: 14 December 2026 with annus false gives romanus(14) followed by " Dec.".
QString dieslatine(QDate d, bool annus)
{
    static const char* const menses[12] = {"Ian.", "Feb.", "Mart.", "Apr.", "Mai.", "Iun.", "Iul.", "Aug.",
        "Sept.", "Oct.", "Nov.", "Dec."};
    if (!d.isValid())
        return {};
    QString s = romanus(d.day()) + QLatin1Char(' ') + QLatin1String(menses[d.month() - 1]);
    if (annus)
        s += QLatin1Char(' ') + romanus(d.year());
    return s;
}

// Truncating percent, with the product taken in 64 bits so it cannot overflow int; 2 right of 3
// gives 66, and no attempts give 0.
int centesimae(int recta, int conatus) { return conatus > 0 ? static_cast<int>(qint64(recta) * 100 / conatus) : 0; }

Summarium summa(const QList<Punctum>& puncta, QList<std::pair<QString, int>> errata)
{
    Summarium s;
    s.conatus = puncta.size();
    // QMap keeps the dates sorted, so the steps below come out oldest day first.
    QMap<QDate, Gradus> perdies;
    for (const Punctum& p : puncta)
        adde(perdies[p.dies], p);
    s.dies = static_cast<int>(perdies.size());
    if (s.dies >= diesminimi) {
        // The year is written only when the days span more than one year.
        const bool anni = perdies.firstKey().year() != perdies.lastKey().year();
        for (auto k = perdies.begin(); k != perdies.end(); ++k) {
            k->titulus = dieslatine(k.key(), anni);
            s.gradus.append(*k);
        }
    } else if (!puncta.isEmpty()) {
        s.magnitudo = 10;
        // (conatus + magnitudo - 1) / magnitudo is the ceiling of the division: 25 attempts in
        // tens make 3 steps. The size grows by tens until the steps fit.
        while ((s.conatus + s.magnitudo - 1) / s.magnitudo > gradusmaximi)
            s.magnitudo *= 10;
        for (qsizetype k = 0; k < puncta.size(); ++k) {
            if (k % s.magnitudo == 0)
                s.gradus.append({romanus(k / s.magnitudo + 1), 0, 0, 0, 0});
            // back() always exists, because k == 0 opened the first step.
            adde(s.gradus.back(), puncta[k]);
        }
    }
    // Only the first errataostensa codes are kept, in the order the caller gave.
    if (errata.size() > errataostensa)
        errata.resize(errataostensa);
    s.errata = std::move(errata);
    return s;
}

Summarium summa(Historia& h) { return summa(h.puncta(), h.frequentiaerratorum()); }

} // namespace historia
