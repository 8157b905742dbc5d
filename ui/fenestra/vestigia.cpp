// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vestigia.h"

#include <QDate>
#include <QDir>
#include <QStandardPaths>

#include "acta.h"
#include "communia/latinitas.h"
#include "communia/nuntius.h"
#include "impressio/impressio.h"
#include "impressio/officina.h"

namespace {

// Maps the engine's line colour to a printing colour: blue and red get their pure RGB values, and
// black, like any value not listed in the switch, falls through to pure black.
QColor colorlineae(exercitatio::Color c)
{
    switch (c) {
    case exercitatio::Color::caeruleus: return QColor(0, 0, 255);
    case exercitatio::Color::ruber: return QColor(255, 0, 0);
    case exercitatio::Color::niger: break;
    }
    return QColor(0, 0, 0);
}

// Converts each line that exercitatio::lineaeimprimendae yields, in its order, into a byte array
// holding a copy of its text plus its printing colour, the form impressio draws.
QList<impressio::Linea> lineae(const exercitatio::Acta& acta)
{
    QList<impressio::Linea> r;
    for (const auto& l : exercitatio::lineaeimprimendae(acta))
        r.push_back({QByteArray(l.textus.data(), static_cast<qsizetype>(l.textus.size())), colorlineae(l.color)});
    return r;
}

} // namespace

namespace vestigia {

void imprime(exercitatio::Acta& acta, std::int32_t conatus, QWidget* parent, std::function<void()> inplicam)
{
    // An empty log is neither printed nor given a summary, and no message is shown.
    if (acta.vacua())
        return;
    // The summary is written into the caller's log itself, before the lines are taken, so the
    // printout ends with it.
    acta.adscribesummam(conatus);
    // The printing thread gets the lines as they stand now, in copies of its own.
    const QString titulus = QStringLiteral("Vestigia");
    // The fifth and sixth fields pair a label with the callback: with no inplicam the label is an
    // empty string.
    impressio::mitte(parent, {titulus, QStringLiteral("vestigia"), titulus,
                                 [lineae = lineae(acta)](QPrinter& typographus, QString* error) {
                                     return impressio::imprimevestigia(typographus, lineae, error);
                                 },
                                 inplicam ? QStringLiteral("In plicam PDF ...") : QString(), std::move(inplicam)});
}

bool scribe(const QString& via, const exercitatio::Acta& acta, std::int32_t conatus, bool claude,
    QString* error)
{
    // An empty log writes no file and fails with a message, which serva then shows.
    if (acta.vacua()) {
        if (error)
            *error = QStringLiteral("Nulla vestigia sunt : nihil est quod servem.");
        return false;
    }
    // Without claude the pages carry the log's lines exactly as they stand.
    if (!claude)
        return impressio::scribevestigia(via, lineae(acta), error);
    exercitatio::Acta exemplar = acta; // the summary goes on the pages, not into the log
    exemplar.adscribesummam(conatus);
    return impressio::scribevestigia(via, lineae(exemplar), error);
}

void serva(const exercitatio::Acta& acta, std::int32_t conatus, bool claude, QWidget* parent)
{
    const QString nomen = QStringLiteral("vestigia-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate));
    const QString via = communia::quaereplicam(parent, QStringLiteral("Vestigia in plicam PDF"),
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(nomen),
        QStringLiteral("PDF (*.pdf)"), true);
    // An empty path ends the call with no file and no message.
    if (via.isEmpty())
        return;
    QString error;
    if (!scribe(via, acta, conatus, claude, &error))
        communia::nuntiaerrorem(parent, QStringLiteral("Vestigia in plicam PDF"), error);
}

} // namespace vestigia
