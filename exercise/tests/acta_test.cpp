// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The log of attempts, its view and its printout.
#include <gtest/gtest.h>

#include "acta.h"
#include "exercitium.h"

namespace {

using exercitatio::Acta;
using exercitatio::Exercitium;

Exercitium conatum()
{
    Exercitium e;
    e.elige("Sic fatur lacrimans classique immitit habenas,");
    e.incipe();
    e.notaediscipuli[1] = '_';
    return e;
}

TEST(Acta, AnEntryIsFourLines)
{
    const Exercitium e = conatum();
    Acta acta;
    acta.inscribeconatum(e);
    const auto& l = acta.versusscansi();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], e.notaediscipuli);
    EXPECT_EQ(l[1], "*SIC FATUR LACRIMANS CLASSIQUE IMMITIT HABENAS");
    EXPECT_EQ(l[2], "| _   _| _   U  U| _   //   _ | _   _ | _ U   U| _ U/- |");
    EXPECT_EQ(l[3], "#|SIC FA|TUR LACRI|MANS // CLAS|SIQU IM|MITIT HA|BENAS|");
    // the engine's own line keeps its "?"
    EXPECT_EQ(e.notaemagistri.find("U/-"), std::string::npos);
    EXPECT_EQ(exercitatio::notaeinactis("| _ _ |"), "| _ _ |");
    EXPECT_EQ(exercitatio::notaeinactis("?a?"), "U/-a?");

    // the log knows which attempts were on a verse read lexicon first
    Exercitium d;
    d.doctior = true;
    ASSERT_TRUE(d.elige("Laocoon ardens summa decurrit ab arce,"));
    d.incipe();
    acta.inscribeconatum(d);
    EXPECT_EQ(acta.versus().size(), 2u);
    EXPECT_EQ(acta.docta(), (std::vector<bool>{false, true}));
    EXPECT_EQ(acta.versusscansi()[6], "| _U U|_  _ | _   //  _ | _  _| _  U  U | _  U/-|");
}

TEST(Acta, TheViewPutsEachMarkOverItsLetter)
{
    const Exercitium e = conatum();
    Acta acta;
    acta.inscribeconatum(e);
    const auto& o = acta.ordines();
    ASSERT_EQ(o.cellae.size(), 5u); // four rows and the empty one for the next
    EXPECT_TRUE(o.cellae.back().empty());
    EXPECT_EQ(o.cellae[1][0], '*');
    EXPECT_EQ(o.cellae[1].substr(1), e.versusdiscipuli) << "the view keeps the verse in lower case";
    EXPECT_EQ(o.cellae[0].substr(1), e.notaediscipuli);
    EXPECT_EQ(o.cellae[3].substr(0, 2), "#|");
    const int L = static_cast<int>(e.notaemagistri.size()) + 2; // the U/- line is the longest
    EXPECT_EQ(o.columnae, L + 1);
    EXPECT_EQ(o.latitudocolumnae, 625 / (L + 1));

    // a shorter entry never narrows the view
    Exercitium brevis;
    brevis.versusdiscipuli = "arma";
    brevis.notaediscipuli = "_ U ";
    brevis.versusmagistri = "|arma|";
    brevis.notaemagistri = "|_ ? |";
    acta.inscribeconatum(brevis);
    EXPECT_EQ(acta.ordines().columnae, L + 1);
}

TEST(Acta, SummaryLines)
{
    EXPECT_EQ(exercitatio::summa(1), "Scandere conatus es I  versum.");
    EXPECT_EQ(exercitatio::summa(3), "Scandere conatus es III  versus.");
    EXPECT_EQ(exercitatio::summa(0), "Scandere conatus es   versus.");
    Acta acta;
    acta.inscribeconatum(conatum());
    acta.adscribesummam(2);
    acta.inscribeconatum(conatum());
    acta.adscribesummam(3);
    const auto& l = acta.versusscansi();
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[4], std::string(53, ' '));
    EXPECT_EQ(l[5], "Scandere conatus es II  versus.");
    EXPECT_EQ(l[11], "Scandere conatus es III  versus.");
    EXPECT_EQ(acta.ordines().cellae.size(), 9u) << "the printout's lines stay out of the view";
}

TEST(Acta, PrintedLinesHaveOneColourEach)
{
    Acta acta;
    acta.inscribeconatum(conatum());
    acta.adscribesummam(1);
    const auto p = exercitatio::lineaeimprimendae(acta);
    ASSERT_EQ(p.size(), 6u);
    using exercitatio::Color;
    EXPECT_EQ(p[0].color, Color::caeruleus);
    EXPECT_EQ(p[1].color, Color::niger);
    EXPECT_EQ(p[2].color, Color::ruber);
    EXPECT_EQ(p[3].color, Color::ruber);
    EXPECT_EQ(p[5].color, Color::niger);
    // verse letters as classical capitals, marks untouched
    EXPECT_EQ(p[1].textus, "*SIC FATVR LACRIMANS CLASSIQVE IMMITIT HABENAS");
    EXPECT_TRUE(p[1].praefixum && p[3].praefixum && !p[0].praefixum && !p[5].praefixum);
    EXPECT_NE(p[2].textus.find("U/-"), std::string::npos);
    // column k of a mark line and column k of the verse under it belong together
    EXPECT_EQ(p[2].textus.substr(0, 3), " | ");
    EXPECT_EQ(p[3].textus.substr(0, 3), "#|S");
    EXPECT_EQ(p[5].textus, " Scandere conatus es I  versum.");
}

} // namespace
