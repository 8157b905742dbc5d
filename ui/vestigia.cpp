// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vestigia.h"

#include "acta.h"
#include "impressio.h"
#include "officina.h"

namespace {

// Niger, and any value outside the three cases, prints black.
QColor colorlineae(exercitatio::Color c)
{
    switch (c) {
    case exercitatio::Color::caeruleus: return QColor(0, 0, 255);
    case exercitatio::Color::ruber: return QColor(255, 0, 0);
    case exercitatio::Color::niger: break;
    }
    return QColor(0, 0, 0);
}

} // namespace

void imprimevestigia(exercitatio::Acta& acta, std::int32_t conatus, QWidget* parent)
{
    // An empty log gets no summary and sends no job.
    if (acta.vacua())
        return;
    // The summary goes into the log before the copy below, so it is printed too.
    acta.adscribesummam(conatus);
    // The printing thread gets the lines as they stand now, in copies of its own.
    QList<impressio::Linea> lineae;
    for (const auto& l : exercitatio::lineaeimprimendae(acta))
        lineae.push_back({QByteArray(l.textus.data(), static_cast<qsizetype>(l.textus.size())), colorlineae(l.color)});
    const QString titulus = QStringLiteral("Vestigia");
    impressio::mitte(parent, {titulus, QStringLiteral("vestigia"), titulus,
                              [lineae = std::move(lineae)](QPrinter& typographus, QString* error) {
                                  return impressio::imprimevestigia(typographus, lineae, error);
                              }});
}
