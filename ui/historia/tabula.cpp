// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historia/tabula.h"

namespace historia {

QStringList caput()
{
    QStringList c{QStringLiteral("tempus"), QStringLiteral("liber"), QStringLiteral("numerus"),
        QStringLiteral("versus"), QStringLiteral("notaediscipuli"), QStringLiteral("versusdiscipuli"),
        QStringLiteral("notaemagistri"), QStringLiteral("versusmagistri")};
    for (const auto n : exercitatio::nominavexillorum)
        c << QString::fromLatin1(n.data(), qsizetype(n.size()));
    c << QStringLiteral("secundae") << QStringLiteral("modus") << QStringLiteral("errata");
    return c;
}

QString campus(const QString& s)
{
    // a blank at either end is quoted too: some spreadsheets trim it otherwise,
    // and the student's mark line begins with blanks
    const bool citandum = s.contains(QLatin1Char(',')) || s.contains(QLatin1Char('"'))
        || s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')) || s.startsWith(QLatin1Char(' '))
        || s.endsWith(QLatin1Char(' '));
    if (!citandum)
        return s;
    QString r = s;
    r.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

QByteArray tabula(const QList<Conatus>& conatus)
{
    const auto ordo = [](const QStringList& campi) {
        QStringList c;
        for (const QString& s : campi)
            c << campus(s);
        return c.join(QLatin1Char(',')).toUtf8() + "\r\n";
    };
    QByteArray r = ordo(caput());
    for (const Conatus& k : conatus) {
        QStringList c{tempusiso(k.tempus), k.liber, QString::number(k.numerus), k.versus, k.notaediscipuli,
            k.versusdiscipuli, k.notaemagistri, k.versusmagistri};
        for (const bool v : k.vexilla)
            c << QString::number(v ? 1 : 0);
        QStringList errata;
        for (const Erratum& e : k.errata)
            errata << e.genus + QLatin1Char(':') + e.codex;
        c << QString::number(k.secundae) << nomen(k.modus) << errata.join(QLatin1Char(' '));
        r += ordo(c);
    }
    return r;
}

} // namespace historia
