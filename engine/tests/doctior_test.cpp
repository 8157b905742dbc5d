// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The second opinion: the lexicon of natural lengths fills the vowels the
// rules left open, on the verses the rules refuse, and on nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "explicatio.h"
#include "lexicon.h"
#include "liber.h"
#include "machina.h"
#include "purgaversum.h"

namespace {

using scansio::Causa;
using scansio::Machina;
using scansio::Testimonium;

// The working line of a verse as stage 3 leaves it and after the lexicon's step.
struct Gradus {
    std::string versus; // the normalised verse
    Testimonium testis;
    std::string ante, post;
    int impletae = 0;

    // The mark over the letter in brackets ("pat[e]r"), before or after the step.
    char nota(std::string_view acus, bool post_) const
    {
        const auto a = acus.find('[');
        std::string plana(acus);
        plana.erase(std::remove_if(plana.begin(), plana.end(), [](char c) { return c == '[' || c == ']'; }),
            plana.end());
        const auto p = versus.find(plana);
        if (a == std::string_view::npos || p == std::string::npos)
            return '!';
        const auto k = std::find(testis.origo.begin(), testis.origo.end(), static_cast<std::int32_t>(p + a));
        if (k == testis.origo.end())
            return '!'; // the letter was elided
        return (post_ ? post : ante)[static_cast<std::size_t>(k - testis.origo.begin()) + 2];
    }
};

Gradus gradus(std::string_view textus)
{
    Gradus g;
    g.versus = scansio::purgaversum(textus);
    Machina m;
    m.versusmagistri = g.versus;
    m.elide(&g.testis);
    m.notadiphthongos();
    m.metiresyllabas();
    g.ante = m.quantitates;
    g.impletae = m.implelexico(g.testis);
    g.post = m.quantitates;
    return g;
}

TEST(Doctior, TheLexiconsStepLetterByLetter)
{
    const struct {
        const char* versus;
        const char* acus; // the vowel in brackets
        char ante, post;  // its mark after stage 3 and after the step
        const char* quid;
    } casus[] = {
        {"regina venit", "r[e]gina", '?', '_', "long in the lexicon"},
        {"regina venit", "reg[i]na", '?', '_', "long in the lexicon"},
        {"regina venit", "regin[a]", '?', '?', "its readings disagree: nominative or ablative"},
        {"pater venit", "p[a]ter", '?', 'U', "short in the lexicon"},
        {"pater venit", "pat[e]r", '_', '_', "the rules' long by position stays, though the lexicon says short"},
        {"Jovis", "j[o]vis", '?', 'U', "j and v are looked up as i and u"},
        {"volucris", "v[o]lucris", '?', 'U', "a consonantal v, and a short o before l"},
        {"volucris", "vol[u]cris", '?', '?', "the lexicon leaves it open"},
        {"patris", "p[a]tris", '?', '?', "short before a mute and a liquid: the syllable may be long"},
        {"ille venit", "ill[e]", '?', 'U', "short at the word end before one consonant"},
        {"ille stat", "ill[e]", '?', '?', "short at the word end before two consonants"},
        {"ille es tum", "ill[e]", '?', '?', "the word end, the s of a prodelided es, the word end"},
        {"ille es", "ill[e]", '?', '?', "the word end, the s of a prodelided es, the end of the line"},
        {"arma virumque cano", "virumqu[e]", '?', 'U', "an enclitic: the base is listed, the e of que is short"},
        {"itaque", "[i]taque", '?', 'U', "whole form and base with enclitic agree"},
        {"itaque", "it[a]que", '?', '?', "whole form (short) and base with enclitic (open) differ"},
        {"fama est pater", "p[a]ter", '?', 'U', "a word after a prodelided est keeps its letters"},
        {"pater m arma", "pat[e]r", '?', 'U', "a lone m elided with the space before it"},
        {"baba venit", "b[a]ba", '?', '?', "a word the lexicon does not list"},
        {"corpora natorum stat", "c[o]rpora", '_', '_', "the rules' long by position stays"},
        {"corpora natorum stat", "corp[o]ra", '?', 'U', "short in the lexicon"},
        {"corpora natorum stat", "n[a]torum", '?', '_', "long in the lexicon"},
    };
    for (const auto& c : casus) {
        const Gradus g = gradus(c.versus);
        SCOPED_TRACE(std::string(c.versus) + ": " + c.acus + ", " + c.quid);
        EXPECT_EQ(g.nota(c.acus, false), c.ante);
        EXPECT_EQ(g.nota(c.acus, true), c.post);
    }
}

// The step changes open marks only, counts what it set, and records the
// lexicon as the cause of each when asked.
TEST(Doctior, TheStepFillsOpenMarksOnlyAndSaysWhichItSet)
{
    for (const char* v : {"corpora natorum stat ductis sortibus urna", "regina venit", "pater venit",
             "arma virumque cano trojae qui primus ab oris", "baba"}) {
        const Gradus g = gradus(v);
        SCOPED_TRACE(v);
        ASSERT_EQ(g.ante.size(), g.post.size());
        int mutatae = 0;
        for (std::size_t i = 0; i < g.ante.size(); ++i) {
            if (g.ante[i] != g.post[i]) {
                EXPECT_EQ(g.ante[i], '?') << i;
                EXPECT_TRUE(g.post[i] == '_' || g.post[i] == 'U') << i;
                ++mutatae;
            }
        }
        EXPECT_EQ(g.impletae, mutatae);
    }
    EXPECT_EQ(gradus("baba").impletae, 0);
    EXPECT_EQ(gradus("regina venit").impletae, 3); // regina's e and i, venit's i

    Machina m;
    Testimonium t;
    m.versusmagistri = "pater venit";
    m.elide(&t);
    m.notadiphthongos();
    t.causae.assign(t.origo.size(), Causa::nulla);
    m.metiresyllabas(&t);
    ASSERT_EQ(m.implelexico(t), 2);
    EXPECT_EQ(t.causae[1], Causa::lexicon);      // the a of pater
    EXPECT_EQ(t.causae[3], Causa::positiotrans); // its e, as the rules decided
    EXPECT_EQ(t.causae[9], Causa::lexicon);      // the i of venit
    EXPECT_EQ(std::count(t.causae.begin(), t.causae.end(), Causa::lexicon), 2);
}

TEST(Doctior, AVerseTheRulesRefuseScansWithTheLexicon)
{
    const std::string v = scansio::purgaversum("corpora natorum ; stat ductis sortibus urna.");
    Machina regulae;
    regulae.versusmagistri = v;
    regulae.scandeversum();
    ASSERT_FALSE(regulae.scansiofacta); // two patterns fit

    Machina m;
    m.versusmagistri = v;
    m.scandeversumdoctius();
    ASSERT_TRUE(m.scansiofacta);
    EXPECT_TRUE(m.exlexico);
    EXPECT_EQ(m.versusmagistri, "|corpora| nato|rum // stat| ductis| sortibus| urna|");
    EXPECT_EQ(m.notaemagistri, "| _  U U|  _ _| _  //   _ |  _  _ |  _  U U | _  ?|");
    EXPECT_EQ(m.formulapedum, "DSSSD");

    // the same record afterwards scans a verse the rules accept, as the rules do
    const std::string primus = scansio::purgaversum("Sic fatur lacrimans classique immitit habenas,");
    m.versusmagistri = primus;
    m.scandeversumdoctius();
    regulae.versusmagistri = primus;
    regulae.scandeversum();
    EXPECT_TRUE(m.scansiofacta);
    EXPECT_FALSE(m.exlexico);
    EXPECT_EQ(m.versusmagistri, regulae.versusmagistri);
    EXPECT_EQ(m.notaemagistri, regulae.notaemagistri);

    // a verse no pattern fits stays refused; so does the empty line
    for (const char* r : {"externique iterum thalami", ""}) {
        m.versusmagistri = r;
        m.scandeversumdoctius();
        EXPECT_FALSE(m.scansiofacta) << r;
        EXPECT_FALSE(m.exlexico) << r;
    }
}

TEST(Doctior, TheExplanationNamesTheLexiconAndTheWord)
{
    const std::string v = scansio::purgaversum("corpora natorum ; stat ductis sortibus urna.");
    EXPECT_FALSE(scansio::explica(v).scansiofacta);
    const scansio::Explicatio x = scansio::explica(v, true);
    ASSERT_TRUE(x.scansiofacta);
    EXPECT_TRUE(x.exlexico);
    Machina m;
    m.versusmagistri = v;
    m.scandeversumdoctius();
    EXPECT_EQ(x.notaemagistri, m.notaemagistri);
    EXPECT_EQ(x.versusmagistri, m.versusmagistri);

    std::string lexico;
    for (const auto& s : x.syllabae) {
        if (s.causa != Causa::lexicon)
            continue;
        lexico += std::to_string(s.locus) + s.nota + ' ';
        EXPECT_EQ(x.versus.substr(static_cast<std::size_t>(s.testes[0]),
                      static_cast<std::size_t>(s.testes[1] - s.testes[0] + 1))
                      .find(' '),
            std::string::npos);
    }
    // corpOra, nAtOrum, sortIbUs
    EXPECT_EQ(lexico, "4U 9_ 11_ 32U 34U ");
    const auto syllaba = [&](std::int32_t locus) {
        return *std::find_if(x.syllabae.begin(), x.syllabae.end(), [&](const auto& s) { return s.locus == locus; });
    };
    EXPECT_EQ(scansio::ratio(x, syllaba(4)), "brevis natura : ex lexico (corpora)");
    EXPECT_EQ(scansio::ratio(x, syllaba(9)), "longa natura : ex lexico (natorum)");
    EXPECT_EQ(scansio::codex(Causa::lexicon), "lexicon");
    // the rules' own reasons stay theirs
    EXPECT_EQ(syllaba(1).causa, Causa::positio);
    EXPECT_EQ(syllaba(6).causa, Causa::metrum);
}

TEST(Doctior, TheLexiconAsTheProgramCarriesIt)
{
    const scansio::Lexicon& l = scansio::lexicon();
    EXPECT_EQ(l.numerus(), 249589u);
    EXPECT_EQ(&l, &scansio::lexicon()); // made once
    EXPECT_EQ(l.quantitates("regina"), ".L.L..");
    EXPECT_EQ(l.quantitates("arma"), "S...");
    EXPECT_EQ(l.quantitates("a"), "L");       // the first form
    EXPECT_EQ(l.quantitates("ab"), "S.");
    EXPECT_EQ(l.quantitates("armaque"), ""); // enclitics are not listed
    EXPECT_EQ(l.quantitates("Regina"), "");  // forms are lower case
    EXPECT_EQ(l.quantitates(""), "");
    EXPECT_EQ(l.quantitates("reginaa"), "");
}

TEST(Doctior, ALexiconOfItsOwnText)
{
    // unsorted, a line without a tab, codes of the wrong length, no closing line end
    const scansio::Lexicon l(std::string("pater\t.S.S.\nsine\n arma\tS...\nab\tS..\nzeta\t.L.S"));
    EXPECT_EQ(l.numerus(), 2u);
    EXPECT_EQ(l.quantitates("pater"), ".S.S.");
    EXPECT_EQ(l.quantitates("zeta"), ".L.S");
    EXPECT_EQ(l.quantitates("ab"), "");
    EXPECT_EQ(l.quantitates("sine"), "");
    EXPECT_EQ(scansio::Lexicon().quantitates("pater"), "");
}

// Over the twelve books: every verse the rules accept comes out exactly as
// the rules scan it, every verse the lexicon adds is a hexameter of the rules'
// marks with only open ones filled, and so many verses each book gains.
TEST(Doctior, EveryVerseOfTheBooks)
{
    // our edition: lines the rules scan, and lines the lexicon adds (Book VI: 725 and 110 of 902)
    constexpr std::array<std::array<int, 2>, scansio::numeruslibrorum> exspectati = {{
        {610, 89}, {696, 79}, {600, 74}, {599, 67}, {723, 68}, {725, 110},
        {653, 110}, {600, 81}, {668, 90}, {734, 81}, {768, 92}, {805, 85},
    }};
    Machina regulae, doctior;
    for (int n = 1; n <= scansio::numeruslibrorum; ++n) {
        const auto& l = scansio::liber(n);
        std::array<int, 2> numeri{};
        for (int i = 0; i < l.numerus(); ++i) {
            const std::string v = scansio::purgaversum(l.versus(i));
            SCOPED_TRACE("book " + std::to_string(n) + " verse " + std::to_string(i + 1));
            regulae.versusmagistri = v;
            regulae.scandeversum();
            doctior.versusmagistri = v;
            doctior.scandeversumdoctius();
            if (regulae.scansiofacta) {
                ++numeri[0];
                ASSERT_TRUE(doctior.scansiofacta);
                EXPECT_FALSE(doctior.exlexico);
                EXPECT_EQ(doctior.versusmagistri, regulae.versusmagistri);
                EXPECT_EQ(doctior.notaemagistri, regulae.notaemagistri);
                EXPECT_EQ(doctior.formulapedum, regulae.formulapedum);
                continue;
            }
            EXPECT_EQ(doctior.exlexico, doctior.scansiofacta);
            if (!doctior.scansiofacta)
                continue;
            ++numeri[1];
            // the rules' marks, as stage 3 left them, stand in the final line
            // wherever they were decided
            const Gradus g = gradus(l.versus(i));
            std::string notae, decretae;
            for (char c : doctior.notaemagistri)
                if (c == '_' || c == 'U' || c == '?')
                    notae += c;
            for (char c : g.ante)
                if (c == '_' || c == 'U' || c == '?')
                    decretae += c;
            ASSERT_EQ(notae.size(), decretae.size());
            for (std::size_t k = 0; k < notae.size(); ++k) {
                if (decretae[k] != '?') {
                    EXPECT_EQ(notae[k], decretae[k]) << k;
                }
            }
            EXPECT_EQ(doctior.versusmagistri.size(), doctior.notaemagistri.size());
            EXPECT_EQ(std::count(doctior.notaemagistri.begin(), doctior.notaemagistri.end(), '|'), 7);
        }
        EXPECT_EQ(numeri, exspectati[static_cast<std::size_t>(n - 1)]) << "book " << n;
    }
}

} // namespace
