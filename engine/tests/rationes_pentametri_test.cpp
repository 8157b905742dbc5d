// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Why the engine scans a pentameter as it does: the reasons of its own (the
// long at the middle, the fixed second half, the diaeresis), its units, its
// refusals, and over every pentameter of the Amores the reasons checked
// against the scan.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "explicatio.h"
#include "liber.h"
#include "machina.h"
#include "purgaversum.h"

namespace {

using scansio::Causa;
using scansio::Explicatio;
using scansio::Metrum;

Explicatio pentameter(std::string_view textus)
{
    return scansio::explica(scansio::purgaversum(textus), Metrum::pentametrum);
}

const char* const primus = "edere, materia conveniente modis.";     // Am. I 1, 2: DD
const char* const secundus = "dicitur atque unum surripuisse pedem."; // Am. I 1, 4: DS
const char* const tertius = "laesa est ; Tydides saevus in hoste fuit."; // Am. I 7, 34: SS

// The syllable whose vowel is the letter in brackets, e.g. "mater[i]a".
const scansio::Syllaba* syllaba(const Explicatio& x, std::string_view acus)
{
    std::string plana(acus);
    plana.erase(std::remove_if(plana.begin(), plana.end(), [](char c) { return c == '[' || c == ']'; }), plana.end());
    const auto p = x.versus.find(plana);
    if (p == std::string::npos)
        return nullptr;
    const auto s = x.litterae[p + acus.find('[')].syllaba;
    return s < 0 ? nullptr : &x.syllabae[static_cast<std::size_t>(s)];
}

TEST(RationesPentametri, EverySyllableReason)
{
    const struct {
        const char* versus;
        const char* acus;
        char nota;
        Causa causa;
        int pes;
        const char* ratio;
    } casus[] = {
        {primus, "[e]dere", '_', Causa::metrum, 1, "ex metro : pes I dactylus"},
        {primus, "ed[e]re", 'U', Causa::metrum, 1, "ex metro : pes I dactylus"},
        {primus, "mater[i]a", 'U', Causa::antevocalem, 2, "brevis : vocalis ante vocalem a"},
        {primus, "materi[a]", '_', Causa::media, 3, "ex metro : syllaba media semper longa"},
        {primus, "c[o]nveniente", '_', Causa::positio, 4, "longa positione : sequuntur n et v"},
        {primus, "conv[e]niente", 'U', Causa::posterior, 4, "ex metro : pars posterior fixa, pes III dactylus"},
        {primus, "convenient[e]", 'U', Causa::posterior, 5, "ex metro : pars posterior fixa, pes IV dactylus"},
        {primus, "m[o]dis", 'U', Causa::posterior, 5, "ex metro : pars posterior fixa, pes IV dactylus"},
        {primus, "mod[i]s", '?', Causa::anceps, 6, "syllaba anceps"},
        {secundus, "[a]tque", '_', Causa::positio, 2, "longa positione : sequuntur t et q"},
        {secundus, "u[n]um", '\0', Causa::nulla, 0, nullptr}, // no vowel: no syllable
        {secundus, "un[u]m", '_', Causa::positiotrans, 3, "longa positione : sequuntur m et s trans finem verbi"},
        {tertius, "t[y]dides", '_', Causa::metrum, 2, "ex metro : pes II spondeus"},
        // es before a word in s: position decides before nature is asked
        {tertius, "tydid[e]s", '_', Causa::positiotrans, 3, "longa positione : sequuntur s et s trans finem verbi"},
        {tertius, "fu[i]t", '?', Causa::anceps, 6, "syllaba anceps"},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(std::string(c.versus) + ": " + c.acus);
        const Explicatio x = pentameter(c.versus);
        ASSERT_TRUE(x.scansiofacta);
        EXPECT_EQ(x.metrum, Metrum::pentametrum);
        const scansio::Syllaba* s = syllaba(x, c.acus);
        if (!c.ratio) {
            EXPECT_EQ(s, nullptr);
            continue;
        }
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->nota, c.nota);
        EXPECT_EQ(s->causa, c.causa) << scansio::codex(s->causa);
        EXPECT_EQ(s->pes, c.pes);
        EXPECT_EQ(scansio::ratio(x, *s), c.ratio);
        EXPECT_EQ(scansio::ratio(x, s->columna), c.ratio);
    }
    // found by fuzzing: a "_" typed as the last syllable is no mark of the second half
    const Explicatio typus = pentameter("edere materia conveniente mod _");
    ASSERT_TRUE(typus.scansiofacta);
    EXPECT_EQ(typus.syllabae.back().causa, Causa::metrum);
    EXPECT_EQ(typus.syllabae.back().pes, 6);
    EXPECT_EQ(scansio::ratio(typus, typus.syllabae.back()), "ex metro : syllaba ultima");
    EXPECT_EQ(scansio::codex(Causa::media), "media");
    EXPECT_EQ(scansio::codex(Causa::posterior), "posterior");
}

TEST(RationesPentametri, UnitsBarsAndDiaeresis)
{
    // "|edere| materi|a| // conveni|ente mo|dis|": DD, the long, two dactyls, the final syllable
    const Explicatio x = pentameter(primus);
    ASSERT_TRUE(x.scansiofacta);
    const char* rationes[] = {"initium versus", "finis pedis I : dactylus", "finis pedis II : dactylus",
        "finis partis prioris : syllaba media", "finis pedis III : dactylus", "finis pedis IV : dactylus",
        "finis versus : syllaba ultima"};
    const int syllabae[] = {0, 3, 6, 7, 10, 13, 14};
    for (std::size_t j = 0; j < 7; ++j) {
        const scansio::Linea& l = x.lineae[j];
        EXPECT_EQ(x.notaemagistri[static_cast<std::size_t>(l.columna)], '|') << j;
        EXPECT_EQ(l.syllabae, syllabae[j]) << j;
        EXPECT_EQ(scansio::ratio(x, l), rationes[j]) << j;
    }
    ASSERT_TRUE(x.caesura.inventa);
    EXPECT_EQ(x.caesura.causa, Causa::diaeresis);
    EXPECT_EQ(scansio::codex(x.caesura.causa), "diaeresis");
    EXPECT_EQ(x.caesura.pes, 4);
    EXPECT_EQ(x.caesura.columna, x.lineae[3].columna + 2);
    EXPECT_EQ(x.versus.substr(static_cast<std::size_t>(x.caesura.locus) - 7, 8), "materia ");
    const std::string diaeresis = "diaeresis : post syllabam mediam, inter partes versus";
    EXPECT_EQ(scansio::ratio(x, x.caesura), diaeresis);
    EXPECT_EQ(scansio::ratio(x, x.caesura.columna), diaeresis);

    // the word runs on past the middle: no diaeresis (Am. II 1, 2)
    const Explicatio sine = pentameter("ille ego nequitiae Naso poeta meae.");
    ASSERT_TRUE(sine.scansiofacta);
    EXPECT_FALSE(sine.caesura.inventa);
    EXPECT_EQ(scansio::ratio(sine, sine.caesura), "nulla diaeresis");

    // units and feet as a teacher counts them, on DSLDD
    const Explicatio ds = pentameter(secundus);
    ASSERT_EQ(ds.formulapedum, "DSLDD");
    const char* nomina[] = {"dactylus", "spondeus", "syllaba media", "dactylus", "dactylus", "syllaba ultima"};
    const int pedes[] = {1, 2, 0, 3, 4, 0};
    for (int u = 1; u <= 6; ++u) {
        EXPECT_EQ(scansio::nomenpedis(ds, u), nomina[u - 1]) << u;
        EXPECT_EQ(scansio::numeruspedis(ds, u), pedes[u - 1]) << u;
    }
    // a hexameter's feet are counted as they stand
    const Explicatio hexameter = scansio::explica(scansio::purgaversum("Sic fatur lacrimans classique immitit habenas,"));
    for (int u = 1; u <= 6; ++u)
        EXPECT_EQ(scansio::numeruspedis(hexameter, u), u);
}

TEST(RationesPentametri, RefusedPentameters)
{
    const Explicatio duo = pentameter("fervida vicino flamma vapore nocet.");
    EXPECT_FALSE(duo.scansiofacta);
    EXPECT_EQ(duo.congruentes(), 2);
    EXPECT_EQ(scansio::recusatio(duo), "Difficilior quam ut scandam : II schemata congruunt : DS, SD");
    EXPECT_EQ(scansio::formulacongruens(duo, 1), "DS");
    EXPECT_EQ(scansio::formulacongruens(duo, 2), "SD");
    EXPECT_TRUE(duo.syllabae.empty());
    for (const char* nihil : {"carmina cui placeo, protinus ipsa placet.", "", "arma virumque"}) {
        const Explicatio x = pentameter(nihil);
        EXPECT_FALSE(x.scansiofacta) << nihil;
        EXPECT_EQ(scansio::recusatio(x), "Difficilior quam ut scandam : nullum schema congruit") << nihil;
    }
    // a refused pentameter keeps its elisions: the interjection o
    EXPECT_EQ(pentameter("o in corde meo desidiose puer").elisiones.size(), 1u);
}

// Over every pentameter of the Amores: the explanation's scan is the engine's,
// and each reason of the metre stands where the metre gives it.
TEST(RationesPentametri, EveryPentameterOfTheAmores)
{
    const std::string posterior = "_UU_UU";
    int accepti = 0;
    scansio::Machina m;
    Explicatio x;
    for (int n = 1; n <= 3; ++n) {
        const auto& l = scansio::liber(scansio::Opus::amores, n);
        for (int i = 1; i < l.numerus(); i += 2) {
            const std::string S = scansio::purgaversum(l.versus(i));
            SCOPED_TRACE(l.nomen() + " " + std::to_string(i + 1));
            scansio::explica(S, x, Metrum::pentametrum);
            m.versusmagistri = S;
            m.scandepentametrum();
            ASSERT_EQ(x.scansiofacta, m.scansiofacta);
            EXPECT_EQ(x.congruentia, m.congruentia);
            if (!x.scansiofacta)
                continue;
            ++accepti;
            EXPECT_EQ(x.versusmagistri, m.versusmagistri);
            EXPECT_EQ(x.notaemagistri, m.notaemagistri);
            int inposteriore = 0; // the marks of the second half passed so far
            for (std::size_t k = 0; k < x.syllabae.size(); ++k) {
                const scansio::Syllaba& s = x.syllabae[k];
                const bool ultima = k + 1 == x.syllabae.size();
                switch (s.causa) {
                case Causa::metrum: EXPECT_TRUE(s.pes == 1 || s.pes == 2); break;
                case Causa::media: EXPECT_TRUE(s.pes == 3 && s.nota == '_'); break;
                case Causa::posterior:
                    EXPECT_TRUE(s.pes == 4 || s.pes == 5);
                    EXPECT_EQ(s.nota, posterior[static_cast<std::size_t>(inposteriore)]);
                    break;
                case Causa::anceps: EXPECT_TRUE(ultima && s.nota == '?'); break;
                default: EXPECT_EQ(s.nota, scansio::notacausae(s.causa)); break;
                }
                EXPECT_EQ(s.pes == 6, ultima);
                inposteriore += s.pes == 4 || s.pes == 5;
                EXPECT_FALSE(scansio::ratio(x, s).empty());
            }
            EXPECT_EQ(inposteriore, 6);
            EXPECT_EQ(x.caesura.inventa, x.versusmagistri.find('/') != std::string::npos);
            if (x.caesura.inventa) {
                EXPECT_EQ(x.caesura.causa, Causa::diaeresis);
                EXPECT_EQ(x.caesura.columna, x.lineae[3].columna + 2);
            }
        }
    }
    EXPECT_EQ(accepti, 1142);
}

} // namespace
