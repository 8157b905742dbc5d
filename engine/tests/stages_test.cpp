// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The first three stages of the engine, one rule at a time.
#include <gtest/gtest.h>

#include "machina.h"

namespace {

using scansio::Machina;

std::string elisus(const std::string& versus)
{
    Machina m;
    m.versusmagistri = versus;
    m.elide();
    return m.versusmagistri;
}

// quantitates after stage 2 or 3 (stage 1 not run, so the text is taken as it stands)
std::string usque(const std::string& versus, int gradus)
{
    Machina m;
    m.versusmagistri = versus;
    m.notadiphthongos();
    if (gradus >= 3)
        m.metiresyllabas();
    return m.quantitates;
}

TEST(Elide, ProdelisionAndElision)
{
    const struct {
        const char* versus;
        const char* elisus;
    } casus[] = {
        {"fama est", "fama st"},                         // e deleted after a vowel
        {"imperium est", "imperium st"},                 // e deleted after m
        {"quisquis es armatus", "quisquis es armatus"}, // s before the space
        {"nec ille es", "nec ille s"},                   // es at the very end
        {"este duces", "este duces"},                    // no space before it
        {"a es es", "a s es"},                           // the second es follows s
        {"x est est", "x est est"},                       // after consonants both stay
        {"classique immitit", "classiqu immitit"},       // final e elided
        {"tandem euboicis", "tand euboicis"},            // em elided
        {"vitae exsortes", "vit exsortes"},              // final diphthong elided
        {"atque haec", "atqu haec"},                     // elision before h
        {"rostroque o immanis", "rostroqu  immanis"},    // the word o elided whole
        {"et tandem", "et tandem"},                      // a consonant before the space
        {"fama est et", "fama st et"},
        {"m a", " a"},                                   // a lone m at the start goes alone
    };
    for (const auto& c : casus)
        EXPECT_EQ(elisus(c.versus), c.elisus) << c.versus;
}

TEST(Notadiphthongos, DiphthongsAndConsonantalU)
{
    const struct {
        const char* versus;
        const char* quantitates;
    } casus[] = {
        {"classiqu immitit", "@@classiqw immitit@@"},
        {"sanguine", "@@sangwine@@"},
        {"tollunt curvae", "@@tollunt curvAE@@"},
        {"euboicis", "@@EUboicis@@"},
        {"deus meum eunt", "@@deus meum eunt@@"},
        {"aeu", "@@AEu@@"},        // a letter already in a diphthong is not tested again
        {"aureus", "@@AUreus@@"},  // eu before s is no diphthong
        {"aqua qum", "@@aqwa qum@@"}, // qu before a consonant keeps its vowel
        {"coepit", "@@cOEpit@@"},
        {"seu", "@@sEU@@"},
        {"oeu", "@@OEu@@"},
    };
    for (const auto& c : casus)
        EXPECT_EQ(usque(c.versus, 2), c.quantitates) << c.versus;
}

TEST(Metiresyllabas, OneMarkPerSyllable)
{
    const struct {
        const char* versus;
        const char* quantitates;
    } casus[] = {
        {"et tandem", "@@_t t_nd?m@@"},               // t, space, t: long by position
        {"patris", "@@p?tr?s@@"},                     // mute and liquid: open
        {"praetexunt", "@@pr_#t_x_nt@@"},             // diphthong long, e before x long
        {"mihi", "@@mUh?@@"},                         // h and a vowel follow: short
        {"naves et", "@@n?v_s ?t@@"},                 // es and a space: long by nature
        {"pelago proras", "@@p?l?g_ pr?r?s@@"},       // final o long
        {"quo quemque modo fugiatque", "@@qw_ qw_mqw? m?d? f?gU_tqw?@@"}, // modo stays open
        {"pius", "@@p??s@@"},                         // i before u is not made short
        {"eois", "@@_U?s@@"},                         // vowel before two vowels long
        {"sic fatur lacrimans", "@@s_c f?t_r l?cr?m_ns@@"},
        {"curvae", "@@c_rv_#@@"},                     // final diphthong long, second letter silenced
        {"ah est", "@@Uh _st@@"},                     // h before a space also makes short
    };
    for (const auto& c : casus)
        EXPECT_EQ(usque(c.versus, 3), c.quantitates) << c.versus;
}

} // namespace
