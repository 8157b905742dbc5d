// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The levels of every book, pinned: a change of the engine, of its reasons or
// of the table of rules that moves a verse to another level shows here.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "gradus_libri.h"
#include "liber.h"
#include "numerusromanus.h"

namespace {

using Numeri = std::array<int, exercitatio::gradusmaximus + 1>;

// For each book: how many lines are refused, and how many verses have each
// level I to VI, by the rules and read lexicon first.
TEST(GradusLibrorum, HowManyVersesOfEachBookHaveEachLevel)
{
    const struct {
        scansio::Opus opus;
        int liber;
        Numeri regulae, doctius;
    } libri[] = {
        {scansio::Opus::aeneis, 1, {147, 117, 98, 162, 143, 90, 0}, {7, 114, 94, 153, 135, 84, 170}},
        {scansio::Opus::aeneis, 2, {109, 108, 88, 217, 167, 116, 0}, {11, 103, 82, 212, 165, 108, 124}},
        {scansio::Opus::aeneis, 3, {119, 101, 70, 183, 169, 77, 0}, {13, 97, 68, 176, 162, 72, 131}},
        {scansio::Opus::aeneis, 4, {107, 101, 90, 173, 154, 81, 0}, {8, 97, 87, 170, 148, 77, 119}},
        {scansio::Opus::aeneis, 5, {149, 122, 101, 184, 190, 126, 0}, {12, 116, 96, 178, 178, 120, 172}},
        {scansio::Opus::aeneis, 6, {177, 137, 108, 182, 179, 119, 0}, {5, 134, 106, 179, 168, 110, 200}},
        {scansio::Opus::aeneis, 7, {165, 128, 95, 186, 160, 84, 0}, {15, 127, 91, 184, 152, 79, 170}},
        {scansio::Opus::aeneis, 8, {132, 104, 90, 180, 139, 87, 0}, {7, 98, 89, 170, 133, 83, 152}},
        {scansio::Opus::aeneis, 9, {151, 127, 97, 172, 170, 102, 0}, {11, 123, 96, 169, 168, 95, 157}},
        {scansio::Opus::aeneis, 10, {175, 148, 103, 182, 197, 104, 0}, {20, 142, 100, 180, 187, 99, 181}},
        {scansio::Opus::aeneis, 11, {148, 137, 95, 216, 192, 128, 0}, {6, 133, 92, 210, 187, 123, 165}},
        {scansio::Opus::aeneis, 12, {148, 136, 92, 230, 199, 148, 0}, {11, 131, 91, 225, 194, 143, 158}},
        {scansio::Opus::metamorphoses, 1, {137, 172, 126, 81, 194, 70, 0}, {13, 167, 119, 77, 179, 65, 160}},
        {scansio::Opus::metamorphoses, 2, {143, 197, 158, 99, 206, 73, 0}, {4, 183, 151, 94, 199, 70, 175}},
        {scansio::Opus::metamorphoses, 3, {137, 133, 135, 87, 171, 71, 0}, {9, 129, 132, 85, 161, 67, 151}},
        {scansio::Opus::metamorphoses, 4, {147, 166, 145, 75, 199, 72, 0}, {16, 157, 139, 74, 194, 65, 159}},
        {scansio::Opus::metamorphoses, 5, {134, 116, 123, 71, 176, 59, 0}, {18, 111, 118, 69, 163, 57, 143}},
        {scansio::Opus::metamorphoses, 6, {122, 172, 116, 75, 166, 71, 0}, {8, 166, 107, 72, 157, 67, 145}},
        {scansio::Opus::metamorphoses, 7, {162, 180, 144, 94, 212, 74, 0}, {8, 167, 136, 92, 202, 69, 192}},
        {scansio::Opus::metamorphoses, 8, {149, 196, 129, 90, 219, 102, 0}, {14, 191, 123, 86, 199, 89, 183}},
        {scansio::Opus::metamorphoses, 9, {143, 155, 150, 75, 198, 77, 0}, {5, 151, 145, 73, 192, 74, 158}},
        {scansio::Opus::metamorphoses, 10, {115, 166, 117, 78, 191, 73, 0}, {4, 163, 115, 75, 188, 68, 127}},
        {scansio::Opus::metamorphoses, 11, {147, 184, 138, 76, 187, 64, 0}, {17, 178, 129, 73, 181, 59, 159}},
        {scansio::Opus::metamorphoses, 12, {108, 124, 90, 61, 191, 55, 0}, {9, 117, 87, 60, 184, 51, 121}},
        {scansio::Opus::metamorphoses, 13, {175, 170, 164, 93, 277, 90, 0}, {7, 164, 156, 87, 268, 82, 205}},
        {scansio::Opus::metamorphoses, 14, {140, 199, 148, 91, 202, 72, 0}, {2, 196, 145, 91, 198, 71, 149}},
        {scansio::Opus::metamorphoses, 15, {138, 181, 142, 113, 203, 103, 0}, {9, 177, 139, 108, 193, 100, 154}},
        {scansio::Opus::amores, 1, {111, 324, 114, 56, 144, 30, 0}, {5, 311, 112, 55, 136, 29, 131}},
        {scansio::Opus::amores, 2, {112, 331, 105, 68, 166, 31, 0}, {12, 319, 99, 65, 157, 26, 135}},
        {scansio::Opus::amores, 3, {123, 351, 121, 54, 189, 33, 0}, {10, 340, 117, 51, 181, 29, 143}},
    };
    // The trace carries the book's name into every failure, so a shifted count points straight to
    // the book whose levels moved.
    for (const auto& l : libri) {
        SCOPED_TRACE(scansio::liber(l.opus, l.liber).nomen());
        // Levels by the rules alone: gradus gives one entry per line of the book, and
        // numerigraduum folds those entries into the seven-slot tally compared with the row.
        EXPECT_EQ(exercitatio::numerigraduum(exercitatio::gradus(l.opus, l.liber, false)), l.regulae);
        // The same book read lexicon first; the refused count falls sharply because many verses
        // the rules refuse scan with the lexicon's lengths.
        EXPECT_EQ(exercitatio::numerigraduum(exercitatio::gradus(l.opus, l.liber, true)), l.doctius);
    }
}

// A teacher's text is read on the spot, a book from what is kept: the same
// lines give the same levels, in the same places.
TEST(GradusLibrorum, ATeachersTextHasTheLevelsOfTheSameLinesInABook)
{
    // Both readings are checked, since the lexicon changes which lines scan and at what level.
    for (const bool doctior : {false, true}) {
        // The kept text of Book VI is turned back into a teacher's text, so the levels must come
        // from scanning it on the spot; comparing whole vectors checks every line's requisites in
        // the same position.
        const auto textus = scansio::Liber::extextu("locus.txt", std::string(scansio::textuslibri(6)));
        EXPECT_EQ(exercitatio::gradus(textus, doctior), exercitatio::gradus(scansio::Opus::aeneis, 6, doctior));
        // Amores II is read from text with the extra true argument, and its levels must still
        // match the kept book line for line.
        const auto amores
            = scansio::Liber::extextu("elegi.txt", std::string(scansio::textuslibri(scansio::Opus::amores, 2)), true);
        EXPECT_EQ(exercitatio::gradus(amores, doctior), exercitatio::gradus(scansio::Opus::amores, 2, doctior));
    }
    // Metamorphoses has books 1 to 15 in the table above, so book 16 lies outside the work and
    // gives an empty result rather than a failure.
    EXPECT_TRUE(exercitatio::gradus(scansio::Opus::metamorphoses, 16, false).empty());
    // Book 0 lies below the range of any work; it is empty with the lexicon on as well.
    EXPECT_TRUE(exercitatio::gradus(scansio::Opus::amores, 0, true).empty());
}

} // namespace
