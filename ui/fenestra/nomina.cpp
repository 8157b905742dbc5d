// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the main window: its grids read in pairs
// (marks over verse, the student's and the engine's), and every other part by
// a name that says what it is, also while it is empty.
#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include "cancelli/accessus.h"
#include "cancelli/visus.h"
#include "fenestra/Metrum1.h"

void TScandor::nomina()
{
    accessus::coniunge(p_.scansiodiscipuli, p_.hexamdiscipuli, &status_.versuspurgatus);
    accessus::coniunge(p_.scansiomagistri, p_.hexammagistri, nullptr);
    p_.Icones->setAccessibleName(QStringLiteral("Instrumenta"));
    for (QToolButton* b : {p_.Eligere, p_.Alea, p_.Videre, p_.Imprimere, p_.Tempus, p_.sonus, p_.Recita, p_.Auxilium,
         p_.Exire})
        accessus::instrumentum(b);
    accessus::titula(p_.Chrono, "Horologium", true);
    accessus::titula(p_.Numerus, "Nuntius");
    const char* tituli[] = {"Conatus", "Prosodia emendata", "Pedes bene secreti", "Caesura recte posita"};
    for (std::size_t k = 0; k < p_.Status.size(); ++k)
        accessus::titula(p_.Status[k], tituli[k]);
    p_.Status[0]->parentWidget()->setAccessibleName(QStringLiteral("Status"));
    p_.OmnesScansi->setAccessibleName(QStringLiteral("Visus"));
}
