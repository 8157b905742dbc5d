// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historia/conatus.h"

#include <algorithm>
#include <cstdlib>

#include "registrum.h"

namespace historia {

// The mode's stored name comes from exercitatio::modus, which is passed true only for
// Modus::tempus. The reader in historia.cpp turns any other stored name back into Modus::laboravi.
QString nomen(Modus m) { return QString::fromLatin1(exercitatio::modus(m == Modus::tempus)); }

// The position of the name in nominavexillorum is the index into vexilla. A name not in the list
// gives false rather than failing.
bool Conatus::vexillum(std::string_view nomen) const
{
    const auto& n = exercitatio::nominavexillorum;
    const auto k = std::find(n.begin(), n.end(), nomen);
    return k != n.end() && vexilla[static_cast<std::size_t>(k - n.begin())];
}

// Local time with an explicit offset, for example an offset of 19800 seconds gives 330 minutes and
// the suffix "+05:30". An offset of -3600 gives "-01:00", and zero gives "+00:00".
QString tempusiso(const QDateTime& t)
{
    const QDateTime l = t.toLocalTime();
    const int s = l.offsetFromUtc();
    const int minuta = std::abs(s) / 60;
    return l.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + QLatin1Char(s < 0 ? '-' : '+')
        + QStringLiteral("%1:%2").arg(minuta / 60, 2, 10, QLatin1Char('0')).arg(minuta % 60, 2, 10, QLatin1Char('0'));
}

int numerusinlibro(const exercitatio::Exercitium& e, const scansio::Liber& liber, const std::string& versus)
{
    return exercitatio::numerusinlibro(e, liber, versus);
}

// Stamps the attempt with the current time. The error list is moved out of origo, which is taken
// by value, so the caller's copy is not changed.
Conatus conatusex(const exercitatio::Exercitium& e, int secundae, Modus modus, Origo origo)
{
    Conatus c;
    c.tempus = QDateTime::currentDateTime();
    c.liber = origo.liber;
    c.numerus = origo.numerus;
    c.versus = QString::fromLatin1(e.versuspurgatus);
    c.notaediscipuli = QString::fromLatin1(e.notaediscipuli);
    c.versusdiscipuli = QString::fromLatin1(e.versusdiscipuli);
    c.notaemagistri = QString::fromLatin1(e.notaemagistri);
    c.versusmagistri = QString::fromLatin1(e.versusmagistri);
    c.vexilla = e.vexilla();
    c.secundae = secundae;
    c.modus = modus;
    c.errata = std::move(origo.errata);
    return c;
}

// Keeps only what the engine reads: book, number, flags and errors. vacuus is derived from the
// "nihilactum" flag rather than stored separately.
exercitatio::Conatus adexercitationem(const Conatus& c)
{
    exercitatio::Conatus r;
    r.liber = c.liber.toStdString();
    r.numerus = c.numerus;
    r.vexilla = c.vexilla;
    r.vacuus = c.vexillum("nihilactum");
    r.errata.reserve(static_cast<std::size_t>(c.errata.size()));
    for (const Erratum& e : c.errata)
        r.errata.emplace_back(e.genus.toStdString(), e.codex.toStdString());
    return r;
}

std::vector<exercitatio::Conatus> adexercitationem(const QList<Conatus>& conatus)
{
    std::vector<exercitatio::Conatus> r;
    r.reserve(static_cast<std::size_t>(conatus.size()));
    for (const Conatus& c : conatus)
        r.push_back(adexercitationem(c));
    return r;
}

} // namespace historia
