// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The four marking operations, as sequences of clicks on a verse.
#include <gtest/gtest.h>

#include "notae.h"

namespace {

using exercitatio::Exercitium;

Exercitium incipe(const std::string& versus)
{
    Exercitium e;
    e.versusdiscipuli = versus;
    e.incipe();
    return e;
}

int col(const Exercitium& e, const std::string& quid, int plus = 0)
{
    return static_cast<int>(e.versusdiscipuli.find(quid)) + 1 + plus;
}

TEST(Notaquantitatem, CyclesVowelsAndLeavesEverythingElse)
{
    Exercitium e = incipe("praetexunt puppes juvenum");
    const std::string expect[] = {"U", "_", " ", "U"};
    for (const auto& x : expect) {
        exercitatio::notaquantitatem(e, 3); // the a of prae
        EXPECT_EQ(e.notaediscipuli.substr(2, 1), x);
    }
    // the e after a, with r before the a, is the silent half of the diphthong
    for (int k = 0; k < 3; ++k)
        exercitatio::notaquantitatem(e, 4);
    EXPECT_EQ(e.notaediscipuli[3], ' ');
    exercitatio::notaquantitatem(e, 6); // the e of tex
    EXPECT_EQ(e.notaediscipuli[5], 'U');
    // consonants, spaces, and the columns beside the line take nothing
    const std::string vorher = e.notaediscipuli;
    for (int p : {0, 1, 2, 11, 100, -3})
        exercitatio::notaquantitatem(e, p);
    EXPECT_EQ(e.notaediscipuli, vorher);
}

// A key names the mark it wants: from any mark to any mark, only over a vowel,
// and the silent half of a diphthong keeps none.
TEST(Ponequantitatem, SetsTheNamedMarkWhateverWasThere)
{
    for (const char ante : {' ', 'U', '_'})
        for (const char nota : {' ', 'U', '_'}) {
            Exercitium e = incipe("praetexunt puppes");
            while (e.notaediscipuli[2] != ante)
                exercitatio::notaquantitatem(e, 3);
            exercitatio::ponequantitatem(e, 3, nota);
            EXPECT_EQ(e.notaediscipuli[2], nota) << ante << " to " << nota;
        }
    Exercitium e = incipe("praetexunt puppes");
    const std::string vorher = e.notaediscipuli;
    for (int p : {1, 4, 11, 0, 99}) // a consonant, the e of prae, a space, beside the cells
        for (const char nota : {'U', '_'})
            exercitatio::ponequantitatem(e, p, nota);
    EXPECT_EQ(e.notaediscipuli, vorher);
    EXPECT_EQ(exercitatio::primavocalis(e), 3);
    EXPECT_EQ(exercitatio::primavocalis(incipe("")), 0);
}

TEST(Notaquantitatem, ADiphthongAfterAVowelKeepsItsMark)
{
    Exercitium e = incipe("aeu oeo");
    exercitatio::notaquantitatem(e, 3); // u after ae: e before it, a before that
    EXPECT_EQ(e.notaediscipuli[2], 'U');
}

TEST(Notapedem, PlacesRemovesAndStopsAtSix)
{
    Exercitium e = incipe("arma virumque cano");
    const int n = static_cast<int>(e.versusdiscipuli.size());
    exercitatio::notapedem(e, n); // the last column: the bar goes at the end
    EXPECT_EQ(e.versusdiscipuli, "arma virumque cano|");
    EXPECT_EQ(e.notaediscipuli.back(), '|');
    exercitatio::notapedem(e, 0); // beside the cells: a bar before the first letter
    EXPECT_EQ(e.versusdiscipuli, "|arma virumque cano|");
    for (int p = 3; p <= 6; ++p)
        exercitatio::notapedem(e, p * 2);
    EXPECT_EQ(e.lineaepedum, 6);
    const std::string sex = e.versusdiscipuli;
    exercitatio::notapedem(e, 3); // a seventh bar is refused
    EXPECT_EQ(e.versusdiscipuli, sex);
    EXPECT_EQ(e.lineaepedum, 6);
    exercitatio::notapedem(e, 1); // the right button on a bar removes it
    EXPECT_EQ(e.lineaepedum, 5);
    EXPECT_EQ(e.versusservatus, e.versusdiscipuli);
    exercitatio::notapedem(e, 3);
    EXPECT_EQ(e.lineaepedum, 6);
    EXPECT_EQ(e.notaediscipuli.size(), e.versusdiscipuli.size());
}

TEST(Notaelisionem, ElidesAndGivesBack)
{
    Exercitium e = incipe("nec mortale sonans afflata est numine quando");
    const int est = col(e, " est", 1);
    exercitatio::notaelisionem(e, est);
    EXPECT_EQ(e.versusdiscipuli.substr(static_cast<std::size_t>(est - 2), 4), "  st");
    exercitatio::notaelisionem(e, est); // a second click gives the e back
    EXPECT_EQ(e.versusdiscipuli.substr(static_cast<std::size_t>(est - 2), 4), " est");
    const int a = col(e, "afflata", 6);
    exercitatio::notaquantitatem(e, a);
    exercitatio::notaelisionem(e, a); // a final vowel before a space
    EXPECT_EQ(e.versusdiscipuli[static_cast<std::size_t>(a - 1)], ' ');
    EXPECT_EQ(e.notaediscipuli[static_cast<std::size_t>(a - 1)], ' ');
    // a letter in the last column has no space after it
    const int n = static_cast<int>(e.versusdiscipuli.size());
    exercitatio::notaelisionem(e, n);
    EXPECT_EQ(e.versusdiscipuli.back(), 'o');
    // an m inside a word cannot be elided
    exercitatio::notaelisionem(e, col(e, "numine", 2));
    EXPECT_NE(e.versusdiscipuli.find("numine"), std::string::npos);
}

TEST(Notaelisionem, AVowelAndItsFinalMGoTogetherAndComeBackOneByOne)
{
    Exercitium e = incipe("tandem euboicis");
    const int u = col(e, "em ", 0);
    exercitatio::notaelisionem(e, u);
    EXPECT_EQ(e.versusdiscipuli, "tand   euboicis");
    exercitatio::notaelisionem(e, u); // the e comes back, the m stays blank
    EXPECT_EQ(e.versusdiscipuli, "tande  euboicis");
    exercitatio::notaelisionem(e, u); // and now stands before a blank
    EXPECT_EQ(e.versusdiscipuli, "tand   euboicis");
}

TEST(Notaelisionem, TheSavedCopyIsTakenAtEveryBarAndCaesuraRelease)
{
    Exercitium e = incipe("arma virumque cano");
    exercitatio::notaelisionem(e, 4); // the a of arma
    exercitatio::notacaesuram(e, 100); // changes nothing, yet copies the line
    exercitatio::notaelisionem(e, 4);
    EXPECT_EQ(e.versusdiscipuli.substr(0, 4), "arm ") << "the letter can no longer be given back";
}

TEST(Notacaesuram, OnePairOfSlashesOnAWordSpace)
{
    Exercitium e = incipe("arma virumque cano");
    exercitatio::notacaesuram(e, 2); // not a space
    EXPECT_EQ(e.versusdiscipuli, "arma virumque cano");
    exercitatio::notacaesuram(e, 5);
    EXPECT_EQ(e.versusdiscipuli, "arma//virumque cano");
    EXPECT_EQ(e.notaediscipuli.substr(4, 2), "//");
    exercitatio::notacaesuram(e, 15); // a second caesura is refused
    EXPECT_EQ(e.versusdiscipuli, "arma//virumque cano");
    exercitatio::notacaesuram(e, 6); // the right button on either slash removes it
    EXPECT_EQ(e.versusdiscipuli, "arma virumque cano");
    exercitatio::notacaesuram(e, 5);
    exercitatio::notacaesuram(e, 5);
    EXPECT_EQ(e.versusdiscipuli, "arma virumque cano");
}

TEST(Notacaesuram, ABarBetweenTheSlashesSplitsThePair)
{
    Exercitium e = incipe("arma virumque cano");
    exercitatio::notacaesuram(e, 5);
    exercitatio::notapedem(e, 5); // a bar just after the first slash
    EXPECT_EQ(e.versusdiscipuli, "arma/|/virumque cano");
    exercitatio::notacaesuram(e, 5);
    exercitatio::notacaesuram(e, 7);
    EXPECT_EQ(e.versusdiscipuli, "arma/|/virumque cano");
    exercitatio::notacaesuram(e, 16); // and a second caesura can go in
    EXPECT_EQ(e.versusdiscipuli, "arma/|/virumque//cano");
}

TEST(Notacaesuram, OnTheBlankOfAnElidedLetterLeavesABlank)
{
    Exercitium e = incipe("arma virumque cano");
    exercitatio::notaelisionem(e, 4);
    exercitatio::notacaesuram(e, 4);
    EXPECT_EQ(e.versusdiscipuli, "arm// virumque cano");
    exercitatio::notacaesuram(e, 4);
    EXPECT_EQ(e.versusdiscipuli, "arm  virumque cano");
}

} // namespace
