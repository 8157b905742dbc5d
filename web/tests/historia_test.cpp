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

TEST(Conatus, TheStoresRecordCarriesEveryFieldItsWorkAndItsRowOfTheTable)
{
    exercitatio::Registrum r;
    r.tempus = "2026-12-16T10:20:30+01:00";
    r.liber = "Met. III";
    r.numerus = 339;
    // The verse is held in Latin-1, so its 0xEB byte must come out as the UTF-8 pair C3 AB, and
    // its inner quotes must come out backslash-escaped.
    r.versus = "po\xebta, \"vates\""; // Latin-1
    r.vexilla[2] = r.vexilla[6] = true;
    // Timed exact mode is what the record reports as "modus":"tempus".
    r.tempusexactum = true;
    // A pair of errata is written as one string, joined by a colon.
    r.errata = {{"quantitas", "positio"}};
    const std::string j = facies::json(r, "metamorphoses");
    EXPECT_NE(j.find("\"opus\":\"metamorphoses\",\"liber\":\"Met. III\",\"numerus\":339"), std::string::npos) << j;
    EXPECT_NE(j.find("\"versus\":\"po\xc3\xabta, \\\"vates\\\"\""), std::string::npos) << j;
    EXPECT_NE(j.find("\"prosodiabona\":true,\"prosodiamala\":false"), std::string::npos);
    EXPECT_NE(j.find("\"modus\":\"tempus\""), std::string::npos);
    EXPECT_NE(j.find("\"errata\":\"quantitas:positio\""), std::string::npos);
    // The record also carries its CSV history row: time, book and number in that order, separated
    // by commas.
    EXPECT_NE(j.find("\"tabula\":\"2026-12-16T10:20:30+01:00,Met. III,339,"), std::string::npos) << j;
}

TEST(Tabula, TheTimeCarriesItsOffsetFromUtc)
{
    ::setenv("TZ", "CET-1", 1);
    ::tzset();
    // In POSIX TZ syntax "CET-1" lies one hour east of UTC, so epoch second 0 reads 01:00 with
    // +01:00.
    EXPECT_EQ(facies::tempusiso(0), "1970-01-01T01:00:00+01:00");
    ::setenv("TZ", "UTC+3", 1); // three hours behind UTC
    ::tzset();
    EXPECT_EQ(facies::tempusiso(0), "1969-12-31T21:00:00-03:00");
    ::unsetenv("TZ");
    ::tzset();
}

TEST(Json, EscapesWhatJsonMustAndWritesLatin1AsUtf8)
{
    facies::Json j;
    j.obiectum().clavis("a").latine("\"\\\n\t\x01\x7f\xa0\xe6").clavis("b").numerus(-3).clavis("c").series()
        .verum(true).nullum().finisseriei().finisobiecti();
    EXPECT_EQ(j.textus(), "{\"a\":\"\\\"\\\\\\n\\t\\u0001\\u007f\xc2\xa0\xc3\xa6\",\"b\":-3,\"c\":[true,null]}");
}

} // namespace
