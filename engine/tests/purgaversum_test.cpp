// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "purgaversum.h"

namespace {

// One case: nomen is printed when the case fails, textus is the raw input and versus the expected
// result.
struct Casus {
    const char* nomen;
    std::string textus;
    std::string versus;
};

TEST(Purgaversum, NormalisesAsTheEngineExpects)
{
    // The table fixes the rules: the eleven signs are removed, capitals are lower-cased except W,
    // runs of spaces fold to one, and the byte 0xA0 and tab are kept as characters. For example,
    // "arma : virumque" loses its colon, and the two spaces left behind fold to one.
    const Casus casus[] = {
        {"first verse", "Sic fatur lacrimans classique immitit habenas,",
         "sic fatur lacrimans classique immitit habenas"},
        {"space and comma at the end", "arma virumque ,", "arma virumque"},
        {"space colon space", "arma : virumque", "arma virumque"},
        {"quote and no-break space", "\"\xa0Sed tu", "\xa0sed tu"},
        {"quote and no-break space after a word", "ait \"\xa0Sed", "ait \xa0sed"},
        {"U and V keep their kind", "Ut Vix", "ut vix"},
        {"capital W stays", "Wa", "Wa"},
        {"all eleven signs go", "a!\"(),.:;?[]b", "ab"},
        {"hyphen, apostrophe, DEL stay", "a-b'c\x7f", "a-b'c\x7f"},
        {"runs of spaces fold", "a    b  c", "a b c"},
        {"one space trimmed at each end", "  a b  ", "a b"},
        {"tab is no space", "\ta", "\ta"},
        {"empty line", "", ""},
        {"only punctuation", " , . ", ""},
    };
    for (const auto& c : casus)
        EXPECT_EQ(scansio::purgaversum(c.textus), c.versus) << c.nomen;
}

TEST(Purgaversum, CutsAnOverlongTextAt255Characters)
{
    std::string longus;
    while (longus.size() < 10000)
        longus += "arma ";
    const std::string v = scansio::purgaversum(longus);
    // 255 characters are exactly 51 copies of "arma ", so the cut input ends in a space that is
    // trimmed. The result is 51 words and 50 spaces, 254 characters.
    EXPECT_EQ(v, scansio::purgaversum(longus.substr(0, 255)));
    EXPECT_LE(v.size(), 255u);
}

// The engine normalises into its own working string verse after verse: once
// that string has room for the longest verse, no verse takes new storage.
TEST(Purgaversum, ReusesTheGivenString)
{
    std::string v;
    v.reserve(scansio::longitudomaxima);
    // The pointer and capacity are recorded so the loop can show that the two-argument form writes
    // into v without reallocating, even for the 1000-character input.
    const char* const locus = v.data();
    const std::size_t capacitas = v.capacity();
    std::string longus;
    while (longus.size() < 1000)
        longus += "arma virumque ";
    for (const std::string& textus : {std::string("Sic fatur lacrimans classique immitit habenas,"), longus,
             std::string("Arma."), std::string(), std::string("  externique iterum thalami.  ")}) {
        scansio::purgaversum(textus, v);
        EXPECT_EQ(v, scansio::purgaversum(textus)) << textus;
        EXPECT_EQ(static_cast<const void*>(v.data()), static_cast<const void*>(locus)) << textus;
        EXPECT_EQ(v.capacity(), capacitas) << textus;
    }
}

} // namespace
