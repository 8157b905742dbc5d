// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's history record: the desktop's CSV, field by field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "facies.h"
#include "historia.h"
#include "json.h"

namespace {

struct Campus {
    const char* in;
    const char* ex;
};

class Campi : public ::testing::TestWithParam<Campus> {};

TEST_P(Campi, AreQuotedAfterRfc4180WhereASpreadsheetWouldMisreadThem)
{
    EXPECT_EQ(facies::campus(GetParam().in), GetParam().ex);
}

INSTANTIATE_TEST_SUITE_P(Campi, Campi,
    ::testing::Values(Campus{"arma", "arma"}, Campus{"", ""}, Campus{"a,b", "\"a,b\""},
        Campus{"dixit \"vale\"", "\"dixit \"\"vale\"\"\""}, Campus{"a\nb", "\"a\nb\""}, Campus{"a\rb", "\"a\rb\""},
        Campus{" _  U", "\" _  U\""}, Campus{"U ", "\"U \""}, Campus{"a b", "a b"}));

TEST(Tabula, TheHeaderNamesTheDesktopsColumnsInOrder)
{
    EXPECT_EQ(facies::caput(),
        "tempus,liber,numerus,versus,notaediscipuli,versusdiscipuli,notaemagistri,versusmagistri,"
        "nihilactum,prosodianulla,prosodiabona,prosodiamala,omniaprava,scansionulla,scansiobona,scansiomala,"
        "caesuranulla,caesurabona,caesuramala,omniarecta,secundae,modus,errata\r\n");
}

TEST(Tabula, ARowWritesLatin1AsUtf8AndTheFlagsAsDigits)
{
    facies::Conatus c;
    c.tempus = "2026-12-16T10:20:30+01:00";
    c.liber = "Vergilius \xc3\xa6ternus.txt"; // a file's name, UTF-8 already
    c.numerus = 12;
    c.versus = "po\xebta, \"vates\"";         // Latin-1
    c.notaediscipuli = " _";
    c.versusdiscipuli = "poeta";
    c.notaemagistri = "|_|";
    c.versusmagistri = "|p|";
    c.vexilla[2] = c.vexilla[6] = true;
    c.secundae = 41;
    c.tempusexactum = true;
    c.errata = {{"quantitas", "positio"}, {"caesura", "penthemimeres"}};
    EXPECT_EQ(facies::ordo(c),
        "2026-12-16T10:20:30+01:00,Vergilius \xc3\xa6ternus.txt,12,\"po\xc3\xabta, \"\"vates\"\"\",\" _\",poeta,|_|,|p|,"
        "0,0,1,0,0,0,1,0,0,0,0,0,41,tempus,quantitas:positio caesura:penthemimeres\r\n");
    const std::string j = facies::json(c);
    EXPECT_NE(j.find("\"versus\":\"po\xc3\xabta, \\\"vates\\\"\""), std::string::npos) << j;
    EXPECT_NE(j.find("\"prosodiabona\":true,\"prosodiamala\":false"), std::string::npos);
    EXPECT_NE(j.find("\"modus\":\"tempus\""), std::string::npos);
}

TEST(Tabula, TheTimeCarriesItsOffsetFromUtc)
{
    ::setenv("TZ", "CET-1", 1);
    ::tzset();
    EXPECT_EQ(facies::tempusiso(0), "1970-01-01T01:00:00+01:00");
    ::setenv("TZ", "UTC+3", 1); // three hours behind UTC
    ::tzset();
    EXPECT_EQ(facies::tempusiso(0), "1969-12-31T21:00:00-03:00");
    ::unsetenv("TZ");
    ::tzset();
}

TEST(Tabula, TheVersesNumberIsKeptOnlyWhenTheStudentScannedTheBooksLine)
{
    facies::Facies f;
    ASSERT_TRUE(f.nexus("1", "1"));
    EXPECT_EQ(facies::numerusinlibro(f.exercitium(), f.liber()), 1);
    f.exercitium().versuspurgatus = "arma virumque cano"; // typed, not the book's line
    EXPECT_EQ(facies::numerusinlibro(f.exercitium(), f.liber()), 0);
}

TEST(Json, EscapesWhatJsonMustAndWritesLatin1AsUtf8)
{
    facies::Json j;
    j.obiectum().clavis("a").latine("\"\\\n\t\x01\x7f\xa0\xe6").clavis("b").numerus(-3).clavis("c").series()
        .verum(true).nullum().finisseriei().finisobiecti();
    EXPECT_EQ(j.textus(), "{\"a\":\"\\\"\\\\\\n\\t\\u0001\\u007f\xc2\xa0\xc3\xa6\",\"b\":-3,\"c\":[true,null]}");
}

} // namespace
