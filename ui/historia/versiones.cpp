// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historia/versiones.h"

#include "exercitium.h"

namespace historia::versiones {

namespace {

// Form 1: the attempts, one row each, the twelve verdict flags as columns
// under their own names.
QStringList formaprima()
{
    // One column per flag name, each limited to 0 or 1 and ending in a comma so that secundae can
    // follow.
    QString vexilla;
    for (const auto nomen : exercitatio::nominavexillorum)
        vexilla += QStringLiteral("  %1 INTEGER NOT NULL CHECK (%1 IN (0, 1)),\n")
                       .arg(QString::fromLatin1(nomen.data(), qsizetype(nomen.size())));
    // Run in order: the version table is created and given its single row with 0 before the
    // attempts' table.
    return {
        QStringLiteral("CREATE TABLE versio (numerus INTEGER NOT NULL)"),
        QStringLiteral("INSERT INTO versio (numerus) VALUES (0)"),
        QStringLiteral("CREATE TABLE conatus (\n"
                       "  id INTEGER PRIMARY KEY,\n"
                       "  tempus TEXT NOT NULL,\n"
                       "  liber TEXT NOT NULL,\n"
                       "  numerus INTEGER NOT NULL,\n"
                       "  versus TEXT NOT NULL,\n"
                       "  notaediscipuli TEXT NOT NULL,\n"
                       "  versusdiscipuli TEXT NOT NULL,\n"
                       "  notaemagistri TEXT NOT NULL,\n"
                       "  versusmagistri TEXT NOT NULL,\n")
            + vexilla
            + QStringLiteral("  secundae INTEGER NOT NULL,\n"
                             "  modus TEXT NOT NULL CHECK (modus IN ('laboravi', 'tempus'))\n"
                             ")"),
    };
}

// Form 2: why each wrong mark was wrong, several rows to an attempt.
QStringList formasecunda()
{
    // Each erratum points at its attempt's id; the index serves lookups of all errata of one
    // attempt.
    return {
        QStringLiteral("CREATE TABLE errata (\n"
                       "  conatus INTEGER NOT NULL REFERENCES conatus (id) ON DELETE CASCADE,\n"
                       "  genus TEXT NOT NULL,\n"
                       "  codex TEXT NOT NULL\n"
                       ")"),
        QStringLiteral("CREATE INDEX errata_conatus ON errata (conatus)"),
    };
}

} // namespace

// Returns the statements of step k; any k other than 1 or 2, including 0 or a negative one, gives
// an empty list.
QStringList gradus(int k)
{
    // Raising versiohodierna without adding a case here stops the build, so no form can lack its
    // step.
    static_assert(versiohodierna == 2, "a new form needs its step here");
    switch (k) {
    case 1: return formaprima();
    case 2: return formasecunda();
    default: return {};
    }
}

} // namespace historia::versiones
