// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The table is the exercise's (tabula.h), the same the page exports; here
// the window's stored attempts become its rows.
#include "historia/tabula.h"

#include "tabula.h"

namespace historia {

QStringList caput()
{
    QStringList c;
    for (const std::string& n : exercitatio::tabula::nomina())
        c << QString::fromStdString(n);
    return c;
}

QString campus(const QString& s) { return QString::fromUtf8(exercitatio::tabula::campus(s.toUtf8().toStdString())); }

QByteArray tabula(const QList<Conatus>& conatus)
{
    std::string r = exercitatio::tabula::caput();
    for (const Conatus& k : conatus) {
        exercitatio::Registrum x;
        x.tempus = tempusiso(k.tempus).toStdString();
        x.liber = k.liber.toStdString();
        x.numerus = k.numerus;
        // the lines are the record's Latin-1, as they were stored
        x.versus = k.versus.toLatin1().toStdString();
        x.notaediscipuli = k.notaediscipuli.toLatin1().toStdString();
        x.versusdiscipuli = k.versusdiscipuli.toLatin1().toStdString();
        x.notaemagistri = k.notaemagistri.toLatin1().toStdString();
        x.versusmagistri = k.versusmagistri.toLatin1().toStdString();
        x.vexilla = k.vexilla;
        x.secundae = k.secundae;
        x.tempusexactum = k.modus == Modus::tempus;
        for (const Erratum& e : k.errata)
            x.errata.emplace_back(e.genus.toStdString(), e.codex.toStdString());
        r += exercitatio::tabula::ordo(x);
    }
    return QByteArray::fromStdString(r);
}

} // namespace historia
