// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Ovid's works beside the Aeneid: the embedded books, how a book is cited, the
// poems of the Amores, the metre of each line, and the engine over every line.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

#include "carmina.h"
#include "liber.h"
#include "litterae.h"
#include "machina.h"
#include "numerusromanus.h"
#include "opera.h"
#include "purgaversum.h"

namespace {

using scansio::Metrum;
using scansio::Opus;

std::string legefontem(const std::string& nomen)
{
    const std::string via = std::string(OVIDIUS_DIR) + "/" + nomen;
    std::ifstream f(via, std::ios::binary);
    EXPECT_TRUE(f) << via;
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::string nomenfontis(Opus opus, int n)
{
    if (opus == Opus::amores)
        return "amores" + std::to_string(n) + ".txt";
    return std::string("metamorphoses") + (n < 10 ? "0" : "") + std::to_string(n) + ".txt";
}

// The verses of each book, as the edition counts them.
constexpr std::array<int, 15> versusmetamorphoseon = {
    779, 875, 733, 803, 678, 721, 865, 884, 797, 739, 795, 628, 968, 851, 879};
constexpr std::array<int, 3> versusamorum = {778, 812, 870};

int versusinlibro(Opus opus, int n)
{
    return opus == Opus::amores ? versusamorum[static_cast<std::size_t>(n - 1)]
                                : versusmetamorphoseon[static_cast<std::size_t>(n - 1)];
}

TEST(Opera, EveryBookOfOvidHoldsItsFileByteForByte)
{
    int versus = 0;
    for (const Opus opus : {Opus::metamorphoses, Opus::amores}) {
        const auto& d = scansio::descriptio(opus);
        for (int n = 1; n <= d.libri; ++n) {
            SCOPED_TRACE(nomenfontis(opus, n));
            const auto& l = scansio::liber(opus, n);
            std::string ex;
            for (int i = 0; i < l.numerus(); ++i) {
                ex += l.versus(i);
                ex += '\n';
            }
            EXPECT_EQ(ex, legefontem(nomenfontis(opus, n)));
            EXPECT_EQ(scansio::textuslibri(opus, n), legefontem(nomenfontis(opus, n)));
            // the verses, then one empty line
            EXPECT_EQ(l.numerus(), versusinlibro(opus, n) + 1);
            EXPECT_NE(l.versus(l.numerus() - 2), "");
            EXPECT_EQ(l.versus(l.numerus() - 1), "");
            EXPECT_EQ(l.opus(), opus);
            EXPECT_EQ(l.ordo(), n);
            EXPECT_EQ(l.titulus(), d.tituli[static_cast<std::size_t>(n - 1)]);
            EXPECT_EQ(l.nomen(), std::string(d.abbreviatio) + " " + numerusromanus(n));
            EXPECT_EQ(&scansio::liber(opus, n), &l);
            versus += versusinlibro(opus, n);
        }
        for (int n : {0, -1, d.libri + 1})
            EXPECT_EQ(scansio::liber(opus, n).numerus(), 0) << n;
    }
    EXPECT_EQ(versus, 11995 + 2460);
}

TEST(Opera, WorksAndCaptions)
{
    const struct {
        Opus opus;
        int libri;
        int liber;
        const char* titulus;
        const char* nomen;
    } casus[] = {
        {Opus::aeneis, 12, 6, "P. Vergili Maronis Aeneidos Liber Sextus", "VI"},
        {Opus::metamorphoses, 15, 3, "P. Ovidi Nasonis Metamorphoseon Liber Tertius", "Met. III"},
        {Opus::metamorphoses, 15, 13, "P. Ovidi Nasonis Metamorphoseon Liber Tertius Decimus", "Met. XIII"},
        {Opus::metamorphoses, 15, 15, "P. Ovidi Nasonis Metamorphoseon Liber Quintus Decimus", "Met. XV"},
        {Opus::amores, 3, 2, "P. Ovidi Nasonis Amorum Liber Secundus", "Am. II"},
    };
    for (const auto& c : casus) {
        EXPECT_EQ(scansio::descriptio(c.opus).libri, c.libri);
        EXPECT_EQ(scansio::descriptio(c.opus).tituli.size(), static_cast<std::size_t>(c.libri));
        const auto& l = scansio::liber(c.opus, c.liber);
        EXPECT_EQ(l.titulus(), c.titulus);
        EXPECT_EQ(l.nomen(), c.nomen);
    }
    // the Aeneid as it always was: liber(n) and tituli are its own
    EXPECT_EQ(&scansio::liber(6), &scansio::liber(Opus::aeneis, 6));
    EXPECT_EQ(scansio::tituli[5], scansio::liber(6).titulus());
    EXPECT_EQ(scansio::textuslibri(6), scansio::textuslibri(Opus::aeneis, 6));
}

TEST(Opera, AWorkOrABookNamedAsACitation)
{
    const struct {
        const char* verbum;
        int opus; // -1: no work
        int liber; // 0: no book (for a citation)
    } casus[] = {
        {"Met. III", 1, 3}, {"met. iii", 1, 3}, {"Met.III", 1, 3}, {"Met III", 1, 3}, {"Met. 3", 1, 3},
        {"metamorphoses 15", 1, 15}, {"Am. II", 2, 2}, {"Amores 1", 2, 1}, {"Aen. VI", 0, 6}, {"aeneis XII", 0, 12},
        {"Met. XVI", 1, 0}, {"Am. IV", 2, 0}, {"Aen. 13", 0, 0}, {"Met. IIII", 1, 0}, {"Met.. III", 1, 0},
        {"Met.  III", 1, 0}, {"Met", 1, 0}, {"Met.", 1, 0}, {"Ov. III", -1, 0}, {"III", -1, 0}, {"", -1, 0},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(c.verbum);
        const auto l = scansio::librumexcitatione(c.verbum);
        EXPECT_EQ(l.has_value(), c.liber > 0);
        if (l) {
            EXPECT_EQ(static_cast<int>(l->opus), c.opus);
            EXPECT_EQ(l->liber, c.liber);
        }
    }
    const struct {
        const char* verbum;
        int opus;
    } opera[] = {
        {"aeneis", 0}, {"Aeneis", 0}, {"Aen.", 0}, {"aen", 0}, {"metamorphoses", 1}, {"Met.", 1}, {"MET", 1},
        {"amores", 2}, {"Am.", 2}, {"am", 2}, {"Am..", -1}, {"ovidius", -1}, {"", -1}, {"Met. III", -1},
    };
    for (const auto& c : opera) {
        const auto o = scansio::opusexnomine(c.verbum);
        EXPECT_EQ(o ? static_cast<int>(*o) : -1, c.opus) << c.verbum;
    }
}

TEST(Opera, ThePoemsOfTheAmores)
{
    const auto& carmina = scansio::carminaamorum();
    ASSERT_EQ(carmina.size(), 52u);
    // each book's poems follow one another, from its first line to its last
    // verse, each with an even number of verses
    int liber = 0, proxima = 1;
    for (const auto& c : carmina) {
        SCOPED_TRACE(std::to_string(c.liber) + " " + c.nomen);
        if (c.liber != liber) {
            if (liber > 0) {
                EXPECT_EQ(proxima, versusamorum[static_cast<std::size_t>(liber - 1)] + 1);
            }
            liber = c.liber;
            proxima = 1;
        }
        EXPECT_EQ(c.primalinea, proxima);
        EXPECT_EQ((c.ultimalinea - c.primalinea + 1) % 2, 0);
        proxima = c.ultimalinea + 1;
    }
    EXPECT_EQ(proxima, versusamorum[2] + 1);

    const struct {
        int liber;
        int linea; // 1-based line of the book file
        const char* locus;
    } casus[] = {
        {1, 1, "epigramma, versus I"},
        {1, 4, "epigramma, versus IV"},
        {1, 5, "carmen I, versus I"},
        {1, 316, "carmen VII, versus XXXIV"},
        {1, 778, "carmen XV, versus XLII"},
        {1, 779, ""}, // the closing empty line
        {2, 2, "carmen I, versus II"},
        {2, 374, "carmen IX a, versus XXIV"},
        {2, 375, "carmen IX b, versus XXV"},
        {3, 701, "carmen XI b, versus XXXIII"},
        {3, 870, "carmen XV, versus XX"},
        {3, 0, ""},
        {4, 1, ""},
    };
    for (const auto& c : casus) {
        EXPECT_EQ(scansio::nomenloci(scansio::locusamorum(c.liber, c.linea - 1)), c.locus)
            << c.liber << ' ' << c.linea;
        if (c.liber >= 1 && c.liber <= 3) {
            EXPECT_EQ(scansio::liber(Opus::amores, c.liber).locus(c.linea - 1), c.locus);
        }
    }
    EXPECT_EQ(scansio::liber(6).locus(0), "");
    EXPECT_EQ(scansio::liber(Opus::metamorphoses, 3).locus(0), "");
}

TEST(Opera, EachLineKnowsItsMetre)
{
    // the Amores: odd lines hexameters, even lines pentameters, across each book
    for (int n = 1; n <= 3; ++n) {
        const auto& l = scansio::liber(Opus::amores, n);
        EXPECT_TRUE(l.elegi());
        for (int i = 0; i < l.numerus(); ++i)
            ASSERT_EQ(l.metrum(i), i % 2 ? Metrum::pentametrum : Metrum::hexametrum) << n << ' ' << i + 1;
        EXPECT_EQ(l.metrum(-1), Metrum::hexametrum);
        EXPECT_EQ(l.metrum(l.numerus()), Metrum::hexametrum);
    }
    for (const Opus opus : {Opus::aeneis, Opus::metamorphoses}) {
        const auto& l = scansio::liber(opus, 1);
        EXPECT_FALSE(l.elegi());
        for (int i = 0; i < l.numerus(); ++i)
            ASSERT_EQ(l.metrum(i), Metrum::hexametrum);
    }
}

// The marks between consecutive bars of a mark line, one letter per unit: D
// for three, S for two, L for one, "!" for any other number.
std::string unitates(const std::string& notae)
{
    std::string r;
    int syllabae = 0;
    for (std::size_t k = 1; k < notae.size(); ++k) {
        if (notae[k] == '|') {
            r += syllabae == 3 ? 'D' : syllabae == 2 ? 'S' : syllabae == 1 ? 'L' : '!';
            syllabae = 0;
        } else if (scansio::nota(notae[k])) {
            ++syllabae;
        }
    }
    return r;
}

// Two lines of one length, bars in the same columns of both, a mark only on a
// vowel, and a "?" only as the very last mark.
void linearumforma(const scansio::Machina& m)
{
    const std::string& v = m.versusmagistri;
    const std::string& notae = m.notaemagistri;
    ASSERT_EQ(v.size(), notae.size());
    EXPECT_EQ(std::count(notae.begin(), notae.end(), '|'), 7);
    for (std::size_t k = 0; k < v.size(); ++k) {
        EXPECT_EQ(v[k] == '|', notae[k] == '|') << k;
        EXPECT_EQ(v[k] == '/', notae[k] == '/') << k;
        if (scansio::nota(notae[k])) {
            EXPECT_TRUE(scansio::vocalis(v[k])) << k;
        }
    }
    const auto q = notae.find('?');
    if (q != std::string::npos) {
        EXPECT_EQ(notae.find_first_of("U_?", q + 1), std::string::npos);
    }
}

// Every line of Ovid in its metre. Every accepted hexameter is divided as its
// formula says; every accepted pentameter has its bars around 3 or 2, 3 or 2,
// 1, 3, 3 and 1 marks, and the diaeresis, when found, right after the bar of
// the long at the middle. The counts per book are our edition's.
TEST(Opera, EveryLineOfOvidInItsMetre)
{
    struct Numeri {
        int hexametri = 0, pentametri = 0, nulli = 0, duo = 0, sinediaeresi = 0;
        bool operator==(const Numeri&) const = default;
    };
    const struct {
        Opus opus;
        int liber;
        Numeri numeri; // scanned hexameters and pentameters; pentameters refused with none and with two patterns
    } libri[] = {
        {Opus::metamorphoses, 1, {643}}, {Opus::metamorphoses, 2, {733}}, {Opus::metamorphoses, 3, {597}},
        {Opus::metamorphoses, 4, {657}}, {Opus::metamorphoses, 5, {545}}, {Opus::metamorphoses, 6, {600}},
        {Opus::metamorphoses, 7, {704}}, {Opus::metamorphoses, 8, {736}}, {Opus::metamorphoses, 9, {655}},
        {Opus::metamorphoses, 10, {625}}, {Opus::metamorphoses, 11, {649}}, {Opus::metamorphoses, 12, {521}},
        {Opus::metamorphoses, 13, {794}}, {Opus::metamorphoses, 14, {712}}, {Opus::metamorphoses, 15, {742}},
        {Opus::amores, 1, {307, 361, 11, 17, 0}}, {Opus::amores, 2, {326, 375, 22, 9, 2}},
        {Opus::amores, 3, {342, 406, 14, 15, 1}},
    };
    std::array<int, 3> notae{};  // accepted pentameters of 12, 13 and 14 marks
    int contra = 0;              // of them, with a mark of the rules against the second half's pattern
    scansio::Machina m;
    for (const auto& b : libri) {
        const auto& l = scansio::liber(b.opus, b.liber);
        Numeri n;
        for (int i = 0; i < l.numerus(); ++i) {
            m.versusmagistri = scansio::purgaversum(l.versus(i));
            const Metrum metrum = l.metrum(i);
            m.scande(metrum);
            SCOPED_TRACE(l.nomen() + " " + std::to_string(i + 1) + ": " + m.versusmagistri);
            const int congruentes = static_cast<int>(std::count(m.congruentia.begin(), m.congruentia.end(), true));
            if (metrum == Metrum::pentametrum) {
                EXPECT_LE(congruentes, 2);
                n.nulli += congruentes == 0;
                n.duo += congruentes == 2;
            }
            if (!m.scansiofacta)
                continue;
            linearumforma(m);
            const std::string u = unitates(m.notaemagistri);
            const std::string& v = m.versusmagistri;
            const auto slashes = std::count(v.begin(), v.end(), '/');
            if (metrum == Metrum::hexametrum) {
                ++n.hexametri;
                EXPECT_EQ(u, m.formulapedum + "S");
                EXPECT_TRUE(slashes == 0 || (slashes == 2 && v.find(" //") != std::string::npos));
                continue;
            }
            ++n.pentametri;
            EXPECT_EQ(u, m.formulapedum + "L");
            const auto marks = std::count_if(m.notaemagistri.begin(), m.notaemagistri.end(), scansio::nota);
            ASSERT_TRUE(marks >= 12 && marks <= 14);
            ++notae[static_cast<std::size_t>(marks - 12)];
            // the fourth bar closes the long at the middle; the diaeresis follows it at once
            std::size_t bar = 0;
            for (int k = 0; k < 4; ++k)
                bar = m.notaemagistri.find('|', k == 0 ? 0 : bar + 1);
            if (slashes == 0) {
                ++n.sinediaeresi;
            } else {
                EXPECT_EQ(slashes, 2);
                EXPECT_EQ(v.compare(bar, 4, "| //"), 0);
                EXPECT_EQ(m.notaemagistri.compare(bar, 4, "| //"), 0);
            }
            std::string posterior;
            for (std::size_t k = bar; k < m.notaemagistri.size(); ++k)
                if (m.notaemagistri[k] == 'U' || m.notaemagistri[k] == '_')
                    posterior += m.notaemagistri[k];
            contra += posterior.substr(0, 6) != "_UU_UU";
        }
        EXPECT_EQ(n, b.numeri) << l.nomen() << ": " << n.hexametri << ' ' << n.pentametri << ' ' << n.nulli << ' '
                               << n.duo << ' ' << n.sinediaeresi;
    }
    EXPECT_EQ(notae, (std::array<int, 3>{144, 679, 319}));
    EXPECT_EQ(contra, 30);
}

// The bounds the judge is built for hold for Ovid too: normalised verses of
// 27 to 57 characters, at most 51 letters (Met. IX 145).
TEST(Opera, NormalisedVersesOfOvidAreWithinTheirBounds)
{
    std::size_t brevissimus = 100, longissimus = 0, litterae = 0;
    for (const Opus opus : {Opus::metamorphoses, Opus::amores}) {
        for (int n = 1; n <= scansio::descriptio(opus).libri; ++n) {
            const auto& l = scansio::liber(opus, n);
            for (int i = 0; i + 1 < l.numerus(); ++i) {
                const std::string v = scansio::purgaversum(l.versus(i));
                brevissimus = std::min(brevissimus, v.size());
                longissimus = std::max(longissimus, v.size());
                litterae = std::max(litterae, static_cast<std::size_t>(std::count_if(
                    v.begin(), v.end(), [](char c) { return c >= 'a' && c <= 'z'; })));
            }
        }
    }
    EXPECT_EQ(brevissimus, 27u);
    EXPECT_EQ(longissimus, 57u);
    EXPECT_EQ(litterae, 51u);
}

} // namespace
