// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// "Machina doctior" on Ovid: the pentameter read lexicon first (its worked
// verses line for line, the fit of all its marks, the second readings), and
// what the option makes of the eighteen books of the Metamorphoses and the
// Amores, each line in its metre.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "doctissima.h"
#include "explicatio.h"
#include "liber.h"
#include "machina.h"
#include "opera.h"
#include "purgaversum.h"

namespace {

using scansio::Causa;
using scansio::Machina;
using scansio::Metrum;
using scansio::Opus;

// The patterns that fitted, as "1", "23" or "".
std::string congruentes(const Machina& m)
{
    std::string s;
    for (std::size_t k = 0; k < m.congruentia.size(); ++k)
        if (m.congruentia[k])
            s += std::to_string(k + 1);
    return s;
}

// The working line's place of the letter in brackets of a word of the verse
// as stage 1 leaves it ("nas[o]"), as a reading's parameters name it.
std::int32_t index(const std::string& elisus, std::string_view acus)
{
    std::string verbum(acus);
    const auto a = verbum.find('[');
    verbum.erase(a, 1);
    verbum.erase(verbum.find(']'), 1);
    const auto p = elisus.find(verbum);
    return p == std::string::npos ? -1 : static_cast<std::int32_t>(2 + p + a);
}

// The three worked verses of the pentameter read lexicon first: the rules'
// fit, the reading that gave the one pattern, and the two lines.
TEST(PentametrumDocte, WorkedVersesLineForLine)
{
    const struct {
        const char* locus;
        const char* textus;
        const char* regulae;   // the patterns the rules fit to the first half
        const char* primae;    // the patterns the first reading fits, every mark compared
        const char* reposita;  // the mark the reading taken put back, or ""
        const char* formula;
        const char* versus;
        const char* notae;
        Causa figura;          // a figure of the reading taken (nulla: none)
        Causa ultima;          // why the last syllable has its own mark
    } casus[] = {
        {"Am. I 1, 2", "edere, materia conveniente modis.", "1", "1", "", "DDLDD",
            "|edere| materi|a| // conveni|ente mo|dis|", "|_ U U|  _ U U|_| //  _  U U|_  U  U| _ |", Causa::nulla,
            Causa::lexicon},
        {"Am. II 4, 20", "carmina cui placeo, protinus ipsa placet.", "", "1", "", "DDLDD",
            "|carmina| cui place|o| // protinus| ipsa pla|cet|", "| _  U U|  _    U U|_| //   _ U U | _  U   U| U |",
            Causa::synizesis, Causa::lexicon},
        {"Am. II 1, 2", "ille ego nequitiae Naso poeta meae.", "3", "", "nas[o]", "DDLDD",
            "|ill ego| nequiti|ae| // naso po|eta me|ae|", "|_   U U|  _  U U|_ | //  _ U  U|_ U  U|_ |", Causa::nulla,
            Causa::diphthongus},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(std::string(c.locus) + ": " + c.textus);
        const std::string v = scansio::purgaversum(c.textus);
        Machina regulae;
        regulae.versusmagistri = v;
        regulae.scandepentametrum();
        EXPECT_EQ(congruentes(regulae), c.regulae);

        // the first reading alone
        scansio::docte::Lector l;
        Machina a;
        a.versusmagistri = v;
        l.incipe(a);
        l.lege(a, {});
        const unsigned primae = scansio::docte::conferpentametrum(a.quantitates, {});
        std::string p;
        for (int k = 0; k < 4; ++k)
            if (primae >> k & 1u)
                p += std::to_string(k + 1);
        EXPECT_EQ(p, c.primae);

        Machina m;
        m.versusmagistri = v;
        scansio::Testimonium t;
        scansio::docte::Relatio r;
        scansio::docte::scandepentametrum(m, &t, &r);
        ASSERT_TRUE(m.scansiofacta);
        EXPECT_TRUE(m.exlexico);
        // one reading when the first fits; else one for each mark that may be put back and each correction
        EXPECT_EQ(r.lectiones == 1, *c.primae != '\0');
        if (*c.reposita) {
            EXPECT_EQ(r.lectio.reposita, index(a.versusmagistri, c.reposita));
        } else {
            EXPECT_EQ(r.lectio, scansio::docte::Parametri{});
        }
        EXPECT_EQ(m.formulapedum, c.formula);
        EXPECT_EQ(m.schemaversus, "_UU_UU__UU_UU?");
        EXPECT_EQ(m.versusmagistri, c.versus);
        EXPECT_EQ(m.notaemagistri, c.notae);
        const bool figura = std::any_of(r.figurae.begin(), r.figurae.end(),
            [&](const auto& f) { return f.causa == c.figura; });
        EXPECT_EQ(figura, c.figura != Causa::nulla);

        // the machine's own entry gives the same lines, and so does the explanation
        Machina n;
        n.versusmagistri = v;
        n.scandedoctius(Metrum::pentametrum);
        EXPECT_EQ(n.notaemagistri, c.notae);
        const auto x = scansio::explica(v, Metrum::pentametrum, true);
        EXPECT_EQ(x.notaemagistri, c.notae);
        EXPECT_EQ(x.versusmagistri, c.versus);
        EXPECT_TRUE(x.exlexico);
        ASSERT_FALSE(x.syllabae.empty());
        EXPECT_EQ(x.syllabae.back().causa, c.ultima);
    }
}

// The fit of every mark, the readings tried and the refusals, on lines of
// the Amores and on lines made to try them.
TEST(PentametrumDocte, TheFitOfAllTheMarks)
{
    const struct {
        const char* textus;
        const char* regulae;     // the patterns the rules fit to the first half
        const char* congruentia; // the patterns fitted lexicon first, all readings together
        bool secundae;           // second readings were made
        const char* formula;     // of an accepted verse
        const char* quid;
    } casus[] = {
        {"fervida vicino flamma vapore nocet.", "23", "2", false, "DSLDD",
            "the rules' tie of DS and SD (Am. I 2, 46): the lexicon's long i of vicino decides"},
        {"ferbida bicobo flamma vapore nocet", "23", "23", false, "",
            "words the lexicon does not know keep the tie: refused"},
        {"dicitur et multis Lais amata viris", "2", "", true, "",
            "the rules pass a short mark at the head of the second half; compared, no pattern fits"},
        {"o in corde meo desidiose puer", "", "", true, "", "the interjection elided: refused still (Am. II 9a, 2)"},
        {"arma virumque cano", "", "", false, "", "too few marks for a second reading to help"},
        {"arma virumque cano, Trojae qui primus ab oris Italiam fato", "", "", false, "",
            "too many marks for a second reading to help"},
        {"", "", "", false, "", "nothing"},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(std::string(c.quid) + ": " + c.textus);
        const std::string v = scansio::purgaversum(c.textus);
        Machina regulae;
        regulae.versusmagistri = v;
        regulae.scandepentametrum();
        EXPECT_EQ(congruentes(regulae), c.regulae);
        Machina m;
        m.versusmagistri = v;
        scansio::Testimonium t;
        scansio::docte::Relatio r;
        scansio::docte::scandepentametrum(m, &t, &r);
        EXPECT_EQ(congruentes(m), c.congruentia);
        EXPECT_EQ(r.lectiones > 1, c.secundae) << r.lectiones;
        EXPECT_EQ(m.scansiofacta, *c.formula != '\0');
        EXPECT_EQ(m.exlexico, m.scansiofacta);
        if (m.scansiofacta) {
            EXPECT_EQ(m.formulapedum, c.formula);
        } else {
            EXPECT_EQ(m.versusmagistri.find('|'), std::string::npos);
        }
        // the explanation refuses it alike, naming the patterns by the two feet
        const auto x = scansio::explica(v, Metrum::pentametrum, true);
        EXPECT_EQ(x.scansiofacta, m.scansiofacta);
        if (std::string(c.congruentia) == "23") {
            EXPECT_EQ(scansio::recusatio(x), "Difficilior quam ut scandam : II schemata congruunt : DS, SD");
        }
    }
}

// An accepted pentameter read lexicon first: both lines of one length with
// seven bars, the units holding 3 or 2, 3 or 2, 1, 3, 3 and 1 marks as the
// formula says, and the diaeresis, when found, right after the bar that
// closes the long at the middle.
void pentametrumconstat(const Machina& m)
{
    const std::string& V = m.versusmagistri;
    const std::string& N = m.notaemagistri;
    ASSERT_EQ(V.size(), N.size());
    ASSERT_EQ(std::count(V.begin(), V.end(), '|'), 7);
    ASSERT_EQ(std::count(N.begin(), N.end(), '|'), 7);
    ASSERT_EQ(m.formulapedum.size(), 5u);
    std::string unitates;
    int notae = 0;
    std::size_t media = 0; // the bar after the long at the middle
    for (std::size_t k = 1; k < N.size(); ++k) {
        if (N[k] == '|') {
            unitates += std::to_string(notae);
            notae = 0;
            if (unitates.size() == 3)
                media = k;
        } else if (N[k] == '_' || N[k] == 'U' || N[k] == '?') {
            ++notae;
        }
    }
    std::string debitae;
    for (char u : m.formulapedum)
        debitae += u == 'D' ? '3' : u == 'S' ? '2' : '1';
    EXPECT_EQ(unitates, debitae + "1") << N;
    const auto caesura = V.find('/');
    if (caesura != std::string::npos) {
        EXPECT_EQ(V.compare(media, 4, "| //"), 0) << V;
        EXPECT_EQ(N.compare(media, 4, "| //"), 0) << N;
    }
    // the first syllable long, only the last one open
    EXPECT_EQ(N[N.find_first_of("_U?")], '_');
    EXPECT_EQ(N.find('?'), N.find_last_of('?'));
}

// An accepted hexameter read lexicon first: in each foot as many marks as
// its formula says (the sixth two), the first long, only the last open.
void hexametrumconstat(const Machina& m)
{
    const std::string& V = m.versusmagistri;
    const std::string& N = m.notaemagistri;
    ASSERT_EQ(V.size(), N.size());
    ASSERT_EQ(std::count(V.begin(), V.end(), '|'), 7);
    ASSERT_EQ(std::count(N.begin(), N.end(), '|'), 7);
    std::string pedes;
    int notae = 0;
    for (std::size_t k = 1; k < N.size(); ++k) {
        if (N[k] == '|') {
            pedes += std::to_string(notae);
            notae = 0;
        } else if (N[k] == '_' || N[k] == 'U' || N[k] == '?') {
            ++notae;
        }
    }
    std::string debitae;
    for (char u : m.formulapedum)
        debitae += u == 'D' ? '3' : '2';
    EXPECT_EQ(pedes, debitae + "2") << N;
    EXPECT_EQ(N[N.find_first_of("_U?")], '_');
    EXPECT_EQ(N.find('?'), N.find_last_of('?'));
}

// Every line of Ovid read lexicon first in its metre. Per book: the verses
// the rules scan, those the option scans, those both scan but a student marks
// otherwise, and of the option's the pentameters; every accepted line is well
// formed in its metre and keeps every letter stage 1 kept.
TEST(PentametrumDocte, EveryLineOfOvid)
{
    struct Numeri {
        int regulae = 0, doctius = 0, aliter = 0, pentametri = 0;
        bool operator==(const Numeri&) const = default;
    };
    const struct {
        Opus opus;
        int liber;
        Numeri numeri;
    } libri[] = {
        {Opus::metamorphoses, 1, {643, 767, 33, 0}}, {Opus::metamorphoses, 2, {733, 872, 34, 0}},
        {Opus::metamorphoses, 3, {597, 725, 21, 0}}, {Opus::metamorphoses, 4, {657, 788, 24, 0}},
        {Opus::metamorphoses, 5, {545, 661, 20, 0}}, {Opus::metamorphoses, 6, {600, 714, 32, 0}},
        {Opus::metamorphoses, 7, {704, 858, 37, 0}}, {Opus::metamorphoses, 8, {736, 871, 42, 0}},
        {Opus::metamorphoses, 9, {655, 793, 17, 0}}, {Opus::metamorphoses, 10, {625, 736, 14, 0}},
        {Opus::metamorphoses, 11, {649, 779, 25, 0}}, {Opus::metamorphoses, 12, {521, 620, 17, 0}},
        {Opus::metamorphoses, 13, {794, 962, 37, 0}}, {Opus::metamorphoses, 14, {712, 850, 11, 0}},
        {Opus::metamorphoses, 15, {742, 871, 25, 0}},
        {Opus::amores, 1, {668, 774, 22, 387}}, {Opus::amores, 2, {701, 801, 30, 405}}, {Opus::amores, 3, {748, 861, 27, 431}},
    };
    // over each work's verses: scanned by the option, and of them with a
    // spondaic fifth foot; for the Amores apart by metre
    int metamorphoses = 0, versusmetamorphoseon = 0, spondiacimetamorphoseon = 0, spondiaciamorum = 0;
    std::array<int, 2> amores{}, versusamorum{};
    Machina regulae, doctior, elisus;
    for (const auto& b : libri) {
        const auto& l = scansio::liber(b.opus, b.liber);
        Numeri n;
        for (int i = 0; i < l.numerus(); ++i) {
            const std::string v = scansio::purgaversum(l.versus(i));
            const Metrum metrum = l.metrum(i);
            SCOPED_TRACE(l.nomen() + " " + std::to_string(i + 1) + ": " + v);
            regulae.versusmagistri = v;
            regulae.scande(metrum);
            doctior.versusmagistri = v;
            doctior.scandedoctius(metrum);
            EXPECT_EQ(doctior.exlexico, doctior.scansiofacta);
            if (!v.empty()) {
                if (b.opus == Opus::metamorphoses)
                    ++versusmetamorphoseon;
                else
                    ++versusamorum[metrum == Metrum::pentametrum];
            }
            n.regulae += regulae.scansiofacta;
            if (!doctior.scansiofacta)
                continue;
            ++n.doctius;
            if (b.opus == Opus::metamorphoses)
                ++metamorphoses;
            else
                ++amores[metrum == Metrum::pentametrum];
            // only the reading with a spondaic close writes a spondee as the fifth foot
            if (metrum == Metrum::hexametrum && doctior.formulapedum[4] == 'S')
                ++(b.opus == Opus::metamorphoses ? spondiacimetamorphoseon : spondiaciamorum);
            if (regulae.scansiofacta && scansio::docte::notanda(regulae) != scansio::docte::notanda(doctior))
                ++n.aliter;
            if (metrum == Metrum::pentametrum) {
                ++n.pentametri;
                pentametrumconstat(doctior);
            } else {
                hexametrumconstat(doctior);
            }
            // the verse line keeps every letter that stage 1 kept
            const std::string& V = doctior.versusmagistri;
            std::string litterae;
            for (std::size_t k = 0; k < V.size(); ++k)
                if (V[k] != '|' && V[k] != '/' && !(V[k] == ' ' && k + 1 < V.size() && V[k + 1] == '/'))
                    litterae.push_back(V[k]);
            elisus.versusmagistri = v;
            elisus.elide();
            EXPECT_EQ(litterae, elisus.versusmagistri);
        }
        EXPECT_EQ(n, b.numeri) << l.nomen() << ": " << n.regulae << ", " << n.doctius << ", " << n.aliter << ", "
                               << n.pentametri;
    }
    // the share of the verses scanned, to a tenth of a per cent: the
    // pentameters 99.4% (all 1,223 accepted pentameters well formed); the
    // Metamorphoses 98.9% and the Amores' hexameters 98.6%, or 98.7% and
    // 98.5% without the verses that scan only with a spondaic fifth foot
    const auto pars = [](int a, int b) { return (2000 * a + b) / (2 * b); };
    EXPECT_EQ(versusmetamorphoseon, 11995);
    EXPECT_EQ(versusamorum, (std::array<int, 2>{1230, 1230}));
    EXPECT_EQ(amores[1], 1223);
    EXPECT_EQ(pars(amores[1], versusamorum[1]), 994);
    EXPECT_EQ(pars(metamorphoses, versusmetamorphoseon), 989) << metamorphoses;
    EXPECT_EQ(pars(amores[0], versusamorum[0]), 986) << amores[0];
    EXPECT_EQ(pars(metamorphoses - spondiacimetamorphoseon, versusmetamorphoseon), 987) << spondiacimetamorphoseon;
    EXPECT_EQ(pars(amores[0] - spondiaciamorum, versusamorum[0]), 985) << spondiaciamorum;
}

} // namespace
