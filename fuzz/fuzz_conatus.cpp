// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a verse and a run of mouse clicks, by the rules or read
// lexicon first, a hexameter or a pentameter (a line of any book of the
// three works, in its metre): the student's lines keep
// their invariants, the verdict has one flag of each group, the log takes the
// attempt, and the comparison with the engine accounts for every mark.
#include <algorithm>
#include <cstdint>
#include <string>

#include "acta.h"
#include "cave.h"
#include "collatio.h"
#include "commentor.h"
#include "discipulus.h"
#include "exercitium.h"
#include "horologium.h"
#include "iudicium.h"
#include "liber.h"
#include "notae.h"


namespace {

using exercitatio::Signum;
using exercitatio::Status;

// Every mark the student made has one finding of its own, at its column; and
// where no finding of a count is wrong, the verdict of that count is right.
void collatioconstat(const exercitatio::Exercitium& e, const exercitatio::Collatio& c)
{
    const std::string& V = e.versusdiscipuli;
    const std::string& N = e.notaediscipuli;
    const std::string& S = e.versuspurgatus;
    cave(c.loci.size() == N.size() && c.columnae.size() == S.size());
    std::int32_t prior = -1;
    for (const auto& o : c.observationes) {
        cave(o.columna >= prior && static_cast<std::size_t>(o.columna) < N.size());
        prior = o.columna;
        cave(!o.ratio.empty());
    }
    const auto quot = [&](std::size_t k, Signum g) {
        const auto ad = c.ad(static_cast<std::int32_t>(k));
        return std::count_if(ad.begin(), ad.end(),
            [g](const auto& o) { return o.signum == g && o.status != Status::omissa; });
    };
    long notae = 0;
    for (std::size_t k = 0; k < N.size(); ++k) {
        const std::int32_t p = c.loci[k];
        if (p >= 0)
            cave(c.columnae[static_cast<std::size_t>(p)] == static_cast<std::int32_t>(k));
        if (N[k] == '|') {
            cave(p < 0 && quot(k, Signum::linea) == 1);
            ++notae;
        } else if ((N[k] == 'U' || N[k] == '_') && p >= 0) {
            cave(quot(k, Signum::quantitas) == 1);
            ++notae;
        } else if (N[k] == '/' && p >= 0) {
            cave(quot(k, Signum::caesura) == 1);
            ++notae;
        }
        if (p >= 0 && S[static_cast<std::size_t>(p)] != ' ' && V[k] != S[static_cast<std::size_t>(p)]
            && (V[k] == ' ' || V[k] == '/')) {
            cave(quot(k, Signum::elisio) == 1);
            ++notae;
        }
    }
    const auto factae = std::count_if(c.observationes.begin(), c.observationes.end(),
        [](const auto& o) { return o.status != Status::omissa; });
    cave(factae == notae);

    // the verdict, on a verse of plain letters short enough for its sequences
    if (e.nihilactum || S.size() > 50 || S.find_first_not_of("abcdefghijklmnopqrstuvwxyz ") != std::string::npos)
        return;
    const auto errata = [&](Signum a, Signum b) {
        return std::any_of(c.observationes.begin(), c.observationes.end(),
            [&](const auto& o) { return o.status != Status::recta && (o.signum == a || o.signum == b); });
    };
    if (!errata(Signum::quantitas, Signum::elisio))
        cave(e.prosodiabona);
    if (c.nihilerratum())
        cave(e.scansiobona);
    if (!errata(Signum::caesura, Signum::elisio))
        cave(!e.caesuramala);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // first byte: how many bytes of verse text follow (0: a verse of a book,
    // chosen by the next three bytes: the verse, with a flag saying whether
    // the student first copies the engine's scansion, so that the clicks after
    // it are a few slips; then the book)
    const std::size_t longitudo = std::min<std::size_t>(data[0], size - 1);
    std::size_t k = 1;
    exercitatio::Exercitium e;
    e.doctior = (size >> 1) & 1; // "Machina doctior" for half the inputs
    bool copia = false;
    if (longitudo == 0) {
        if (size < 4)
            return 0;
        // the fourth byte: the book, counted over the works in order (0 to 11 the Aeneid's)
        int libri = 0;
        for (const auto& d : scansio::descriptiones)
            libri += d.libri;
        int liber = data[3] % libri;
        scansio::Opus opus = scansio::Opus::aeneis;
        for (const auto& d : scansio::descriptiones) {
            if (liber < d.libri) {
                opus = d.opus;
                break;
            }
            liber -= d.libri;
        }
        const auto& l = scansio::liber(opus, liber + 1);
        const int index = ((data[1] >> 1) << 8 | data[2]) % l.numerus();
        copia = data[1] & 1;
        k = 4;
        if (!e.elige(l.versus(index), l.metrum(index)))
            return 0;
    } else {
        const auto metrum = (size >> 2) & 1 ? scansio::Metrum::pentametrum : scansio::Metrum::hexametrum;
        if (!e.elige(std::string(reinterpret_cast<const char*>(data + 1), longitudo), metrum))
            return 0;
        k = 1 + longitudo;
    }
    e.incipe();
    if (copia)
        probatio::imitare(e); // where the student's rules cannot copy a mark, it stops there
    // then pairs of bytes: the operation and the column (a little past either end, too)
    for (; k + 1 < size; k += 2) {
        const int n = static_cast<int>(e.versusdiscipuli.size());
        const int p = data[k + 1] % (n + 3);
        switch (data[k] % 5) {
        case 0: exercitatio::notaquantitatem(e, p); break;
        case 1: exercitatio::notapedem(e, p); break;
        case 2: exercitatio::notaelisionem(e, p); break;
        case 3: exercitatio::notacaesuram(e, p); break;
        default: exercitatio::clepsydratimer(e); break;
        }
        cave(e.notaediscipuli.size() == e.versusdiscipuli.size());
        cave(e.versusservatus.size() == e.versusdiscipuli.size());
        // bars are counted in the mark line: a "|" typed into the verse is a letter there
        const auto bars = std::count(e.notaediscipuli.begin(), e.notaediscipuli.end(), '|');
        cave(bars == e.lineaepedum && bars <= 6);
    }
    exercitatio::Acta acta;
    const auto c = (size % 2) ? exercitatio::laboravi(e, acta) : exercitatio::tempusexactum(e, acta);
    if (!e.nihilactum) {
        cave(e.prosodianulla + e.prosodiabona + e.prosodiamala == 1);
        cave(e.scansionulla + e.scansiobona + e.scansiomala == 1);
        cave(e.caesuranulla + e.caesurabona + e.caesuramala == 1);
    }
    collatioconstat(e, exercitatio::confer(e));
    cave(acta.versusscansi().size() == (c.inscribe ? 4u : 0u));
    if (c.inscribe)
        cave(acta.versusscansi()[2].size() >= e.notaemagistri.size());
    acta.adscribesummam(e.conatus);
    cave(exercitatio::lineaeimprimendae(acta).size() == acta.versusscansi().size());
    e.sonusvolo = true;
    for (int t = 0; t < 5; ++t)
        if (exercitatio::commentortimer(e).finis)
            break;
    cave(e.gradusmonendi <= 3);
    return 0;
}
