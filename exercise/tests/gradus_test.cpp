// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The level of a verse and the rules it needs, on verses of the books.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "gradus.h"
#include "gradus_libri.h"
#include "liber.h"
#include "purgaversum.h"

namespace {

using exercitatio::Regula;
using exercitatio::Regulae;
using scansio::Opus;

// Looks up one verse by its 1-based number within the book, so numerus 1 is the first line; at()
// throws on a number past the end, which fails the test instead of reading out of bounds.
exercitatio::Requisita requisita(Opus opus, int liber, int numerus, bool doctior)
{
    return exercitatio::gradus(opus, liber, doctior).at(static_cast<std::size_t>(numerus - 1));
}

// Joins the names of the rules set in r, in the order of the rules table and separated by "; ",
// for failure messages; an empty set gives an empty string.
std::string nomina(Regulae r)
{
    std::string s;
    for (const auto& d : exercitatio::regulae)
        if (exercitatio::habet(r, d.regula))
            s += std::string(s.empty() ? "" : "; ") + std::string(d.nomen);
    return s;
}

// ORs the bit of each listed rule into one set; an empty list gives 0, which matches any verse in
// the checks below.
Regulae signa(std::initializer_list<Regula> r)
{
    Regulae s = 0;
    for (Regula g : r)
        s |= exercitatio::signum(g);
    return s;
}

// A verse of each level, and of each rule that raises one: its level, the
// rules that put it there, and rules it does not need.
TEST(Gradus, AVerseOfEachLevelAndWhatPutsItThere)
{
    // One case: a verse by work, book and 1-based number, whether it is read lexicon first, its
    // expected level, rules it must need, rules it must not need, and a label for the trace.
    const struct {
        Opus opus;
        int liber, numerus;
        bool doctior;
        int gradus;
        std::initializer_list<Regula> necessariae, nonnecessariae;
        const char* quid;
    } casus[] = {
        {Opus::aeneis, 1, 1, false, 1, {Regula::diphthongus, Regula::finis, Regula::penthemimeres},
            {Regula::positiotrans}, "arma virumque cano: diphthongs, a final o, the penthemimeral caesura"},
        {Opus::aeneis, 1, 15, false, 1, {Regula::positio}, {Regula::positiotrans},
            "quam juno fertur terris: three syllables long across a word end, each given by the metre"},
        {Opus::aeneis, 1, 24, false, 2, {Regula::positiotrans}, {},
            "prima quod ad trojam: position across a word end that the metre does not give"},
        {Opus::aeneis, 1, 3, false, 3, {Regula::elisio, Regula::ecthlipsis}, {},
            "multum ille et: elision and ecthlipsis"},
        {Opus::aeneis, 1, 64, false, 3, {Regula::prodelisio}, {}, "usa est: prodelision"},
        {Opus::aeneis, 1, 93, false, 4, {Regula::mutacumliquida}, {},
            "duplicis: a short syllable before a mute and a liquid"},
        {Opus::aeneis, 1, 2, false, 4, {Regula::qu}, {}, "laviniaque: a short syllable before qu"},
        {Opus::aeneis, 1, 17, false, 4, {Regula::h}, {}, "fuit hoc: a short syllable before a consonant and h"},
        {Opus::aeneis, 1, 22, false, 4, {Regula::duplex, Regula::antevocalem}, {},
            "excidio libyae: x, and a vowel before a vowel"},
        {Opus::aeneis, 1, 10, false, 5, {Regula::hephthemimeres}, {Regula::penthemimeres},
            "the hephthemimeral caesura"},
        {Opus::aeneis, 1, 16, false, 5, {Regula::h, Regula::hephthemimeres, Regula::elisio}, {},
            "samo hic: an elision across h"},
        {Opus::aeneis, 1, 449, false, 5, {Regula::sinecaesura}, {Regula::penthemimeres}, "a verse without a caesura"},
        {Opus::aeneis, 1, 18, true, 6, {Regula::lexicon}, {}, "a verse that only the lexicon's lengths scan"},
        {Opus::aeneis, 1, 41, true, 6, {Regula::synizesis}, {}, "oilei: a synizesis"},
        {Opus::aeneis, 1, 119, true, 6, {Regula::lectio}, {}, "troia: an i between vowels read as a consonant"},
        {Opus::aeneis, 2, 68, true, 6, {Regula::spondiacus, Regula::lexicon}, {},
            "circumspexit: a spondaic fifth foot"},
        {Opus::amores, 1, 6, false, 1, {Regula::pentameter, Regula::diaeresis}, {Regula::penthemimeres},
            "a pentameter: its middle long, its second half and its diaeresis are its metre"},
        {Opus::amores, 1, 10, false, 2, {Regula::positiotrans, Regula::diaeresis}, {}, "a pentameter of level II"},
        {Opus::amores, 2, 2, false, 5, {Regula::sinecaesura, Regula::pentameter}, {Regula::diaeresis},
            "ill(e) ego nequitiae: a pentameter without its diaeresis"},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(c.quid);
        // The lexicon setting matters: I 18 scans only with it and is refused by the rules alone.
        const auto r = requisita(c.opus, c.liber, c.numerus, c.doctior);
        EXPECT_EQ(r.gradus, c.gradus) << nomina(r.regulae);
        // Masking with the required set checks that each of those rules is present while still
        // allowing the verse to need others.
        EXPECT_EQ(r.regulae & signa(c.necessariae), signa(c.necessariae)) << nomina(r.regulae);
        // Every excluded rule must be absent; for I 1 this shows the caesura is enough and no
        // position across a word end is needed.
        EXPECT_EQ(r.regulae & signa(c.nonnecessariae), 0u) << nomina(r.regulae);
        // the level is the highest level of the rules needed
        EXPECT_EQ(exercitatio::gradus(r.regulae), r.gradus) << nomina(r.regulae);
    }
}

// A refused verse gives a default Requisita, level and rules alike, and not a partial result.
TEST(Gradus, ARefusedVerseHasNoLevel)
{
    // I 18 fits two patterns by the rules; the closing empty line fits none
    EXPECT_EQ(requisita(Opus::aeneis, 1, 18, false), exercitatio::Requisita {});
    // Even read lexicon first, the closing line gets no level.
    EXPECT_EQ(requisita(Opus::aeneis, 1, 757, true), exercitatio::Requisita {});
    // A fragment typed in fits no hexameter pattern, so it is refused like a book line.
    EXPECT_EQ(exercitatio::requisita("arma virumque", scansio::Metrum::hexametrum, false), exercitatio::Requisita {});
}

// Typed-in text goes through the same engine as the kept book, so the verse must get identical
// requisites.
TEST(Gradus, AVerseTypedInIsJudgedAsTheSameVerseOfTheBook)
{
    // versus() counts from 0, so versus(2) is the third line and matches numerus 3 of the 1-based
    // helper below.
    const std::string versus = scansio::purgaversum(scansio::liber(1).versus(2));
    EXPECT_EQ(exercitatio::requisita(versus, scansio::Metrum::hexametrum, false), requisita(Opus::aeneis, 1, 3, false));
    // versus(5) is the sixth line of Amores I, a pentameter, so it is judged with the pentameter
    // metre and compared with numerus 6.
    const std::string pentameter = scansio::purgaversum(scansio::liber(Opus::amores, 1).versus(5));
    EXPECT_EQ(exercitatio::requisita(pentameter, scansio::Metrum::pentametrum, false),
        requisita(Opus::amores, 1, 6, false));
}

// Every reason the engine gives has a rule and so a level: a reason added
// to the engine without a row in the table would leave verses unjudged.
TEST(Gradus, EveryReasonOfTheEngineHasItsRule)
{
    // Starts at 1 to skip Causa::nulla and stops before Causa::numerus, which only counts the
    // reasons.
    for (int k = 1; k < static_cast<int>(scansio::Causa::numerus); ++k) {
        const auto c = static_cast<scansio::Causa>(k);
        SCOPED_TRACE(std::string(scansio::codex(c)));
        // Regula::numerus is the "no rule" answer; any real reason that maps to it has no row in
        // the table.
        EXPECT_NE(exercitatio::regula(c), Regula::numerus);
    }
    // The empty reason is the one that must map to no rule.
    EXPECT_EQ(exercitatio::regula(scansio::Causa::nulla), Regula::numerus);
}

// A mistake counts against the rules its code names that the verse needs;
// on a verse that needs none of them (or an unknown verse), the first.
TEST(Gradus, AMistakeCountsAgainstTheRulesItsCodeNames)
{
    // Two verse profiles: one needing mute and liquid, one needing qu together with diphthongs, to
    // show how a code's rules are narrowed by what the verse needs.
    const Regulae mutacumliquida = signa({Regula::metrum, Regula::mutacumliquida, Regula::pedes});
    const Regulae qu = signa({Regula::metrum, Regula::qu, Regula::pedes, Regula::diphthongus});
    // codex is the mistake's code, versus the rules the verse needs (0 for an unknown verse), and
    // regulae the rules the mistake is expected to count against.
    const struct {
        const char* codex;
        Regulae versus;
        Regulae regulae;
    } casus[] = {
        {"positio-trans", 0, signa({Regula::positiotrans})},
        {"positio", 0, signa({Regula::positio})},
        {"natura-s", 0, signa({Regula::finis})},
        {"anceps", 0, signa({Regula::metrum})},
        {"metrum", 0, signa({Regula::metrum})},
        {"metrum", mutacumliquida, signa({Regula::metrum, Regula::mutacumliquida})},
        {"linea", 0, signa({Regula::pedes})},
        {"nota", 0, signa({Regula::diphthongus})},
        {"nota", qu, signa({Regula::diphthongus, Regula::qu})},
        {"nota", signa({Regula::qu}), signa({Regula::qu})},
        {"ecthlipsis", 0, signa({Regula::ecthlipsis})},
        {"elisio-diphthongus", 0, signa({Regula::elisio})},
        {"caesura", 0, signa({Regula::sinecaesura})},
        {"hephthemimeres", 0, signa({Regula::hephthemimeres})},
        {"diaeresis", 0, signa({Regula::diaeresis})},
        {"media", 0, signa({Regula::pentameter})},
        {"longa-lexico", 0, signa({Regula::lexicon})},
        {"synizesis", 0, signa({Regula::synizesis})},
        {"positio-vocales", 0, signa({Regula::duplex})},
        {"", 0, 0},
        {"ignotum", 0, 0},
    };
    // For example, "metrum" on a verse needing nothing gives only metrum, its first rule; on the
    // mute-and-liquid profile it gives metrum and mutacumliquida but not pedes, which the verse
    // needs but the code does not name. An empty or unknown code counts against nothing.
    for (const auto& c : casus) {
        SCOPED_TRACE(c.codex);
        // The message lists by name the rules actually returned, so a mismatch reads as rule names
        // rather than bits.
        EXPECT_EQ(exercitatio::regulaeerrati(c.codex, c.versus), c.regulae)
            << nomina(exercitatio::regulaeerrati(c.codex, c.versus));
    }
}

} // namespace
