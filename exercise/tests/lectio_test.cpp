// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The rows in words, as a screen reader speaks them: each column by what the
// student has done to it, and each row as a whole.
#include <gtest/gtest.h>

#include "lectio.h"

namespace {

using namespace exercitatio::lectio;

// The student's rows of "arma virumque" with the a of arma long, a bar after
// "ar", the final e of virumque elided and the caesura after arma.
constexpr std::string_view purgatus = "arma virumque";
constexpr std::string_view versus = "ar|ma//virumqu ";
constexpr std::string_view notae = "_ |     U      ";

struct Cella {
    const char* quid;
    std::string_view notae, versus, purgatus;
    std::size_t k;
    const char* nomen;
};

TEST(Lectio, EachColumnSaysItsLetterAndTheMarkOverIt)
{
    const Cella cellae[] = {
        {"a marked vowel", notae, versus, purgatus, 0, "littera a, longa"},
        {"a consonant", notae, versus, purgatus, 1, "littera r"},
        {"a foot bar", notae, versus, purgatus, 2, "linea pedis"},
        {"a vowel left unmarked", notae, versus, purgatus, 4, "littera a"},
        {"the first slash of the caesura", notae, versus, purgatus, 5, "caesura"},
        {"its second slash", notae, versus, purgatus, 6, "caesura"},
        {"a short vowel", notae, versus, purgatus, 8, "littera i, brevis"},
        {"an elided letter", notae, versus, purgatus, 14, "littera elisa, e"},
        {"past the end", notae, versus, purgatus, 15, ""},
        {"the engine's free last syllable", "|_?|", "|ao|", "", 2, "littera o, anceps"},
        {"a blank without the original verse", "  ", "a ", "", 1, "spatium"},
        {"a no-break space", "   ", "a\xa0" "b", "a\xa0" "b", 1, "spatium"},
        {"a control character", "  ", "a\x7f", "a\x7f", 1, "signum"},
        {"a letter of Latin-1", " U", "a\xe6", "", 1, "littera \xe6, brevis"},
        {"a hyphen", "   ", "a-b", "a-b", 1, "signum -"},
        {"a bar only in the mark line, past the verse", "  |", "ab", "", 2, "linea pedis"},
    };
    for (const Cella& c : cellae)
        EXPECT_EQ(columna(c.notae, c.versus, originales(c.versus, c.purgatus), c.k), c.nomen) << c.quid;
}

TEST(Lectio, TheOriginalsTieEveryColumnToItsLetterBeforeMarking)
{
    const std::string o = originales(versus, purgatus);
    EXPECT_EQ(o[14], 'e');
    EXPECT_EQ(o[2], '\0'); // a bar
    EXPECT_EQ(o[5], ' ');  // the caesura stands on the word space
    EXPECT_EQ(o[6], '\0'); // its second slash is inserted
    EXPECT_EQ(originales(versus, ""), std::string(versus.size(), '\0'));
    // a bar between the two slashes of a caesura splits the pair, not the count
    EXPECT_EQ(originales("a/|/b", "a b"), std::string("a \0\0b", 5));
}

struct Ordo {
    const char* quid;
    std::string_view notae, versus, purgatus;
    const char* notaelectae; // nullptr: the verse line alone
    const char* versuslectus;
};

TEST(Lectio, TheRowsReadAsAWhole)
{
    const Ordo ordines[] = {
        {"the student's pair", notae, versus, purgatus, "a longa, linea pedis, caesura, i brevis",
            "ar, linea pedis, ma, caesura, virumqu"},
        {"nothing marked", "     ", "arma ", "", "nihil notatum", "arma"},
        {"the engine's pair: bars at both ends, the open last syllable", "|_   U // _| ?|", "|ar mi //vi|ru|", "",
            "linea pedis, a longa, i brevis, caesura, i longa, linea pedis, u anceps, linea pedis",
            "linea pedis, ar mi, caesura, vi, linea pedis, ru, linea pedis"},
        {"an elided letter marked is said by its original", "  U  ", "ab  c", "abe c", "e brevis", "ab c"},
        // every kind of white space folds into one blank, none at either end
        {"white space folded", "", "\t ar\x85ma\xa0\xa0vi\r\n", "", nullptr, "ar ma vi"},
    };
    for (const Ordo& o : ordines) {
        if (o.notaelectae) {
            EXPECT_EQ(exercitatio::lectio::notae(o.notae, o.versus, originales(o.versus, o.purgatus)), o.notaelectae)
                << o.quid;
        }
        EXPECT_EQ(exercitatio::lectio::versus(o.versus), o.versuslectus) << o.quid;
    }
}

} // namespace
