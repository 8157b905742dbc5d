// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Properties over every verse of the corpus that the engine accepts.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "acta.h"
#include "corpus.h"
#include "discipulus.h"
#include "iudicium.h"
#include "notae.h"

namespace {

using exercitatio::Exercitium;

// Whatever the student clicks, the two lines keep one length, the bars are
// counted right and never exceed six, and the saved copy keeps its length.
TEST(CorpusProperty, MarkingKeepsItsInvariantsOnEveryVerse)
{
    std::mt19937 alea(1234);
    for (int i = 0; i < scansio::corpus::numerus(); ++i) {
        Exercitium e;
        if (!probatio::incipe(e, std::string(scansio::corpus::versus(i))))
            continue;
        for (int k = 0; k < 400; ++k) {
            const int n = static_cast<int>(e.versusdiscipuli.size());
            const int p = std::uniform_int_distribution<int>(0, n + 1)(alea);
            switch (alea() % 4) {
            case 0: exercitatio::notaquantitatem(e, p); break;
            case 1: exercitatio::notapedem(e, p); break;
            case 2: exercitatio::notaelisionem(e, p); break;
            default: exercitatio::notacaesuram(e, p); break;
            }
            ASSERT_EQ(e.notaediscipuli.size(), e.versusdiscipuli.size()) << "verse " << i + 1;
            ASSERT_EQ(e.versusservatus.size(), e.versusdiscipuli.size()) << "verse " << i + 1;
            const auto bars = std::count(e.versusdiscipuli.begin(), e.versusdiscipuli.end(), '|');
            ASSERT_EQ(bars, e.lineaepedum) << "verse " << i + 1;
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
    }
}

// A student who copies the engine's scansion exactly is judged wholly right,
// on every verse with a caesura, except where the student's rules forbid it.
TEST(CorpusProperty, CopyingTheEngineIsJudgedAllRight)
{
    int probati = 0;
    std::vector<std::string> impossibiles;
    for (int i = 0; i < scansio::corpus::numerus(); ++i) {
        Exercitium e;
        if (!probatio::incipe(e, std::string(scansio::corpus::versus(i))))
            continue;
        if (e.versusmagistri.find('/') == std::string::npos)
            continue;
        const std::string cur = probatio::imitare(e);
        if (!cur.empty()) {
            impossibiles.push_back("verse " + std::to_string(i + 1) + ": " + cur);
            continue;
        }
        exercitatio::Acta acta;
        const auto c = exercitatio::laboravi(e, acta);
        EXPECT_TRUE(e.omniarecta) << "verse " << i + 1 << "\n" << e.notaediscipuli << "\n" << e.versusdiscipuli
                                  << "\n" << e.notaemagistri << "\n" << e.versusmagistri;
        EXPECT_FALSE(c.revela);
        EXPECT_TRUE(c.inscribe);
        ++probati;
    }
    for (const auto& s : impossibiles)
        std::cout << "  not possible for a student: " << s << '\n';
    // of the 725 verses the engine accepts, 724 have a caesura; on 9 of them the
    // student's rules cannot copy the engine's marks
    EXPECT_EQ(probati, 715);
    EXPECT_EQ(impossibiles.size(), 9u);
    // every verse named above fails for a reason the student's rules give
    for (const auto& s : impossibiles)
        EXPECT_NE(s.find("diphthong"), std::string::npos) << s;
}

} // namespace
