// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The twelve embedded books, and properties of the engine over every verse of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "corpus.h"
#include "liber.h"
#include "litterae.h"
#include "machina.h"
#include "numerusromanus.h"
#include "purgaversum.h"
#include "transcriptio.h"

namespace {

using scansio::liber;
using scansio::numeruslibrorum;

std::string legefontem(int n)
{
    const std::string nomen = std::string(LIBRI_DIR) + (n < 10 ? "/liber0" : "/liber") + std::to_string(n) + ".txt";
    std::ifstream f(nomen, std::ios::binary);
    EXPECT_TRUE(f) << nomen;
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Verses per book and the ordinal in each caption, as the edition counts them.
constexpr struct {
    int versus;
    const char* ordinalis;
} editio[numeruslibrorum] = {
    {756, "Primus"}, {804, "Secundus"}, {718, "Tertius"}, {705, "Quartus"}, {871, "Quintus"}, {901, "Sextus"},
    {817, "Septimus"}, {731, "Octavus"}, {818, "Nonus"}, {908, "Decimus"}, {915, "Undecimus"}, {952, "Duodecimus"},
};

TEST(Libri, EveryBookHoldsItsFileByteForByte)
{
    int versus = 0;
    for (int n = 1; n <= numeruslibrorum; ++n) {
        SCOPED_TRACE(n);
        const auto& l = liber(n);
        std::string ex;
        for (int i = 0; i < l.numerus(); ++i) {
            ex += l.versus(i);
            ex += '\n';
        }
        EXPECT_EQ(ex, legefontem(n));
        // the verses, then one empty line
        const auto& e = editio[n - 1];
        EXPECT_EQ(l.numerus(), e.versus + 1);
        EXPECT_NE(l.versus(e.versus - 1), "");
        EXPECT_EQ(l.versus(e.versus), "");
        EXPECT_EQ(l.versus(-1), "");
        EXPECT_EQ(l.versus(l.numerus()), "");
        EXPECT_EQ(l.ordo(), n);
        EXPECT_EQ(l.titulus(), std::string("P. Vergili Maronis Aeneidos Liber ") + e.ordinalis);
        EXPECT_EQ(l.titulus(), scansio::tituli[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(l.nomen(), numerusromanus(n));
        // asked again, the same book: split once, kept for the run
        EXPECT_EQ(&liber(n), &l);
        versus += e.versus;
    }
    EXPECT_EQ(versus, 9896);
    for (int n : {0, -1, 13})
        EXPECT_EQ(liber(n).numerus(), 0) << n;
}

TEST(Libri, BookSixIsTheCorpusTheTrainerOpensWith)
{
    namespace corpus = scansio::corpus;
    EXPECT_EQ(corpus::titulus, "P. Vergili Maronis Aeneidos Liber Sextus");
    EXPECT_EQ(corpus::numerus(), 902);
    EXPECT_EQ(corpus::versus(0), "Sic fatur lacrimans classique immitit habenas,");
    EXPECT_EQ(corpus::versus(900), liber(6).versus(900));
    EXPECT_EQ(corpus::versus(901), "");
    EXPECT_EQ(corpus::versus(902), "");
}

// A verse pasted into the verse dialog goes through ex_utf8: the books' own
// lines (ASCII and the no-break space) must come out of it as they went in.
TEST(Libri, EveryLineSurvivesTheVerseDialogsTranscription)
{
    for (int n = 1; n <= numeruslibrorum; ++n)
        for (int i = 0; i < liber(n).numerus(); ++i) {
            const std::string_view v = liber(n).versus(i);
            ASSERT_EQ(scansio::ex_utf8(std::string(scansio::in_utf8(v))), v) << n << ' ' << i + 1;
        }
}

// The bounds the engine and the judge are built for: raw lines up to 62
// characters, normalised verses of 7 to 58 characters and at most 50 letters.
// The longest verse of each book is scanned on its own, as a student would
// pick it.
TEST(Libri, NormalisedVersesAreWithinTheirBounds)
{
    std::size_t longissimus = 0, litteraeplurimae = 0;
    for (int n = 1; n <= numeruslibrorum; ++n) {
        const auto& l = liber(n);
        int maximus = 0;
        for (int i = 0; i + 1 < l.numerus(); ++i) {
            EXPECT_LE(l.versus(i).size(), 62u) << n << ' ' << i + 1;
            const std::string v = scansio::purgaversum(l.versus(i));
            EXPECT_GE(v.size(), 7u) << n << ' ' << i + 1;
            EXPECT_LE(v.size(), 58u) << n << ' ' << i + 1;
            EXPECT_EQ(v.find("  "), std::string::npos) << n << ' ' << i + 1;
            const auto litterae = static_cast<std::size_t>(
                std::count_if(v.begin(), v.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
            litteraeplurimae = std::max(litteraeplurimae, litterae);
            longissimus = std::max(longissimus, v.size());
            if (v.size() > scansio::purgaversum(l.versus(maximus)).size())
                maximus = i;
        }
        scansio::Machina m;
        m.versusmagistri = scansio::purgaversum(l.versus(maximus));
        m.scandeversum();
        if (m.scansiofacta) {
            EXPECT_EQ(m.notaemagistri.size(), m.versusmagistri.size()) << n << ' ' << maximus + 1;
        }
    }
    EXPECT_EQ(longissimus, 58u);
    EXPECT_EQ(litteraeplurimae, 50u);
}

// Every accepted verse: equal lines, seven bars, one mark per syllable, each
// foot holding the marks its formula says, and a "?" only at the very end.
TEST(Libri, EveryScannedVerseIsAWellFormedHexameter)
{
    // our edition of the books: so many of each book's lines scan (Book VI: 725 of 902)
    constexpr int scansiexspectati[numeruslibrorum] = {610, 696, 600, 599, 723, 725, 653, 600, 668, 734, 768, 805};
    scansio::Machina m;
    for (int n = 1; n <= numeruslibrorum; ++n) {
        const auto& l = liber(n);
        int scansi = 0;
        for (int i = 0; i < l.numerus(); ++i) {
            m.versusmagistri = scansio::purgaversum(l.versus(i));
            m.scandeversum();
            if (!m.scansiofacta)
                continue;
            ++scansi;
            const std::string& v = m.versusmagistri;
            const std::string& notae = m.notaemagistri;
            SCOPED_TRACE(v);
            ASSERT_EQ(v.size(), notae.size());
            EXPECT_EQ(std::count(v.begin(), v.end(), '|'), 7);
            for (std::size_t k = 0; k < v.size(); ++k) {
                EXPECT_EQ(v[k] == '|', notae[k] == '|');
                EXPECT_EQ(v[k] == '/', notae[k] == '/');
                if (scansio::nota(notae[k])) {
                    EXPECT_TRUE(scansio::vocalis(v[k])) << k;
                }
            }
            const auto q = notae.find('?');
            if (q != std::string::npos) {
                EXPECT_EQ(notae.find_first_of("U_?", q + 1), std::string::npos);
            }
            // the marks between the bars, foot by foot
            std::string pedes;
            int syllabae = 0;
            for (char c : notae.substr(1)) {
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
        EXPECT_EQ(scansi, scansiexspectati[n - 1]) << "book " << n;
    }
}

} // namespace
