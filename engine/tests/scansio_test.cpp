// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Stages 4 and 5 and the whole engine, on worked verses.
#include <gtest/gtest.h>

#include <algorithm>

#include "machina.h"
#include "purgaversum.h"

namespace {

using scansio::Machina;

// Normalises the text, runs the whole engine and returns the Machina, so a test can read every
// field the stages left behind.
Machina scansus(const std::string& textus)
{
    Machina m;
    m.versusmagistri = scansio::purgaversum(textus);
    m.scandeversum();
    return m;
}

TEST(Scandeversum, FirstVerseStepByStep)
{
    Machina m;
    m.versusmagistri = scansio::purgaversum("Sic fatur lacrimans classique immitit habenas,");
    EXPECT_EQ(m.versusmagistri, "sic fatur lacrimans classique immitit habenas");
    // Stage 1 drops the final e of classique before the vowel of immitit.
    m.elide();
    EXPECT_EQ(m.versusmagistri, "sic fatur lacrimans classiqu immitit habenas");
    // Stage 2 copies the verse into quantitates between "@@" sentinels and writes consonantal u
    // after q as w.
    m.notadiphthongos();
    EXPECT_EQ(m.quantitates, "@@sic fatur lacrimans classiqw immitit habenas@@");
    // Stage 3 puts one mark on each vowel: _ for long, U for short, ? where the syllable is still
    // open. Consonants stay as they are.
    m.metiresyllabas();
    EXPECT_EQ(m.quantitates, "@@s_c f?t_r l?cr?m_ns cl_ss?qw _mm?t?t h?b?n?s@@");
    // notaepriores holds the first nine measured marks. quantitates becomes a line of spaces with
    // each settled mark under its vowel's column and the sentinels gone.
    m.conferschemata();
    EXPECT_EQ(m.notaepriores, "_?_??__?_");
    EXPECT_EQ(m.quantitates, " _   _ _   U  U _     _  _   _  _ U   U _ ? ");
    ASSERT_TRUE(m.scansiofacta);
    // Exactly one of the sixteen patterns fits, the twelfth, so the scan is accepted.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(m.congruentia[static_cast<std::size_t>(k)], k == 11) << "pattern " << k + 1;
    EXPECT_EQ(m.schemaversus, "___UU_____UU_?");
    EXPECT_EQ(m.formulapedum, "SDSSD");
    // Dividing adds seven bars and a "// " for the caesura after the long of the third foot, so
    // the 44-character verse grows to 54.
    m.dividepedes();
    EXPECT_EQ(m.versusmagistri, "|sic fa|tur lacri|mans // clas|siqu im|mitit ha|benas|");
    EXPECT_EQ(m.notaemagistri, "| _   _| _   U  U| _   //   _ | _   _ | _ U   U| _ ? |");
    EXPECT_EQ(m.versusmagistri.size(), 54u);
}

TEST(Scandeversum, ProdelisionDiphthongAndAFinalConsonant)
{
    Machina m;
    m.versusmagistri = scansio::purgaversum("Este duces, o, si qua via est, cursumque per auras");
    m.elide();
    EXPECT_EQ(m.versusmagistri, "este duces o si qua via st cursumque per auras");
    m.notadiphthongos();
    m.metiresyllabas();
    // "#" silences the second letter of the diphthong au. The i of via is short before a vowel.
    EXPECT_EQ(m.quantitates, "@@_st? d?c_s _ s? qw? vU? st c_rs_mqw? p?r _#r?s@@");
    m.conferschemata();
    EXPECT_EQ(m.notaepriores, "_??__??U?_");
    ASSERT_TRUE(m.scansiofacta);
    EXPECT_EQ(m.formulapedum, "DSDSD");
    m.dividepedes();
    EXPECT_EQ(m.versusmagistri, "|este du|ces o| si // qua vi|a st cur|sumque per| auras|");
    EXPECT_EQ(m.notaemagistri, "|_  U  U| _  _|  _ //   U  U|_     _ | _   U  U | _  ? |");
}

TEST(Conferschemata, RefusesWhenNoneOrSeveralPatternsFit)
{
    Machina duo = scansus("corpora natorum ; stat ductis sortibus urna.");
    EXPECT_FALSE(duo.scansiofacta);
    EXPECT_TRUE(duo.congruentia[7]);  // pattern 8
    EXPECT_TRUE(duo.congruentia[11]); // pattern 12
    // Two patterns fit, and more than one fit is a refusal just as no fit is.
    EXPECT_EQ(std::count(duo.congruentia.begin(), duo.congruentia.end(), true), 2);
    // a refusal leaves the elided verse without bars
    EXPECT_EQ(duo.versusmagistri, "corpora natorum stat ductis sortibus urna");

    Machina brevis = scansus("externique iterum thalami.");
    EXPECT_FALSE(brevis.scansiofacta);
    EXPECT_EQ(brevis.notaepriores.size(), 4u);

    // The inputs have no vowel, only vowels, sentinel characters or typed marks. The mark line is
    // empty only because each Machina here is new.
    for (const char* nihil : {"", "sss ttt", "a e i o", "@@@@", "_ _ _ _ _"}) {
        Machina m = scansus(nihil);
        EXPECT_FALSE(m.scansiofacta) << nihil;
        EXPECT_TRUE(m.notaemagistri.empty()) << nihil;
    }
}

// The same Machina is reused. A failed scan does not clear notaemagistri, so a caller must check
// scansiofacta before reading it.
TEST(Conferschemata, AFailureKeepsThePreviousMarkLine)
{
    Machina m;
    m.versusmagistri = "sic fatur lacrimans classique immitit habenas";
    m.scandeversum();
    const std::string notae = m.notaemagistri;
    m.versusmagistri = "externique iterum thalami";
    m.scandeversum();
    EXPECT_FALSE(m.scansiofacta);
    EXPECT_EQ(m.notaemagistri, notae);
}

TEST(Conferschemata, OnlyOpenMarksTakeThePattern)
{
    // the first vowel, short before a vowel, keeps its "U" though the fit took it as long
    Machina m = scansus("deinde lacrimans classique immitit habenas");
    ASSERT_TRUE(m.scansiofacta);
    EXPECT_EQ(m.notaemagistri.substr(0, 4), "| U_");
    // a long diphthong in the fifth foot's short place stays long
    Machina aera = scansus("tollunt se celeres liquidumque per aera lapsae");
    ASSERT_TRUE(aera.scansiofacta);
    EXPECT_EQ(aera.versusmagistri, "|tollunt| se cele|res // liqui|dumque| per aera| lapsae|");
    EXPECT_EQ(aera.notaemagistri, "| _  _  |  _  U U| _  //  U  U| _   _|  _  _  U|  _  _ |");
}

// quantitates is set by hand so that one bar step runs alone. In every case p is the column of the
// mark plus two.
TEST(Dividepedes, WhereTheBarFallsAfterAFoot)
{
    const struct {
        const char* nomen;
        const char* versus;
        const char* notae;
        bool longa;
        long p;
        const char* post;
    } casus[] = {
        {"one letter ends the word", "ab cd", "_    ", true, 2, "ab| cd"},
        {"next letter is a syllable", "aea", "__U", true, 2, "a|ea"},
        {"diphthong before two consonants", "aest", "_   ", true, 2, "aes|t"},
        {"diphthong before consonant and space", "aes t", "_    ", true, 2, "aes| t"},
        {"diphthong before one consonant", "aeta", "_  U", true, 2, "ae|ta"},
        {"mute and liquid go together", "atra", "_  U", true, 2, "a|tra"},
        {"two final consonants stay", "ant e", "_   U", true, 2, "ant| e"},
        {"two consonants are divided", "anta", "_  U", true, 2, "an|ta"},
        {"one consonant opens the foot", "ana", "_ U", true, 2, "a|na"},
        {"short: final consonant stays", "per a", " U  U", false, 3, "per| a"},
        {"short: bar after the vowel", "pera", " U U", false, 3, "pe|ra"},
    };
    for (const auto& c : casus) {
        Machina m;
        m.versusmagistri = c.versus;
        m.quantitates = c.notae;
        if (c.longa)
            m.lineapostlongam(c.p);
        else
            m.lineapostbrevem(c.p);
        EXPECT_EQ(m.versusmagistri, c.post) << c.nomen;
        // Each inserted bar must widen the mark string as well, or marks would fall under the
        // wrong letters.
        EXPECT_EQ(m.quantitates.size(), m.versusmagistri.size()) << c.nomen;
    }
}

TEST(Dividepedes, AVerseWithNoWordEndAtEitherPlaceHasNoCaesura)
{
    // The verse has no word end at either place a caesura could fall, so no "/" is written.
    Machina m = scansus("ingemuit glaucumque medontaque thersilochumque");
    ASSERT_TRUE(m.scansiofacta);
    EXPECT_EQ(m.versusmagistri.find('/'), std::string::npos);
    EXPECT_EQ(m.notaemagistri.find('/'), std::string::npos);
}

TEST(Scandeversum, ABarTypedIntoTheVerseStaysOneOfItsCharacters)
{
    // found by fuzzing: a typed "|" is no foot bar; the mark line still has exactly seven
    Machina m = scansus("sic fatur lacrimans classique immitit habe|nas");
    ASSERT_TRUE(m.scansiofacta);
    // Seven engine bars and the one typed into habe|nas make eight. The mark line counts only the
    // engine's seven.
    EXPECT_EQ(std::count(m.versusmagistri.begin(), m.versusmagistri.end(), '|'), 8);
    EXPECT_EQ(std::count(m.notaemagistri.begin(), m.notaemagistri.end(), '|'), 7);
    EXPECT_EQ(m.versusmagistri.size(), m.notaemagistri.size());
}

TEST(Scandeversum, AnOverlongTextNeitherHangsNorOverruns)
{
    std::string textus;
    for (int i = 0; i < 200; ++i)
        textus += "arma virumque cano ";
    Machina m = scansus(textus);
    // The text is 3800 characters. Normalising cuts it to 255, and the 10 allowed beyond that are
    // the characters division adds, as in the 44-to-54 verse above.
    EXPECT_LE(m.versusmagistri.size(), 255u + 10u);
    // 300 consonants with no vowel, longer than the cut, must end in a refusal.
    std::string consonantes(300, 's');
    EXPECT_FALSE(scansus(consonantes).scansiofacta);
}

} // namespace
