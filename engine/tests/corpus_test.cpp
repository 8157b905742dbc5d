// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded corpus, and properties of the engine over every verse of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "corpus.h"
#include "litterae.h"
#include "machina.h"
#include "purgaversum.h"

namespace {

namespace corpus = scansio::corpus;

TEST(Corpus, HoldsTheFileByteForByte)
{
    std::ifstream f(CORPUS_FILE, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    std::string ex;
    for (int i = 0; i < corpus::numerus(); ++i) {
        ex += corpus::versus(i);
        ex += '\n';
    }
    EXPECT_EQ(ex, ss.str());
    EXPECT_EQ(corpus::numerus(), 902);
    EXPECT_EQ(corpus::versus(0), "Sic fatur lacrimans classique immitit habenas,");
    EXPECT_EQ(corpus::versus(901), "");
    EXPECT_EQ(corpus::versus(-1), "");
    EXPECT_EQ(corpus::versus(902), "");
}

TEST(Corpus, NormalisedVersesAreWithinTheirBounds)
{
    for (int i = 0; i < 901; ++i) {
        const std::string v = scansio::purgaversum(corpus::versus(i));
        EXPECT_GE(v.size(), 25u) << i + 1;
        EXPECT_LE(v.size(), 53u) << i + 1;
        EXPECT_EQ(v.find("  "), std::string::npos) << i + 1;
    }
}

// Every accepted verse: equal lines, seven bars, one mark per syllable, each
// foot holding the marks its formula says, and a "?" only at the very end.
TEST(Corpus, EveryScannedVerseIsAWellFormedHexameter)
{
    scansio::Machina m;
    int scansi = 0;
    for (int i = 0; i < corpus::numerus(); ++i) {
        m.versusmagistri = scansio::purgaversum(corpus::versus(i));
        m.scandeversum();
        if (!m.scansiofacta)
            continue;
        ++scansi;
        const std::string& v = m.versusmagistri;
        const std::string& n = m.notaemagistri;
        SCOPED_TRACE(v);
        ASSERT_EQ(v.size(), n.size());
        EXPECT_EQ(std::count(v.begin(), v.end(), '|'), 7);
        for (std::size_t k = 0; k < v.size(); ++k) {
            EXPECT_EQ(v[k] == '|', n[k] == '|');
            EXPECT_EQ(v[k] == '/', n[k] == '/');
            if (scansio::nota(n[k])) {
                EXPECT_TRUE(scansio::vocalis(v[k])) << k;
            }
        }
        const auto q = n.find('?');
        if (q != std::string::npos) {
            EXPECT_EQ(n.find_first_of("U_?", q + 1), std::string::npos);
        }
        // the marks between the bars, foot by foot
        std::string pedes;
        int syllabae = 0;
        for (char c : n.substr(1)) {
            if (c == '|') {
                pedes += syllabae == 3 ? 'D' : syllabae == 2 ? 'S' : '!';
                syllabae = 0;
            } else if (scansio::nota(c)) {
                ++syllabae;
            }
        }
        EXPECT_EQ(pedes, m.formulapedum + "S");
        const auto slashes = std::count(v.begin(), v.end(), '/');
        EXPECT_TRUE(slashes == 0 || (slashes == 2 && v.find(" //") != std::string::npos));
    }
    // our edition of the book: 725 of the 902 lines scan
    EXPECT_EQ(scansi, 725);
}

} // namespace
