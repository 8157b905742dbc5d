// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The pentameter: its worked verses stage by stage, and the verses that try
// the fit and the division.
#include <gtest/gtest.h>

#include <algorithm>

#include "machina.h"
#include "purgaversum.h"

namespace {

using scansio::Machina;

// The helper runs the whole pentameter driver on a fresh Machina, so no case sees state left over
// from another. The Machina is returned by value.
Machina pentameter(const std::string& textus)
{
    Machina m;
    m.versusmagistri = scansio::purgaversum(textus);
    m.scandepentametrum();
    return m;
}

// The fitted patterns' one-based indices are joined with no separator. With flags set at 1 and 2
// the result is "23", and a hexameter fitting patterns 8 and 12 gives "812".
std::string congruentes(const Machina& m)
{
    std::string s;
    for (std::size_t k = 0; k < m.congruentia.size(); ++k)
        if (m.congruentia[k])
            s += std::to_string(k + 1);
    return s;
}

// The stages are called by hand, in the order the driver uses, and each is checked before the next
// one runs. The quantitates expected from stage 2 onward carry "@@" at both ends. After stage 3
// the letters are replaced by marks, and "?" stands where stage 3 leaves a syllable open.
TEST(Pentametrum, WorkedVersesStageByStage)
{
    const struct {
        const char* nomen;
        const char* textus;
        const char* purgatus;
        const char* elisus;     // after stage 1
        const char* diphthongi; // quantitates after stage 2
        const char* notae;      // quantitates after stage 3
        const char* priores;
        const char* impletae;   // quantitates after stage 4P
        const char* schema;
        const char* formula;
        const char* congruentia;
        const char* versus;     // versusmagistri, final
        const char* notaemagistri;
    } casus[] = {
        {"two dactyls, the diaeresis after a final vowel (Am. I 1, 2)", "edere, materia conveniente modis.",
            "edere materia conveniente modis", "edere materia conveniente modis",
            "@@edere materia conveniente modis@@", "@@?d?r? m?t?rU? c_nv?nU_nt? m?d?s@@", "_????U?",
            "_ U U  _ U U_  _  U U_  U  U ? ", "_UU_UU__UU_UU?", "DDLDD", "1",
            "|edere| materi|a| // conveni|ente mo|dis|", "|_ U U|  _ U U|_| //  _  U U|_  U  U| ? |"},
        {"elision, foot 2 across a word end, the diaeresis after a consonant (Am. I 1, 4)",
            "dicitur atque unum surripuisse pedem.", "dicitur atque unum surripuisse pedem",
            "dicitur atqu unum surripuisse pedem", "@@dicitur atqw unum surripuisse pedem@@",
            "@@d?c?t?r _tqw ?n_m s_rr?pU_ss? p?d?m@@", "_??_?_", " _ U U  _    _ _   _  U U_  U  U ? ",
            "_UU____UU_UU?", "DSLDD", "2", "|dicitur| atqu u|num| // surripu|isse pe|dem|",
            "| _ U U | _    _| _ | //  _  U U|_  U  U| ? |"},
        {"two spondees, prodelision, diphthongs, es at the middle (Am. I 7, 34)",
            "laesa est ; Tydides saevus in hoste fuit.", "laesa est tydides saevus in hoste fuit",
            "laesa st tydides saevus in hoste fuit", "@@lAEsa st tydides sAEvus in hoste fuit@@",
            "@@l_#s? st t?d?d_s s_#v?s ?n h_st? fU?t@@", "_???_", " _  _     _ _ _   _  U  U   _  U  U? ",
            "______UU_UU?", "SSLDD", "4", "|laesa| st tydi|des| // saevus in| hoste fu|it|",
            "| _  _|     _ _| _ | //  _  U  U |  _  U  U|? |"},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(c.nomen);
        Machina m;
        m.versusmagistri = scansio::purgaversum(c.textus);
        EXPECT_EQ(m.versusmagistri, c.purgatus);
        m.elide();
        EXPECT_EQ(m.versusmagistri, c.elisus);
        m.notadiphthongos();
        EXPECT_EQ(m.quantitates, c.diphthongi);
        m.metiresyllabas();
        EXPECT_EQ(m.quantitates, c.notae);
        m.conferpentametrum();
        EXPECT_EQ(m.notaepriores, c.priores);
        // This is an ASSERT because the scheme, formula, flags and division checked below mean
        // nothing if the fit was refused.
        ASSERT_TRUE(m.scansiofacta);
        EXPECT_EQ(m.quantitates, c.impletae);
        EXPECT_EQ(m.schemaversus, c.schema);
        EXPECT_EQ(m.formulapedum, c.formula);
        EXPECT_EQ(congruentes(m), c.congruentia);
        m.dividepentametrum();
        EXPECT_EQ(m.versusmagistri, c.versus);
        EXPECT_EQ(m.notaemagistri, c.notaemagistri);
        // Both lines must have the same length so that bars, slashes and marks line up column for
        // column.
        EXPECT_EQ(m.versusmagistri.size(), m.notaemagistri.size());
        // the driver runs the same stages
        const Machina d = pentameter(c.textus);
        EXPECT_EQ(d.versusmagistri, c.versus);
        EXPECT_EQ(d.notaemagistri, c.notaemagistri);
    }
}

// A null notae means the verse is refused. A refused verse keeps its elided text with no bars: in
// " in corde meo…" the elided "o" leaves only its following space. Two fitting patterns ("23")
// count as a refusal, just as none do.
TEST(Pentametrum, TheFitAndTheDivisionOnHardVerses)
{
    const struct {
        const char* nomen;
        const char* textus;
        const char* priores;     // notaepriores after the fit
        const char* congruentia; // the patterns that fitted
        const char* versus;      // versusmagistri: with bars when accepted, else the elided verse
        const char* notae;       // notaemagistri when accepted
    } casus[] = {
        {"patterns 2 and 3 both fit (Am. I 2, 46)", "fervida vicino flamma vapore nocet.", "_????_", "23",
            "fervida vicino flamma vapore nocet", nullptr},
        {"cu-i makes eight marks before the second half (Am. II 4, 20)", "carmina cui placeo, protinus ipsa placet.",
            "_??U??U_", "", "carmina cui placeo protinus ipsa placet", nullptr},
        {"the elided interjection o (Am. II 9a, 2)", "o in corde meo desidiose puer", "__?U_", "",
            " in corde meo desidiose puer", nullptr},
        {"no diaeresis: the word runs on past the middle (Am. II 1, 2)", "ille ego nequitiae Naso poeta meae.",
            "_?_???", "3", "|ill e|go nequi|ti|ae naso| poeta me|ae|", "|_   _| _  U  U| _|_   U _|  _  U  U|_ |"},
        {"the long at the middle marked short by the rules", "edere carmina dea veniente modis", "_??_??U", "",
            "edere carmina dea veniente modis", nullptr},
        {"a first syllable marked short keeps its mark", "dies materia conveniente modis", "__??U?", "3",
            "|dies| materi|a| // conveni|ente mo|dis|", "| U_ |  _ U U|_| //  _  U U|_  U  U| ? |"},
        {"a long the rules set in the second half's short place stays (Am. I 8, 2)",
            "audiat : est quaedam, nomine Dipsas anus.", "_U?___", "2",
            "|audiat| est quae|dam| // nomine| dipsas a|nus|", "|_  UU | _     _ | _ | //  _ U U|  _  _  U| ? |"},
        {"only a second half: the first half is the one mark", "conveniente modis", "_", "",
            "conveniente modis", nullptr},
        {"fewer than seven marks fail at the split", "arma virumque", "", "", "arma virumque", nullptr},
        {"the empty line", "", "", "", "", nullptr},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(c.nomen);
        const Machina m = pentameter(c.textus);
        EXPECT_EQ(m.notaepriores, c.priores);
        EXPECT_EQ(congruentes(m), c.congruentia);
        EXPECT_EQ(m.scansiofacta, c.notae != nullptr);
        EXPECT_EQ(m.versusmagistri, c.versus);
        if (c.notae) {
            EXPECT_EQ(m.notaemagistri, c.notae);
        } else {
            // Because pentameter() starts from a fresh Machina, a refusal here leaves an empty
            // mark line. The next test shows that a reused Machina keeps the earlier one instead.
            EXPECT_TRUE(m.notaemagistri.empty());
        }
    }
}

// A single Machina is reused across both metres. A refusal leaves notaemagistri as the last
// accepted run wrote it, while congruentia and formulapedum are rewritten by every run.
TEST(Pentametrum, ARunLeavesNothingOfTheRunBefore)
{
    // a refused pentameter keeps the previous verse's mark line, of either metre
    Machina m;
    m.versusmagistri = "sic fatur lacrimans classique immitit habenas";
    m.scandeversum();
    const std::string hexametri = m.notaemagistri;
    m.versusmagistri = "fervida vicino flamma vapore nocet";
    m.scandepentametrum();
    EXPECT_FALSE(m.scansiofacta);
    EXPECT_EQ(m.notaemagistri, hexametri);
    m.versusmagistri = "edere materia conveniente modis";
    m.scandepentametrum();
    const std::string pentametri = m.notaemagistri;
    m.versusmagistri = "externique iterum thalami";
    m.scandeversum();
    EXPECT_FALSE(m.scansiofacta);
    EXPECT_EQ(m.notaemagistri, pentametri);

    // a hexameter that patterns 8 and 12 fit, then a pentameter: only the
    // pentameter's flags stand
    m.versusmagistri = "corpora natorum stat ductis sortibus urna";
    m.scandeversum();
    // A hexameter fit sets flags up to index 12. The pentameter run that follows must clear them,
    // so only its own "2" remains.
    ASSERT_EQ(congruentes(m), "812");
    m.versusmagistri = "dicitur atque unum surripuisse pedem";
    m.scandepentametrum();
    EXPECT_EQ(congruentes(m), "2");
    EXPECT_EQ(m.formulapedum, "DSLDD");
    m.versusmagistri = "sic fatur lacrimans classique immitit habenas";
    m.scandeversum();
    EXPECT_EQ(m.formulapedum, "SDSSD");
    // Scanning the same hexameter again rebuilds exactly the mark line saved at the start.
    EXPECT_EQ(m.notaemagistri, hexametri);
}

TEST(Pentametrum, AnOverlongTextNeitherHangsNorOverruns)
{
    // 200 copies of the 14-character "edere materia " make about 2800 characters. The run must
    // refuse the text and leave versusmagistri at no more than 265 characters.
    std::string textus;
    for (int i = 0; i < 200; ++i)
        textus += "edere materia ";
    const Machina m = pentameter(textus);
    EXPECT_FALSE(m.scansiofacta);
    EXPECT_LE(m.versusmagistri.size(), 255u + 10u);
    // This is a single 300-letter word with no spaces, which must also be refused.
    EXPECT_FALSE(pentameter(std::string(300, 'a')).scansiofacta);
}

} // namespace
