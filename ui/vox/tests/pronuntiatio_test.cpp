// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the Latin voice is given to say for each syllable.
#include <gtest/gtest.h>

#include <espeak-ng/speak_lib.h>

#include "pronuntiatio.h"
#include "vox/vox.h"

namespace {

TEST(Scriptura, MarksTheVowelWhereTheSyllableTellsItsLength)
{
    const struct {
        const char* litterae;
        char quantitas;
        const char* textus;
    } casus[] = {
        {"ma", 'U', "m\u0103"},      // short: a breve
        {"no", '_', "n\u014d"},      // open and long: a macron
        {"mans", '_', "mans"},       // long by position: the vowel's length is not known
        {"tus", 'U', "t\u016ds"},
        {"que", 'U', "qu\u0115"},    // the u of qu is no vowel
        {"qui", '_', "qu\u012b"},
        {"quim", '_', "quim"},
        {"guis", 'U', "gu\u012ds"},
        {"jae", '_', "jae"},         // a diphthong stays as it is
        {"deu", '_', "deu"},
        {"a", 'U', "a"},             // a vowel alone: the voice would spell a breve out
        {"o", '_', "o"},
        {"ty", 'U', "ty"},           // no y with a breve
        {"ty", '_', "t\u0233"},
        {"li", '_', "l\u012b"},      // letters of a Roman numeral: always marked
        {"li", 'U', "l\u012d"},
        {"dix", '_', "d\u012dx"},
        {"mil", '_', "m\u012dl"},
        {"civ", '_', "c\u012dv"},
        {"sast", '_', "sast"},
    };
    for (const auto& c : casus)
        EXPECT_EQ(vox::scriptura(c.litterae, c.quantitas), c.textus) << c.litterae << " " << c.quantitas;
}

TEST(Phonemata, KeepsTheSyllableWithoutPausesOrSchwa)
{
    const struct {
        const char* vox;
        const char* input;
    } casus[] = {
        {"p@-*'i:_", "[[p*'i:]]"},
        {"k@-*'Em_", "[[k*'Em]]"},
        {"kw'Im_", "[[kw'Im]]"},
        {"t'Is_ _", "[[t'Is]]"},
        {"'aR", "[['aR]]"},
        {"", "[[]]"},
    };
    for (const auto& c : casus)
        EXPECT_EQ(vox::phonemata(c.vox), c.input) << c.vox;
}

// Unmarked, the voice reads these syllables as Roman numerals ("li" as
// quinquaginta unus); marked, each is one syllable of a few phonemes.
TEST(Scriptura, KeepsTheVoiceFromReadingANumeral)
{
    vox::Vox v;
    ASSERT_TRUE(v.para()) << v.error();
    const auto phonemata = [](const std::string& textus) {
        const void* p = textus.c_str();
        const char* ph = espeak_TextToPhonemes(&p, espeakCHARS_UTF8, 0);
        return std::string(ph != nullptr ? ph : "");
    };
    ASSERT_NE(phonemata("li").find("kwi:Nkwa:g"), std::string::npos) << "the voice no longer reads li as L I";
    for (const char* s : {"li", "di", "mi", "ci", "cli", "xi", "mix", "dix", "civ", "dic", "mil", "vi", "id", "im"})
        for (const char q : {'_', 'U'}) {
            const std::string ph = vox::phonemata(phonemata(vox::scriptura(s, q)));
            EXPECT_LE(ph.size(), 12u) << s << " " << q << ": " << ph;
            EXPECT_EQ(ph.find('_'), std::string::npos) << s << " " << q << ": " << ph;
        }
}

} // namespace
