// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the history keeps of an attempt, and its table for the spreadsheet.
#include <gtest/gtest.h>

#include <algorithm>

#include "acta.h"
#include "iudicium.h"
#include "purgaversum.h"
#include "registrum.h"
#include "tabula.h"

namespace {

using namespace exercitatio;

TEST(Tabula, FieldsAreQuotedAfterRfc4180WhereASpreadsheetWouldMisreadThem)
{
    const std::pair<const char*, const char*> campi[] = {{"arma", "arma"}, {"", ""}, {"a,b", "\"a,b\""},
        {"dixit \"vale\"", "\"dixit \"\"vale\"\"\""}, {"a\nb", "\"a\nb\""}, {"a\rb", "\"a\rb\""},
        {" _  U", "\" _  U\""}, {"U ", "\"U \""}, {"a b", "a b"}};
    for (const auto& [in, ex] : campi)
        EXPECT_EQ(tabula::campus(in), ex) << in;
}

TEST(Tabula, TheHeaderNamesTheColumnsInOrder)
{
    EXPECT_EQ(tabula::caput(),
        "tempus,liber,numerus,versus,notaediscipuli,versusdiscipuli,notaemagistri,versusmagistri,"
        "nihilactum,prosodianulla,prosodiabona,prosodiamala,omniaprava,scansionulla,scansiobona,scansiomala,"
        "caesuranulla,caesurabona,caesuramala,omniarecta,secundae,modus,errata\r\n");
}

TEST(Tabula, ARowWritesLatin1AsUtf8AndTheFlagsAsDigits)
{
    Registrum r;
    r.tempus = "2026-12-16T10:20:30+01:00";
    r.liber = "Vergilius \xc3\xa6ternus.txt"; // a file's name, UTF-8 already
    r.numerus = 12;
    r.versus = "po\xebta, \"vates\""; // Latin-1
    r.notaediscipuli = " _";
    r.versusdiscipuli = "poeta";
    r.notaemagistri = "|_|";
    r.versusmagistri = "|p|";
    r.vexilla[2] = r.vexilla[6] = true;
    r.secundae = 41;
    r.tempusexactum = true;
    r.errata = {{"quantitas", "positio"}, {"caesura", "penthemimeres"}};
    EXPECT_EQ(tabula::ordo(r),
        "2026-12-16T10:20:30+01:00,Vergilius \xc3\xa6ternus.txt,12,\"po\xc3\xabta, \"\"vates\"\"\",\" _\",poeta,|_|,|p|,"
        "0,0,1,0,0,0,1,0,0,0,0,0,41,tempus,quantitas:positio caesura:penthemimeres\r\n");
    EXPECT_EQ(tabula::campi(r).size(), tabula::nomina().size());
}

// Verse I 1 chosen from its book, the a of "arma" marked short (it is long by
// position), nothing else marked, and judged.
struct Iudicatum {
    Exercitium e;
    Collatio c;
    explicit Iudicatum(const scansio::Liber& liber, int index)
    {
        e.numerusversus = index;
        e.liber = liber.nomen();
        EXPECT_TRUE(e.elige(liber.versus(index), liber.metrum(index)));
        e.incipe();
        e.notaediscipuli[e.versusdiscipuli.find('a')] = 'U';
        Acta acta;
        laboravi(e, acta);
        c = confer(e);
    }
};

TEST(Registrum, KeepsTheBookTheVersesNumberAndTheMistakesOfTheOneRule)
{
    const scansio::Liber& liber = scansio::liber(1);
    const Iudicatum i(liber, 0);
    const Registrum r = registrum(i.e, liber, i.c, false);
    EXPECT_EQ(r.liber, "I");
    EXPECT_EQ(r.numerus, 1);
    EXPECT_EQ(r.versus, i.e.versuspurgatus);
    EXPECT_EQ(r.notaediscipuli, i.e.notaediscipuli);
    EXPECT_EQ(r.vexilla, i.e.vexilla());
    EXPECT_FALSE(r.tempusexactum);
    // the wrong quantity first; quantities were marked, so those left out are
    // mistakes too; no bar and no caesura was placed, so none of theirs is
    ASSERT_FALSE(r.errata.empty());
    EXPECT_EQ(r.errata.front(), (std::pair<std::string, std::string>{"quantitas", "positio"}));
    EXPECT_GT(r.errata.size(), 1u);
    EXPECT_TRUE(std::all_of(r.errata.begin(), r.errata.end(), [](const auto& x) { return x.first == "quantitas"; }));
    EXPECT_EQ(tabula::campi(r)[21], "laboravi");
}

TEST(Registrum, AnOvidianBookIsNamedByItsCitation)
{
    const scansio::Liber& liber = scansio::liber(scansio::Opus::metamorphoses, 3);
    const Iudicatum i(liber, 336);
    EXPECT_EQ(registrum(i.e, liber, i.c, true).liber, "Met. III");
    EXPECT_EQ(registrum(i.e, liber, i.c, true).numerus, 337);
}

TEST(Registrum, TheVersesNumberIsKeptOnlyWhenTheStudentScannedTheBooksLine)
{
    const scansio::Liber& liber = scansio::liber(1);
    Exercitium e;
    e.numerusversus = 0;
    const std::string primus = scansio::purgaversum(liber.versus(0));
    EXPECT_EQ(numerusinlibro(e, liber, primus), 1);
    EXPECT_EQ(numerusinlibro(e, liber, "arma virumque cano"), 0); // typed, not the book's line
    e.numerusversus = -1;
    EXPECT_EQ(numerusinlibro(e, liber, primus), 0);
    e.numerusversus = liber.numerus();
    EXPECT_EQ(numerusinlibro(e, liber, primus), 0);
}

} // namespace
