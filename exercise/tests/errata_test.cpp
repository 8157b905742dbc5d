// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What counts as a mistake after judging: a mark that differs from the
// engine's, or one left out among marks of a kind the student made; how a
// column of each row is marked and what it tells; the rules the history keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collatio.h"
#include "errata.h"
#include "iudicium.h"

namespace {

using exercitatio::Culpa;
using exercitatio::Erratum;
using exercitatio::Ordo;

// The first verse, and the student's lines of a wholly right attempt.
constexpr const char* primus = "sic fatur lacrimans classique immitit habenas";
const std::string V = "sic fa|tur lacri|mans//clas|siqu  im|mitit ha|benas";
const std::string N = " _   _| _   U  U| _  //  _ | _    _ | _ U   U| _ _ ";

std::string substitue(std::string s, std::size_t p, const std::string& quid)
{
    s.replace(p, quid.size(), quid);
    return s;
}

// Every occurrence of c taken out.
std::string sine(std::string s, char c)
{
    std::erase(s, c);
    return s;
}

std::string dele(std::string s, std::size_t p)
{
    s.erase(p, 1);
    return s;
}

// The caesura's "//" back to one space.
std::string sinecaesura(const std::string& s)
{
    const auto p = V.find("//");
    return substitue(dele(s, p), p, " ");
}

std::string caesura(const std::string& s, std::size_t p)
{
    std::string r = substitue(s, p, "/");
    r.insert(p, 1, '/');
    return r;
}

// One column of one row, and what it is to show.
struct Columna {
    const char* acus; // the first letter of this text in the student's verse line ...
    int plus;         // ... moved by this many columns
    Ordo ordo;
    Culpa culpa;
    const char* ratio; // what the pointer tells there begins so
};

TEST(Errata, WhatCountsAsAMistake)
{
    const std::size_t a = V.find("lacri") + 1; // the a of lacrimans
    const std::size_t e = V.find("siqu") + 4;  // the blank of the e of classique
    const std::size_t bar2 = V.find("i|mans") + 1;
    const struct {
        const char* nomen;
        std::string versus, notae;
        std::vector<Erratum> errata;
        std::vector<Columna> columnae;
    } casus[] = {
        {"a copy of the engine's scansion", V, N, {},
            {{"lacri", 1, Ordo::notae, Culpa::nulla, "Recte : ex metro"}}},
        {"one wrong quantity", V, substitue(N, a, "_"), {{"quantitas", "metrum"}},
            {{"lacri", 1, Ordo::notae, Culpa::falsa, "Perperam : ex metro : pes II dactylus"},
                {"lacri", 1, Ordo::versus, Culpa::nulla, ""}}},
        {"the bar after foot II left out among the others", dele(V, bar2), dele(N, bar2), {{"linea", "linea"}},
            {{"lacrimans", 4, Ordo::notae, Culpa::lineaomissa, "Recte : ex metro"}}},
        {"no foot bar at all: told by the verdict, not at every foot", sine(V, '|'), sine(N, '|'), {},
            {{"fatur", 1, Ordo::notae, Culpa::nulla, "Recte : ex metro : pes I spondeus ; Deest : finis pedis I"}}},
        {"the only elision left out: no elision made, none missed", substitue(V, e, "e"), N, {},
            {{"sique", 4, Ordo::versus, Culpa::nulla, "Deest : elisio : e ante vocalem i"}}},
        {"the e of classique kept and marked short", substitue(V, e, "e"), substitue(N, e, "U"),
            {{"quantitas", "elisio"}},
            {{"sique", 4, Ordo::notae, Culpa::falsa, "Perperam : elisio"},
                {"sique", 4, Ordo::versus, Culpa::nulla, "Deest : elisio"}}},
        {"the caesura after another word", caesura(sinecaesura(V), V.find("tur ") + 3),
            caesura(sinecaesura(N), V.find("tur ") + 3), {{"caesura", "penthemimeres"}, {"caesura", "penthemimeres"}},
            {{"tur/", 3, Ordo::versus, Culpa::falsa, "Perperam : non hic"},
                {"mans ", 4, Ordo::versus, Culpa::omissa, "Deest : caesura penthemimeres"},
                {"mans ", 4, Ordo::notae, Culpa::nulla, ""}}},
        {"no caesura: told by the verdict", sinecaesura(V), sinecaesura(N), {},
            {{"mans ", 4, Ordo::versus, Culpa::nulla, "Deest : caesura penthemimeres"}}},
        {"a foot bar stands in both rows, and both tell it", V, N, {},
            {{"a|tur", 1, Ordo::versus, Culpa::nulla, "Recte : finis pedis I : spondeus"}}},
    };
    exercitatio::Exercitium magister;
    ASSERT_TRUE(magister.elige(primus));
    for (const auto& c : casus) {
        ASSERT_EQ(c.versus.size(), c.notae.size()) << c.nomen;
        exercitatio::Collatio col;
        exercitatio::confer(primus, c.versus, c.notae, col);
        const exercitatio::Notata n = exercitatio::notata(c.notae, c.versus, col);

        // the kinds the student made are the kinds the verdict judged
        exercitatio::Exercitium iudicatum = magister;
        iudicatum.versusdiscipuli = c.versus;
        iudicatum.notaediscipuli = c.notae;
        exercitatio::iudicaconatum(iudicatum);
        EXPECT_EQ(n[0], !iudicatum.prosodianulla) << c.nomen;
        EXPECT_EQ(n[1], !iudicatum.scansionulla) << c.nomen;
        EXPECT_EQ(n[3], !iudicatum.caesuranulla) << c.nomen;

        EXPECT_EQ(exercitatio::errata(col, n), c.errata) << c.nomen;
        for (const Columna& k : c.columnae) {
            const auto p = c.versus.find(k.acus);
            ASSERT_NE(p, std::string::npos) << c.nomen << ": " << k.acus;
            const auto x = exercitatio::cella(col, n, c.versus, static_cast<std::int32_t>(p) + k.plus, k.ordo);
            EXPECT_EQ(x.culpa, k.culpa) << c.nomen << ", at " << k.acus << " + " << k.plus;
            EXPECT_EQ(x.ratio.substr(0, std::string(k.ratio).size()), k.ratio)
                << c.nomen << ", at " << k.acus << " + " << k.plus << ": " << x.ratio;
        }
    }
}

// With nothing marked but an elision the verdict says nothing of any kind, so
// every mark left out is a mistake, and the history keeps each of them.
TEST(Errata, NothingButAnElisionCountsEveryMarkLeftOut)
{
    const std::string versus = sine(sinecaesura(V), '|');
    const std::string notae(versus.size(), ' ');
    exercitatio::Collatio col;
    exercitatio::confer(primus, versus, notae, col);
    const exercitatio::Notata n = exercitatio::notata(notae, versus, col);
    EXPECT_EQ(n, (exercitatio::Notata{true, true, true, true}));
    const auto r = exercitatio::errata(col, n);
    // fourteen quantities, five bars, the caesura; the elision was made
    EXPECT_EQ(std::count(r.begin(), r.end(), Erratum{"linea", "linea"}), 5);
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const Erratum& e) { return e.genus == "quantitas"; }), 14);
    EXPECT_EQ(std::count(r.begin(), r.end(), Erratum{"caesura", "penthemimeres"}), 1);
    EXPECT_EQ(r.size(), 20u);
    const auto s = exercitatio::cella(col, n, versus, static_cast<std::int32_t>(versus.find("sic") + 1), Ordo::notae);
    EXPECT_EQ(s.culpa, Culpa::omissa);
    EXPECT_FALSE(col.nihilerratum());
}

} // namespace
