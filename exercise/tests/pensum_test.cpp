// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's assignment: its lines read, its faults named by line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "numerusromanus.h"
#include "pensum.h"

namespace {

using exercitatio::Intervallum;
using exercitatio::VitiumPensi;
using scansio::Opus;

// Short aliases for the three works, so each expected interval below reads as work, book, first
// verse, last verse.
constexpr Opus A = Opus::aeneis, M = Opus::metamorphoses, Am = Opus::amores;

TEST(Pensum, GoodLines)
{
    // Each case pairs a raw assignment text with the intervals it must yield, in order. The cases
    // show several rules. A missing work name defaults to the Aeneid. Case and spacing do not
    // matter, and a multi-byte dash is accepted. Verse numbers may be Roman. A single verse n
    // becomes n to n. A comma list stays in one book. A book alone means 1 to versuslibri of that
    // book. Comment lines, blank lines, and CRLF or lone-CR endings are skipped.
    const struct {
        const char* textus;
        std::vector<Intervallum> intervalla;
    } casus[] = {
        {"Aen. I 1-209", {{A, 1, 1, 209}}},
        {"I 1-209", {{A, 1, 1, 209}}},
        {"aen i 1 - 209", {{A, 1, 1, 209}}},
        {"Aeneis 6 847\xe2\x80\x93"
         "899",
            {{A, 6, 847, 899}}},
        {"Aen. I CCIX-CCX", {{A, 1, 209, 210}}},
        {"Met. III 339-510", {{M, 3, 339, 510}}},
        {"Met.III 339-510", {{M, 3, 339, 510}}},
        {"metamorphoses XV 871-879", {{M, 15, 871, 879}}},
        {"Am. I 1-30", {{Am, 1, 1, 30}}},
        {"amores 2 5", {{Am, 2, 5, 5}}},
        {"I 418-440, 494-578", {{A, 1, 418, 440}, {A, 1, 494, 578}}},
        {"\tAen.\tIV 1-5 \xc2\xa0", {{A, 4, 1, 5}}},
        {"Aen. I 756", {{A, 1, 756, 756}}},
        {"Am. III", {{Am, 3, 1, exercitatio::versuslibri(Am, 3)}}},
        {"# a comment\n\nAen. II 1-2\r\nAen. II 3-4\rAen. II 5", {{A, 2, 1, 2}, {A, 2, 3, 4}, {A, 2, 5, 5}}},
    };
    for (const auto& c : casus) {
        // The trace tags any failure with the input text. The ASSERT ends this case early and
        // prints the parser's own message.
        SCOPED_TRACE(c.textus);
        const auto l = exercitatio::legepensum(c.textus);
        ASSERT_TRUE(l) << exercitatio::nuntius(l);
        EXPECT_EQ(l.pensum.intervalla(), c.intervalla);
        // None of these texts has a titulus line, so the title must come back empty.
        EXPECT_EQ(l.pensum.titulus(), "");
    }
    // the last verse of each book: the closing empty line is none
    EXPECT_EQ(exercitatio::versuslibri(A, 1), 756);
    EXPECT_EQ(exercitatio::versuslibri(A, 6), 901);
    EXPECT_EQ(exercitatio::versuslibri(Am, 3), 870);
}

TEST(Pensum, TheTitleStandsBeforeTheRanges)
{
    // Titles follow several rules. The key matches case-insensitively, with or without spaces
    // around the colon. Surrounding blanks are trimmed, and a leading byte-order mark is skipped.
    // A comment may precede the title, and an empty title is allowed. A lone high byte comes back
    // as its two-byte UTF-8 form.
    const struct {
        const char* textus;
        const char* titulus;
    } casus[] = {
        {"titulus: Pensum Martium\nAen. I 1-5", "Pensum Martium"},
        {"\xef\xbb\xbfTitulus :  Verg\xc4\xab"
         "lius, Aen. I  \nAen. I 1-5",
            "Verg\xc4\xab"
            "lius, Aen. I"},
        {"# for Monday\ntitulus:Lunae\nAen. I 1-5", "Lunae"},
        {"titulus:\nAen. I 1-5", ""},
        // a file saved as Latin-1 keeps its letters
        {"titulus: Verg\xeflius\nAen. I 1-5", "Verg\xc3\xaflius"},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(c.textus);
        const auto l = exercitatio::legepensum(c.textus);
        ASSERT_TRUE(l) << exercitatio::nuntius(l);
        EXPECT_EQ(l.pensum.titulus(), c.titulus);
    }
}

TEST(Pensum, BadLinesAreNamed)
{
    const struct {
        std::string textus;
        VitiumPensi vitium;
        int linea;
        const char* res;
    } casus[] = {
        {"Aen. XIII 1-5", VitiumPensi::liberignotus, 1, "Aen. XIII"},
        {"Georg. I 1-10", VitiumPensi::liberignotus, 1, "Georg. I"},
        {"XIII 1-5", VitiumPensi::liberignotus, 1, "XIII"},
        {"Aen. I 1-5\nMet. XVI", VitiumPensi::liberignotus, 2, "Met. XVI"},
        {"Am.", VitiumPensi::liberignotus, 1, "Am."},
        {"# one\n# two\n\nAen. I 700-800", VitiumPensi::extrafines, 4, "700-800"},
        {"Aen. I 757", VitiumPensi::extrafines, 1, "757"},
        {"Aen. I 0-5", VitiumPensi::extrafines, 1, "0-5"},
        {"Aen. I 99999999999999-99999999999999", VitiumPensi::extrafines, 1, "99999999999999-99999999999999"},
        {"Aen. I 209-1", VitiumPensi::inversum, 1, "209-1"},
        {"Aen. I 1-5, 20-10", VitiumPensi::inversum, 1, "20-10"},
        {"Aen. I 1-", VitiumPensi::nonintellectum, 1, "1-"},
        {"Aen. I 1-5,", VitiumPensi::nonintellectum, 1, "1-5,"},
        {"Aen. I 1-5a", VitiumPensi::nonintellectum, 1, "1-5a"},
        {"Aen. I IIII-V", VitiumPensi::nonintellectum, 1, "IIII-V"},
        {"versus 1-5", VitiumPensi::nonintellectum, 1, "versus 1-5"},
        {"Aen. I 1-5\ntitulus: serus", VitiumPensi::titulusserus, 2, ""},
        {"titulus: a\ntitulus: b\nAen. I 1", VitiumPensi::titulusserus, 2, ""},
        {"Aen. I 1-5\n\x01\x02\x03", VitiumPensi::nontextus, 2, ""},
        {std::string("A\0e\0n\0.\0 \0I\0", 12), VitiumPensi::nontextus, 1, ""},
        {"", VitiumPensi::vacuum, 0, ""},
        {"titulus: nihil\n# nothing\n\n", VitiumPensi::vacuum, 0, ""},
        {std::string((1u << 20) + 1, '#'), VitiumPensi::nimismagnum, 0, ""},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(c.textus.substr(0, 60));
        // A refused text must also leave the pensum empty, so callers never receive a partial
        // assignment.
        const auto l = exercitatio::legepensum(c.textus);
        EXPECT_EQ(l.vitium, c.vitium) << exercitatio::nuntius(l);
        EXPECT_EQ(l.linea, c.linea);
        EXPECT_EQ(l.res, c.res);
        EXPECT_TRUE(l.pensum.vacuum());
        // the message names the line, and ends as every refusal does
        const std::string n = exercitatio::nuntius(l);
        EXPECT_TRUE(n.ends_with(" ! Aliud elige.")) << n;
        // Only faults tied to a line carry the "Linea <Roman> : " prefix. Faults of the whole file
        // go straight to the reason.
        if (c.linea > 0) {
            EXPECT_TRUE(n.starts_with("Linea " + numerusromanus(c.linea) + " : ")) << n;
        }
        // Every fault kind must have a non-empty explanatory gloss as well.
        EXPECT_FALSE(exercitatio::glossa(l).empty());
    }
}

TEST(Pensum, WhatTheStudentIsTold)
{
    const struct {
        const char* textus;
        const char* nuntius;
    } casus[] = {
        {"Aen. I 1-5\nAen. XIII 1-5", "Linea II : liber ignotus \"Aen. XIII\" ! Aliud elige."},
        {"Aen. I 700-800",
            "Linea I : versus \"700-800\" extra fines libri (Aen. I habet versus I-DCCLVI) ! Aliud elige."},
        {"Met. III 510-339", "Linea I : versus inversi \"510-339\" (primus post ultimum) ! Aliud elige."},
        {"quid", "Linea I : non intellego \"quid\" (scribe ut \"Aen. I 1-209\") ! Aliud elige."},
        {"", "Pensum nullos versus habet ! Aliud elige."},
    };
    // These are the exact wordings the student sees. Each one quotes res and ends with the common
    // refusal tail.
    for (const auto& c : casus)
        EXPECT_EQ(exercitatio::nuntius(exercitatio::legepensum(c.textus)), c.nuntius);
    // A valid text yields an empty message, which is what lets callers treat an empty nuntius as
    // success.
    EXPECT_EQ(exercitatio::nuntius(exercitatio::legepensum("Aen. I 1")), "");
}

TEST(Pensum, ItsVersesOnceEachInOrder)
{
    // The ranges overlap and are out of order. Verse 2 of Aen. VI appears in both 1-2 and 2-3.
    const auto l = exercitatio::legepensum("Met. III 10-12\nAen. VI 5-6, 1-2\nAen. VI 2-3\nAm. I 1");
    ASSERT_TRUE(l);
    const auto& p = l.pensum;
    // loci sorts by work (Aeneid, Metamorphoses, Amores), then book, then verse, and keeps each
    // verse once. Verse 4 of Aen. VI was never asked for, so it is absent.
    const std::vector<exercitatio::Locus> loci
        = {{A, 6, 1}, {A, 6, 2}, {A, 6, 3}, {A, 6, 5}, {A, 6, 6}, {M, 3, 10}, {M, 3, 11}, {M, 3, 12}, {Am, 1, 1}};
    EXPECT_EQ(p.loci(), loci);
    EXPECT_EQ(p.versus(A, 6), (std::vector<int> {1, 2, 3, 5, 6}));
    EXPECT_TRUE(p.versus(A, 3).empty());
    // libri lists each book once, in the same order as loci.
    EXPECT_EQ(p.libri(), (std::vector<std::pair<Opus, int>> {{A, 6}, {M, 3}, {Am, 1}}));
    EXPECT_TRUE(p.continet({M, 3, 11}));
    EXPECT_FALSE(p.continet({M, 3, 13}));
    EXPECT_FALSE(p.continet({A, 3, 11}));
    EXPECT_FALSE(p.continet({A, 6, 4}));
}

TEST(Pensum, TheAPLatinSyllabusShipsBuiltIn)
{
    // The built-in syllabus sums per book as 317 + 158 + 209 + 160 = 844, matching the loci count.
    const auto& p = exercitatio::pensumap();
    EXPECT_EQ(p.titulus(), "AP Latin : Vergilius");
    EXPECT_EQ(p.loci().size(), 844u);
    EXPECT_EQ(p.libri(), (std::vector<std::pair<Opus, int>> {{A, 1}, {A, 2}, {A, 4}, {A, 6}}));
    EXPECT_EQ(p.versus(A, 1).size(), 317u);
    EXPECT_EQ(p.versus(A, 2).size(), 158u);
    EXPECT_EQ(p.versus(A, 4).size(), 209u);
    EXPECT_EQ(p.versus(A, 6).size(), 160u);
    for (const exercitatio::Locus l :
        {exercitatio::Locus {A, 1, 1}, {A, 1, 209}, {A, 2, 620}, {A, 4, 659}, {A, 6, 899}})
        EXPECT_TRUE(p.continet(l)) << l.liber << " " << l.versus;
    // These are verses just past each range's end, and a book the syllabus skips.
    for (const exercitatio::Locus l : {exercitatio::Locus {A, 1, 210}, {A, 3, 1}, {A, 6, 900}, {A, 4, 362}})
        EXPECT_FALSE(p.continet(l)) << l.liber << " " << l.versus;
    // its text is a pensum file like any other
    EXPECT_EQ(exercitatio::legepensum(exercitatio::textuspensiap()).pensum.loci(), p.loci());
}

TEST(Pensum, AFileIsReadFromDisk)
{
    // The process id in the directory name keeps concurrent test runs from sharing files.
    const auto dir = std::filesystem::temp_directory_path() / ("pensum_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto via = dir / "pensum.txt";
    // Binary mode writes the newline bytes exactly as given.
    std::ofstream(via, std::ios::binary) << "titulus: Martius\nAen. I 1-3\n";
    const auto l = exercitatio::aperipensum(via);
    ASSERT_TRUE(l) << exercitatio::nuntius(l);
    EXPECT_EQ(l.pensum.loci().size(), 3u);
    // A directory and a missing file are both refused as unreadable, not as empty.
    EXPECT_EQ(exercitatio::aperipensum(dir).vitium, VitiumPensi::illegibile);
    EXPECT_EQ(exercitatio::aperipensum(dir / "nullum.txt").vitium, VitiumPensi::illegibile);
    std::filesystem::remove_all(dir);
}

} // namespace
