// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// "Cur ?" in the main window: after judging, the reasons of every mark on the
// four rows, the student's marks that differ drawn as wrong, and what the
// history keeps of the mistakes.
#include "cancelli/cancelli.h"
#include "explicatio.h"
#include "fenestra/Metrum1.h"
#include "historia/conatus.h"

namespace {

// A finding that counts as a mistake: a mark that differs, or one left out
// among marks of a kind the student made at all (whoever placed no bar is
// told so by the verdict, not by a frame at every foot).
bool erratum(const exercitatio::Observatio& o, const std::array<bool, 4>& notata)
{
    return o.status == exercitatio::Status::falsa
        || (o.status == exercitatio::Status::omissa && notata[static_cast<std::size_t>(o.signum)]);
}

} // namespace

// What the history keeps of where the attempt came from, and the reasons of
// its mistakes, the same that the rows frame.
historia::Origo TScandor::origo() const
{
    historia::Origo o;
    o.liber = QString::fromStdString(status_.liber);
    o.numerus = historia::numerusinlibro(status_, liber(), status_.versuspurgatus);
    const auto& x = collatio_.magister;
    const auto notata = this->notata();
    for (const auto& b : collatio_.observationes) {
        if (!erratum(b, notata))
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

// Which kinds of mark (quantity, bar, elision, caesura) the student made at all.
std::array<bool, 4> TScandor::notata() const
{
    bool elisit = false;
    for (const auto& o : collatio_.observationes)
        elisit = elisit || (o.signum == exercitatio::Signum::elisio && o.status != exercitatio::Status::omissa);
    return {!status_.prosodianulla, !status_.scansionulla, elisit, !status_.caesuranulla};
}

void TScandor::explicaiudicium()
{
    const exercitatio::Collatio& c = collatio_;
    const auto n = static_cast<std::int32_t>(status_.versusdiscipuli.size());
    // a missing mark is framed only where it counts as a mistake; its reason
    // shows on demand all the same
    using exercitatio::Signum;
    const auto notata = this->notata();
    std::vector<QString> notae(static_cast<std::size_t>(n)), versus(static_cast<std::size_t>(n));
    std::vector<Cancelli::Iudicium> inotae(static_cast<std::size_t>(n)), iversus(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k) {
        const auto k_ = static_cast<std::size_t>(k);
        // quantities and bars belong to the marks, elisions and the caesura to the verse
        std::vector<exercitatio::Observatio> superiores, inferiores;
        for (const auto& o : c.ad(k))
            (o.signum == Signum::quantitas || o.signum == Signum::linea ? superiores : inferiores).push_back(o);
        const auto iudica = [&](const std::vector<exercitatio::Observatio>& obs) {
            auto i = Cancelli::Iudicium::nullum;
            for (const auto& o : obs)
                if (o.status == exercitatio::Status::falsa)
                    i = Cancelli::Iudicium::falsum;
                else if (i == Cancelli::Iudicium::nullum && erratum(o, notata))
                    i = o.signum == Signum::linea ? Cancelli::Iudicium::lineaomissa : Cancelli::Iudicium::omissum;
            return i;
        };
        inotae[k_] = iudica(superiores);
        iversus[k_] = iudica(inferiores);
        notae[k_] = QString::fromLatin1(exercitatio::sententia(superiores));
        versus[k_] = QString::fromLatin1(exercitatio::sententia(inferiores));
        // a bar stands in both rows: its reason shows in both
        if (status_.versusdiscipuli[k_] == '|')
            versus[k_] = notae[k_];
    }
    p_.scansiodiscipuli->poneiudicia(std::move(inotae));
    p_.hexamdiscipuli->poneiudicia(std::move(iversus));
    p_.scansiodiscipuli->ponerationes(std::move(notae));
    p_.hexamdiscipuli->ponerationes(std::move(versus));
    // the student's rows are drawn once more, with their wrong marks
    p_.scansiodiscipuli->pinge(status_.notaediscipuli);
    p_.hexamdiscipuli->pinge(status_.versusdiscipuli);

    // the engine's rows: everything each column holds, the same in both
    std::vector<QString> magistri(c.magister.columnae.size());
    for (std::size_t k = 0; k < magistri.size(); ++k)
        magistri[k] = QString::fromLatin1(scansio::ratio(c.magister, static_cast<std::int32_t>(k)));
    p_.scansiomagistri->ponerationes(magistri);
    p_.hexammagistri->ponerationes(std::move(magistri));
}
