// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vestigia.h"

#include <QPrinter>

#include "acta.h"
#include "impressio.h"

namespace {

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
    if (acta.vacua())
        return;
    acta.adscribesummam(conatus);
    QList<impressio::Linea> lineae;
    for (const auto& l : exercitatio::lineaeimprimendae(acta))
        lineae.push_back({QByteArray(l.textus.data(), static_cast<qsizetype>(l.textus.size())), colorlineae(l.color)});
    const QString titulus = QStringLiteral("Vestigia");
    auto typographus = impressio::typographus(titulus);
    // Without a printer a bare one is handed over, and the printing says so in Latin.
    if (!typographus)
        typographus = std::make_unique<QPrinter>();
    QString error;
    if (!impressio::imprimevestigia(*typographus, lineae, &error))
        impressio::nuntiaerrorem(parent, titulus, error);
}
