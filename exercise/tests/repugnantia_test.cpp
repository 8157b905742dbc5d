// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Verses where the engine keeps a mark of its rules that the feet it drew
// contradict (a fifth foot "U U U", a first foot "U _", a sixth foot "U ?"):
// the student who marks the metre is as right as the one who copies the
// engine, and is told why.
#include <gtest/gtest.h>

#include "collatio.h"
#include "discipulus.h"
#include "errata.h"
#include "explicatio.h"
#include "iudicium.h"
#include "liber.h"

namespace {

using exercitatio::Exercitium;

struct Casus {
    int versus;          // 1-based, in Book I
    const char* metrum;  // the metre's value the engine contradicts, at its first such place
    const char* ratio;   // the start of what the student is told there
};

void iudica(Exercitium& e)
{
    e.deleiudicium();
    exercitatio::iudicaconatum(e);
    exercitatio::iudicasummam(e);
}

class Repugnantia : public testing::TestWithParam<Casus> {};

TEST_P(Repugnantia, eitherValueIsRightWhereTheEngineContradictsItsFeet)
{
    const Casus& k = GetParam();
    Exercitium e;
    ASSERT_TRUE(probatio::incipe(e, std::string(scansio::liber(1).versus(k.versus - 1))));
    ASSERT_EQ(probatio::imitare(e), "");
    iudica(e);
    ASSERT_TRUE(e.omniarecta) << "the engine's own marks";

    exercitatio::Collatio c = exercitatio::confer(e);
    std::vector<std::int32_t> loci; // the student's columns where the metre differs
    for (const scansio::Syllaba& s : c.magister.syllabae) {
        if (!scansio::repugnat(s))
            continue;
        const std::int32_t col = c.columnae[static_cast<std::size_t>(s.locus)];
        ASSERT_GE(col, 0);
        if (loci.empty()) {
            EXPECT_EQ(std::string(1, s.metrica), k.metrum);
        }
        e.notaediscipuli[static_cast<std::size_t>(col)] = s.metrica;
        loci.push_back(col);
    }
    ASSERT_FALSE(loci.empty()) << "no place where the engine contradicts the metre";

    // the metre's values: right on prosody, on the feet and as a whole
    iudica(e);
    EXPECT_TRUE(e.prosodiabona);
    EXPECT_TRUE(e.scansiobona);
    EXPECT_TRUE(e.omniarecta);
    c = exercitatio::confer(e);
    EXPECT_TRUE(c.nihilerratum());
    const exercitatio::Notata n = exercitatio::notata(e.notaediscipuli, e.versusdiscipuli, c);
    EXPECT_TRUE(exercitatio::errata(c, n).empty());
    const auto o = c.ad(loci.front());
    ASSERT_FALSE(o.empty());
    EXPECT_EQ(o.front().status, exercitatio::Status::recta);
    EXPECT_EQ(o.front().ratio.rfind(k.ratio, 0), 0u) << o.front().ratio;
    EXPECT_GT(o.front().ratio.size(), std::string(k.ratio).size()) << "the rule's own words follow";

    // the engine's row shows both values there
    const std::string ostensae = exercitatio::notaeostensae(c.magister);
    ASSERT_EQ(ostensae.size(), e.notaemagistri.size());
    for (const scansio::Syllaba& s : c.magister.syllabae)
        EXPECT_EQ(ostensae[static_cast<std::size_t>(s.columna)], scansio::repugnat(s) ? '?' : s.nota);

    // a mark that is neither the engine's nor the metre's stays wrong
    for (const scansio::Syllaba& s : c.magister.syllabae) {
        if (scansio::repugnat(s) || s.nota == '?' || &s == &c.magister.syllabae.back())
            continue;
        char& m = e.notaediscipuli[static_cast<std::size_t>(c.columnae[static_cast<std::size_t>(s.locus)])];
        m = s.nota == 'U' ? '_' : 'U';
        iudica(e);
        EXPECT_TRUE(e.prosodiamala);
        EXPECT_FALSE(exercitatio::confer(e).nihilerratum());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(LiberPrimus, Repugnantia,
    testing::Values(Casus{2, "_", "ex metro longa ; regula brevem dat : "},
        Casus{30, "_", "ex metro longa ; regula brevem dat : "},
        Casus{535, "_", "ex metro longa ; regula brevem dat : "}));

TEST(NotaeMetri, theMetresValueByTheShapeOfEachFoot)
{
    struct {
        const char* notae;
        const char* metri;
    } const casus[] = {
        {"| _ U U| _ _| _ U U| _ _| U U U| _ ?|", "| _ U U| _ _| _ U U| _ _| _ U U| _ ?|"},
        {"| U _| _ U U| _ _| _ _| _ U U| U ?|", "| _ _| _ U U| _ _| _ _| _ U U| _ ?|"},
        // a pentameter: two feet, the long at the middle, two dactyls, the last syllable
        {"| _ U U| _ _| U| _ U U| _ U _| U|", "| _ U U| _ _| _| _ U U| _ U U| ?|"},
        // other characters stay; no line, no mark
        {"|sic fa| U //", "|sic fa| ? //"},
        {"", ""},
    };
    for (const auto& k : casus)
        EXPECT_EQ(scansio::notaemetri(k.notae), k.metri) << k.notae;
}

} // namespace
