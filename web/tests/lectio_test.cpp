// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The rows in words, as a screen reader gives them on the page.
#include <gtest/gtest.h>

#include "lectio.h"

namespace {

using namespace facies::lectio;

// The student's rows of "arma virumque" with the a of arma long, a bar after
// "ar", the final e of virumque elided and the caesura after arma.
constexpr std::string_view purgatus = "arma virumque";
constexpr std::string_view versus = "ar|ma//virumqu ";
constexpr std::string_view notae = "_ |     U      ";

struct Cella {
    std::size_t k;
    const char* nomen;
};

class Cellae : public ::testing::TestWithParam<Cella> {};

TEST_P(Cellae, SayTheLetterAndTheMarkOverIt)
{
    EXPECT_EQ(columna(notae, versus, originales(versus, purgatus), GetParam().k), GetParam().nomen);
}

INSTANTIATE_TEST_SUITE_P(Cellae, Cellae,
    ::testing::Values(Cella{0, "littera a, longa"}, Cella{1, "littera r"}, Cella{2, "linea pedis"},
        Cella{4, "littera a"}, Cella{5, "caesura"}, Cella{6, "caesura"}, Cella{8, "littera i, brevis"},
        Cella{14, "littera elisa, e"}, Cella{15, ""}));

TEST(Lectio, TheOriginalsTieEveryColumnToItsLetterBeforeMarking)
{
    const std::string o = originales(versus, purgatus);
    EXPECT_EQ(o[14], 'e');
    EXPECT_EQ(o[2], '\0'); // a bar
    EXPECT_EQ(o[5], ' ');  // the caesura stands on the word space
    EXPECT_EQ(o[6], '\0'); // its second slash is inserted
    EXPECT_EQ(originales(versus, ""), std::string(versus.size(), '\0'));
}

TEST(Lectio, TheRowsReadAsAWhole)
{
    EXPECT_EQ(facies::lectio::versus(versus), "ar, linea pedis, ma, caesura, virumqu");
    EXPECT_EQ(facies::lectio::notae(notae, versus, originales(versus, purgatus)),
        "a longa, linea pedis, caesura, i brevis");
    EXPECT_EQ(facies::lectio::notae("     ", "arma ", ""), "nihil notatum");
    // the engine's rows: "?" is the free last syllable, the elided letters are gone
    EXPECT_EQ(columna("|_?|", "|ao|", "", 2), "littera o, anceps");
    EXPECT_EQ(columna("  ", "a\x7f", "", 1), "signum");
    EXPECT_EQ(columna("  ", "a\xa0", "", 1), "spatium");
}

} // namespace
