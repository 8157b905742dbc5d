// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// "Cur ?" in the main window: after judging, the reasons of every mark on the
// four rows, the student's marks that differ drawn as wrong, and what the
// history keeps of the mistakes.
#include "Metrum1.h"
#include "cancelli.h"
#include "explicatio.h"

using historia::latine;

// What the history keeps of where the attempt came from, and the reasons of
// its mistakes: the marks that differ, and the ones left out among marks of a
// kind the student made (as the rows frame them).
historia::Origo TScandor::origo() const
{
    historia::Origo o;
    o.liber = QString::fromStdString(status_.liber);
    o.numerus = historia::numerusinlibro(status_, liber(), status_.versuspurgatus);
    const auto& x = collatio_.magister;
    for (const auto& b : collatio_.observationes) {
        if (b.status == exercitatio::Status::recta || (b.status == exercitatio::Status::omissa && !notavit(b.signum)))
            continue;
        std::string_view codex = "linea";
        if (b.syllaba >= 0)
            codex = scansio::codex(x.syllabae[static_cast<std::size_t>(b.syllaba)].causa);
        else if (b.elisio >= 0)
            codex = scansio::codex(x.elisiones[static_cast<std::size_t>(b.elisio)].causa);
        else if (b.caesura)
            codex = x.caesura.inventa ? scansio::codex(x.caesura.causa) : "caesura";
        static constexpr const char* genera[] = {"quantitas", "linea", "elisio", "caesura"};
        o.errata.push_back({QString::fromLatin1(genera[static_cast<std::size_t>(b.signum)]),
            QString::fromLatin1(codex.data(), static_cast<qsizetype>(codex.size()))});
    }
    return o;
}

// Whether the student made any mark of this kind: a missing mark counts as a
// mistake only among marks of its kind (whoever placed no bar at all is told
// so by the verdict, not by a frame at every foot).
bool TScandor::notavit(exercitatio::Signum s) const
{
    using exercitatio::Signum;
    switch (s) {
    case Signum::quantitas: return !status_.prosodianulla;
    case Signum::linea: return !status_.scansionulla;
    case Signum::caesura: return !status_.caesuranulla;
    case Signum::elisio: break;
    }
    for (const auto& o : collatio_.observationes)
        if (o.signum == Signum::elisio && o.status != exercitatio::Status::omissa)
            return true;
    return false;
}

void TScandor::explicaiudicium()
{
    const exercitatio::Collatio& c = collatio_;
    const auto n = static_cast<std::int32_t>(status_.versusdiscipuli.size());
    // a missing mark is framed only where notavit() counts it; its reason
    // shows on demand all the same
    using exercitatio::Signum;
    std::vector<QString> notae(static_cast<std::size_t>(n)), versus(static_cast<std::size_t>(n));
    std::vector<Cancelli::Iudicium> inotae(static_cast<std::size_t>(n)), iversus(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) {
        const auto k_ = static_cast<std::size_t>(k);
        // quantities and bars belong to the marks, elisions and the caesura to the verse
        std::vector<exercitatio::Observatio> superiores, inferiores;
        for (const auto& o : c.ad(k))
            (o.signum == Signum::quantitas || o.signum == Signum::linea ? superiores
                                                                                                : inferiores)
                .push_back(o);
        const auto iudica = [&](const std::vector<exercitatio::Observatio>& obs) {
            auto i = Cancelli::Iudicium::nullum;
            for (const auto& o : obs)
                if (o.status == exercitatio::Status::falsa)
                    i = Cancelli::Iudicium::falsum;
                else if (o.status == exercitatio::Status::omissa && i == Cancelli::Iudicium::nullum
                    && notavit(o.signum))
                    i = o.signum == Signum::linea ? Cancelli::Iudicium::lineaomissa : Cancelli::Iudicium::omissum;
            return i;
        };
        inotae[k_] = iudica(superiores);
        iversus[k_] = iudica(inferiores);
        notae[k_] = latine(exercitatio::sententia(superiores));
        versus[k_] = latine(exercitatio::sententia(inferiores));
        // a bar stands in both rows: its reason shows in both
        if (status_.versusdiscipuli[k_] == '|')
            versus[k_] = notae[k_];
    }
    p_.scansiodiscipuli->poneiudicia(std::move(inotae));
    p_.hexamdiscipuli->poneiudicia(std::move(iversus));
    p_.scansiodiscipuli->ponerationes(std::move(notae));
    p_.hexamdiscipuli->ponerationes(std::move(versus));
    // the student's rows are drawn once more, with their wrong marks
    status_.pingenotasdiscipuli = true;
    p_.scansiodiscipuli->pinge(status_.notaediscipuli, status_.pingenotasdiscipuli);
    status_.pingeversumdiscipuli = true;
    p_.hexamdiscipuli->pinge(status_.versusdiscipuli, status_.pingeversumdiscipuli);

    // the engine's rows: everything each column holds, the same in both
    std::vector<QString> magistri(c.magister.columnae.size());
    for (std::size_t k = 0; k < magistri.size(); ++k)
        magistri[k] = latine(scansio::ratio(c.magister, static_cast<std::int32_t>(k)));
    p_.scansiomagistri->ponerationes(magistri);
    p_.hexammagistri->ponerationes(std::move(magistri));
}
