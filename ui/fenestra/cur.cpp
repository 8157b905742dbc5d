// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// "Cur ?" in the main window: after judging, the reasons of every mark on the
// four rows, the student's mistakes framed on theirs, and what the history
// keeps of the mistakes. What counts as a mistake is the exercise's rule
// (errata.h); the window only draws it.
#include "cancelli/cancelli.h"
#include "errata.h"
#include "explicatio.h"
#include "fenestra/Metrum1.h"
#include "historia/conatus.h"

namespace {

Cancelli::Iudicium iudicium(exercitatio::Culpa c)
{
    switch (c) {
    case exercitatio::Culpa::falsa: return Cancelli::Iudicium::falsum;
    case exercitatio::Culpa::omissa: return Cancelli::Iudicium::omissum;
    case exercitatio::Culpa::lineaomissa: return Cancelli::Iudicium::lineaomissa;
    case exercitatio::Culpa::nulla: break;
    }
    return Cancelli::Iudicium::nullum;
}

} // namespace

// What the history keeps of where the attempt came from, and its mistakes,
// the same that the rows frame.
historia::Origo TScandor::origo() const
{
    historia::Origo o;
    o.liber = QString::fromStdString(status_.liber);
    o.numerus = historia::numerusinlibro(status_, liber(), status_.versuspurgatus);
    for (const exercitatio::Erratum& e : exercitatio::errata(collatio_, notata()))
        o.errata.push_back({QString::fromLatin1(e.genus), QString::fromLatin1(e.codex)});
    return o;
}

exercitatio::Notata TScandor::notata() const
{
    return exercitatio::notata(status_.notaediscipuli, status_.versusdiscipuli, collatio_);
}

void TScandor::explicaiudicium(bool explica)
{
    const exercitatio::Collatio& c = collatio_;
    const auto n = explica ? static_cast<std::int32_t>(status_.versusdiscipuli.size()) : 0;
    const exercitatio::Notata notata = this->notata();
    std::vector<QString> notae(status_.versusdiscipuli.size()), versus(status_.versusdiscipuli.size());
    std::vector<Cancelli::Iudicium> inotae(status_.versusdiscipuli.size()), iversus(status_.versusdiscipuli.size());
    for (std::int32_t k = 0; k < n; ++k) {
        const auto k_ = static_cast<std::size_t>(k);
        const auto superior = exercitatio::cella(c, notata, status_.versusdiscipuli, k, exercitatio::Ordo::notae);
        const auto inferior = exercitatio::cella(c, notata, status_.versusdiscipuli, k, exercitatio::Ordo::versus);
        inotae[k_] = iudicium(superior.culpa);
        iversus[k_] = iudicium(inferior.culpa);
        notae[k_] = QString::fromLatin1(superior.ratio);
        versus[k_] = QString::fromLatin1(inferior.ratio);
    }
    p_.scansiodiscipuli->poneiudicia(std::move(inotae));
    p_.hexamdiscipuli->poneiudicia(std::move(iversus));
    p_.scansiodiscipuli->ponerationes(std::move(notae));
    p_.hexamdiscipuli->ponerationes(std::move(versus));
    // the student's rows are drawn once more, with their mistakes
    p_.scansiodiscipuli->pinge(status_.notaediscipuli);
    p_.hexamdiscipuli->pinge(status_.versusdiscipuli);

    // the engine's rows: everything each column holds, the same in both
    std::vector<QString> magistri(c.magister.columnae.size());
    for (std::size_t k = 0; k < magistri.size(); ++k)
        magistri[k] = QString::fromLatin1(scansio::ratio(c.magister, static_cast<std::int32_t>(k)));
    p_.scansiomagistri->ponerationes(magistri);
    p_.hexammagistri->ponerationes(std::move(magistri));
}
