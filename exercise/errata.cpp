// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "errata.h"

#include <algorithm>

namespace exercitatio {

namespace {

// Only called after the index has been checked to be non-negative, so the cast never wraps.
std::size_t u(std::int32_t i) { return static_cast<std::size_t>(i); }

} // namespace

Notata notata(std::string_view notaediscipuli, std::string_view versusdiscipuli, const Collatio& c)
{
    // An elision counts as made when any elision finding has a status other than omissa, whether
    // the student placed it right or wrong.
    const bool elisit = std::any_of(c.observationes.begin(), c.observationes.end(),
        [](const Observatio& o) { return o.signum == Signum::elisio && o.status != Status::omissa; });
    // elisions alone leave no mark: the verdict then says nothing of the kinds
    if (notaediscipuli.find_first_of("U_/|") == std::string_view::npos)
        return {true, true, elisit, true};
    // Otherwise each kind is read from the row that holds it: notes "U_U" with no '|' and a verse
    // line without '/' give {true, false, elisit, false}, so foot bars and a caesura left out are
    // not counted as mistakes.
    return {notaediscipuli.find_first_of("U_?") != std::string_view::npos,
        notaediscipuli.find('|') != std::string_view::npos, elisit,
        versusdiscipuli.find('/') != std::string_view::npos};
}

// A wrong mark is always a mistake; a mark left out is one only when notata, indexed by the
// Signum's value, says the student made that kind.
Culpa culpa(const Observatio& o, const Notata& notata)
{
    if (o.status == Status::falsa)
        return Culpa::falsa;
    if (o.status == Status::omissa && notata[static_cast<std::size_t>(o.signum)])
        return o.signum == Signum::linea ? Culpa::lineaomissa : Culpa::omissa;
    return Culpa::nulla;
}

Ordo ordo(Signum s) { return s == Signum::quantitas || s == Signum::linea ? Ordo::notae : Ordo::versus; }

// In this row, every finding of the column is told when the verse line holds a foot bar there,
// otherwise only those of the row's own kind. The frame takes falsa over anything else, otherwise
// the first mistake met: omissa then falsa gives falsa, omissa then lineaomissa gives omissa.
Cella cella(const Collatio& c, const Notata& notata, std::string_view versusdiscipuli, std::int32_t columna, Ordo o)
{
    const bool linea = columna >= 0 && u(columna) < versusdiscipuli.size() && versusdiscipuli[u(columna)] == '|';
    Cella r;
    std::vector<Observatio> dicenda;
    for (const Observatio& b : c.ad(columna)) {
        const bool hic = ordo(b.signum) == o;
        const Culpa k = hic ? culpa(b, notata) : Culpa::nulla;
        if (k == Culpa::falsa || (r.culpa == Culpa::nulla && k != Culpa::nulla))
            r.culpa = k;
        if (hic || linea)
            dicenda.push_back(b);
    }
    r.ratio = sententia(dicenda);
    return r;
}

// Every kind of mark counts: a mark left out is a mistake wherever it is.
bool Collatio::nihilerratum() const
{
    // All-true notata makes every omission count, whatever kinds the student made.
    return std::none_of(observationes.begin(), observationes.end(),
        [](const Observatio& o) { return culpa(o, {true, true, true, true}) != Culpa::nulla; });
}

std::vector<Erratum> errata(const Collatio& c, const Notata& notata)
{
    static constexpr std::string_view genera[] = {"quantitas", "linea", "elisio", "caesura"};
    const scansio::Explicatio& x = c.magister;
    std::vector<Erratum> r;
    for (const Observatio& o : c.observationes) {
        if (culpa(o, notata) == Culpa::nulla)
            continue;
        // The code falls back to "linea" when the finding names no syllable, elision or caesura; a
        // caesura the engine did not find gets "caesura".
        std::string_view codex = "linea";
        if (o.syllaba >= 0)
            codex = scansio::codex(x.syllabae[u(o.syllaba)].causa);
        else if (o.elisio >= 0)
            codex = scansio::codex(x.elisiones[u(o.elisio)].causa);
        else if (o.caesura)
            codex = x.caesura.inventa ? scansio::codex(x.caesura.causa) : "caesura";
        r.push_back({genera[static_cast<std::size_t>(o.signum)], codex});
    }
    return r;
}

} // namespace exercitatio
