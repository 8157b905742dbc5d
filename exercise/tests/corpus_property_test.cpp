// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Properties over every verse of the twelve books that the engine accepts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "acta.h"
#include "collatio.h"
#include "discipulus.h"
#include "iudicium.h"
#include "liber.h"
#include "litterae.h"
#include "notae.h"

namespace {

using exercitatio::Exercitium;

// Each line of each book, with the book's number and "book verse" for the messages.
template <typename F> void perlibros(F&& f)
{
    for (int n = 1; n <= scansio::numeruslibrorum; ++n) {
        const auto& l = scansio::liber(n);
        for (int i = 0; i < l.numerus(); ++i)
            f(n, l.versus(i), std::to_string(n) + " " + std::to_string(i + 1));
    }
}

// Whatever the student clicks, the two lines keep one length, the bars are
// counted right and never exceed six, and the saved copy keeps its length.
TEST(CorpusProperty, MarkingKeepsItsInvariantsOnEveryVerse)
{
    std::mt19937 alea(1234);
    perlibros([&](int, std::string_view versus, const std::string& ubi) {
        Exercitium e;
        if (!probatio::incipe(e, std::string(versus)))
            return;
        for (int k = 0; k < 400; ++k) {
            const int n = static_cast<int>(e.versusdiscipuli.size());
            const int p = std::uniform_int_distribution<int>(0, n + 1)(alea);
            switch (alea() % 4) {
            case 0: exercitatio::notaquantitatem(e, p); break;
            case 1: exercitatio::notapedem(e, p); break;
            case 2: exercitatio::notaelisionem(e, p); break;
            default: exercitatio::notacaesuram(e, p); break;
            }
            ASSERT_EQ(e.notaediscipuli.size(), e.versusdiscipuli.size()) << ubi;
            ASSERT_EQ(e.versusservatus.size(), e.versusdiscipuli.size()) << ubi;
            const auto bars = std::count(e.versusdiscipuli.begin(), e.versusdiscipuli.end(), '|');
            ASSERT_EQ(bars, e.lineaepedum) << ubi;
            ASSERT_EQ(std::count(e.notaediscipuli.begin(), e.notaediscipuli.end(), '|'), bars);
            ASSERT_LE(e.lineaepedum, 6);
        }
        // and whatever was marked, the verdict has one flag of each group
        exercitatio::Acta acta;
        exercitatio::laboravi(e, acta);
        if (!e.nihilactum) {
            EXPECT_EQ(e.prosodianulla + e.prosodiabona + e.prosodiamala, 1);
            EXPECT_EQ(e.scansionulla + e.scansiobona + e.scansiomala, 1);
            EXPECT_EQ(e.caesuranulla + e.caesurabona + e.caesuramala, 1);
        }
    });
}

// A student who copies the engine's scansion exactly is judged wholly right,
// on every verse with a caesura, except where the student's rules forbid it.
TEST(CorpusProperty, CopyingTheEngineIsJudgedAllRight)
{
    std::array<int, scansio::numeruslibrorum + 1> probati{};
    std::vector<std::string> impossibiles;
    perlibros([&](int n, std::string_view versus, const std::string& ubi) {
        Exercitium e;
        if (!probatio::incipe(e, std::string(versus)))
            return;
        if (e.versusmagistri.find('/') == std::string::npos)
            return;
        const std::string cur = probatio::imitare(e);
        if (!cur.empty()) {
            impossibiles.push_back("verse " + ubi + ": " + cur);
            return;
        }
        exercitatio::Acta acta;
        const auto c = exercitatio::laboravi(e, acta);
        EXPECT_TRUE(e.omniarecta) << "verse " << ubi << "\n" << e.notaediscipuli << "\n" << e.versusdiscipuli
                                  << "\n" << e.notaemagistri << "\n" << e.versusmagistri;
        EXPECT_FALSE(c.revela);
        EXPECT_TRUE(c.inscribe);
        ++probati[static_cast<std::size_t>(n)];
    });
    for (const auto& s : impossibiles)
        std::cout << "  not possible for a student: " << s << '\n';
    // Of the verses with a caesura, these are copied in each book (725 of
    // book VI's 901 verses scan, 724 have a caesura and 9 cannot be copied);
    // a change of the engine or of the student's rules shows here.
    const std::array<int, scansio::numeruslibrorum + 1> expectati = {
        0, 606, 692, 595, 593, 712, 715, 647, 590, 658, 725, 758, 793};
    EXPECT_EQ(probati, expectati);
    EXPECT_EQ(impossibiles.size(), 62u);
    // every verse named above fails for a reason the student's rules give
    for (const auto& s : impossibiles)
        EXPECT_NE(s.find("diphthong"), std::string::npos) << s;
}

// With "Machina doctior", every verse it scans: a student who copies its
// scansion, with the mouse or with the keys, is judged wholly right, and the
// comparison finds nothing wrong. Read lexicon first, the second letter of a
// pair the rules call a diphthong can take a mark, so no verse is out of a
// student's reach.
TEST(CorpusProperty, CopyingTheLexiconFirstScansionIsJudgedAllRight)
{
    std::array<int, scansio::numeruslibrorum + 1> probati{};
    std::vector<std::string> impossibiles;
    perlibros([&](int n, std::string_view versus, const std::string& ubi) {
        for (const bool claves : {false, true}) {
            Exercitium e;
            e.doctior = true;
            if (!probatio::incipe(e, std::string(versus)))
                return;
            ASSERT_TRUE(e.exlexico);
            if (e.versusmagistri.find('/') == std::string::npos)
                return;
            if (const std::string cur = probatio::imitare(e, claves); !cur.empty()) {
                impossibiles.push_back("verse " + ubi + ": " + cur);
                return;
            }
            const auto c = exercitatio::confer(e);
            EXPECT_TRUE(c.nihilerratum()) << "verse " << ubi;
            exercitatio::Acta acta;
            exercitatio::laboravi(e, acta);
            EXPECT_TRUE(e.omniarecta) << "verse " << ubi << "\n" << e.notaediscipuli << "\n" << e.versusdiscipuli
                                      << "\n" << e.notaemagistri << "\n" << e.versusmagistri;
            probati[static_cast<std::size_t>(n)] += claves ? 0 : 1;
        }
    });
    for (const auto& s : impossibiles)
        std::cout << "  not possible for a student: " << s << '\n';
    EXPECT_TRUE(impossibiles.empty());
    // of the verses each book scans lexicon first (Book VI: 897), those with a caesura
    const std::array<int, scansio::numeruslibrorum + 1> expectati = {
        0, 748, 792, 702, 695, 854, 896, 802, 721, 805, 886, 908, 937};
    EXPECT_EQ(probati, expectati);
}

// The judge compares sequences of at most longitudoseriei places (letters, h
// and bars). The longest verse of the twelve books has 50 letters: with the
// student's six bars and the two the judge supplies, 58 places. Every verse
// the engine accepts fits whole, on both sides.
TEST(CorpusProperty, TheJudgeSeesEveryPlaceOfEveryVerse)
{
    const auto loca = [](const std::string& s) {
        return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
            return scansio::vocalis(c) || scansio::consonans(c) || c == 'h' || c == '|';
        }));
    };
    std::size_t plurima = 0;
    perlibros([&](int, std::string_view versus, const std::string& ubi) {
        Exercitium e;
        if (!probatio::incipe(e, std::string(versus)) || !probatio::imitare(e).empty())
            return;
        const std::size_t discipuli = loca(e.versusdiscipuli) + 2;
        EXPECT_LE(discipuli, exercitatio::longitudoseriei) << ubi;
        EXPECT_LE(loca(e.versusmagistri), exercitatio::longitudoseriei) << ubi;
        plurima = std::max(plurima, discipuli);
    });
    std::cout << "  most places the judge reads: " << plurima << " of " << exercitatio::longitudoseriei << '\n';
    EXPECT_GT(plurima, 50u);
}

} // namespace
