// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The verse read aloud: which letters each syllable speaks, how long it lasts,
// where the ictus falls, and Tympanum's beats.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <sstream>

#include "liber.h"
#include "purgaversum.h"
#include "recitatio.h"

namespace {

using exercitatio::Recitatio;

std::string purga(std::string_view versus)
{
    std::string v;
    scansio::purgaversum(versus, v);
    return v;
}

std::string versus(int liber, int numerus) { return purga(scansio::liber(liber).versus(numerus - 1)); }

// "ar ma vi ...", the quantities "_UU..." and the ictus "100..." of a plan.
struct Lectio {
    std::string syllabae, quantitates, ictus;
};

Lectio lege(const Recitatio& r)
{
    Lectio l;
    for (const auto& s : r.syllabae) {
        l.syllabae += (l.syllabae.empty() ? "" : " ") + s.litterae;
        l.quantitates += s.quantitas;
        l.ictus += s.ictus ? '1' : '0';
    }
    return l;
}

// Each row a verse as a teacher reads it aloud, syllable by syllable.
struct Casus {
    const char* nomen;
    int liber, numerus;
    Lectio expecta;
};

const Casus casus[] = {
    {"five dactyls", 1, 338,
     {"pu ni ca reg na vi des ty ri os et a ge no ris ur bem", "_UU_UU_UU_UU_UU__", "10010010010010010"}},
    {"four spondees and the fifth foot's dactyl", 1, 53,
     {"luc tan tes ven tos tem pes ta tes que so no ras", "_________UU__", "1010101010010"}},
    {"two elisions: the leftover consonant is read with the next vowel", 1, 3,
     {"li to ra mul til let ter ris jac ta tus et al to", "_UU_______UU__", "10010101010010"}},
    {"prodelision: the st of est closes the syllable before", 1, 341,
     {"ger ma num fu gi ens lon gast in ju ri a lon gae", "___UU_____UU__", "10100101010010"}},
    {"prodelision at the verse's end", 1, 64,
     {"ad quem tum ju no sup plex his vo ci bus u sast", "_________UU__", "1010101010010"}},
    {"a u after q read with the next word; mute and liquid open a syllable", 6, 1,
     {"sic fa tur la cri mans clas si quim mi tit ha be nas", "___UU_____UU__", "10100101010010"}},
    {"a vowel elided with its m, twice; a mute and a liquid read together, as the engine divides them", 6, 2,
     {"et tan deu bo i cis cu ma ra dla bi tur o ris", "___UU_____UU__", "10100101010010"}},
    {"the verse the trainer's first page shows", 1, 1,
     {"ar ma vi rum que ca no tro jae qui pri mus ab o ris", "_UU_UU_____UU__", "100100101010010"}},
};

TEST(Recitatio, ReadsEachFixtureVerseSyllableBySyllable)
{
    for (const Casus& c : casus) {
        const auto r = exercitatio::recitatio(versus(c.liber, c.numerus), false);
        ASSERT_TRUE(r) << c.nomen;
        const Lectio l = lege(*r);
        EXPECT_EQ(l.syllabae, c.expecta.syllabae) << c.nomen;
        EXPECT_EQ(l.quantitates, c.expecta.quantitates) << c.nomen;
        EXPECT_EQ(l.ictus, c.expecta.ictus) << c.nomen;
    }
}

// Pentameters of the Amores, read in their metre: two feet, the long at the
// middle, two dactyls and the last syllable, each opening with the ictus.
// Read as hexameters they would come out in other syllables and quantities
// altogether, or not at all.
TEST(Recitatio, ReadsAPentameterByItsUnits)
{
    const struct {
        const char* nomen;
        const char* versus;
        Lectio expecta;
    } pentametri[] = {
        {"a dactyl and a spondee before the middle", "tres sumus ; hoc illi praetulit auctor opus.",
         {"tres su mus hoc il li prae tu lit auc tor o pus", "_UU____UU_UU_", "1001011001001"}},
        {"two dactyls before the middle", "Uror, et in vacuo pectore regnat Amor.",
         {"u ror et in va cu o pec to re reg nat a mor", "_UU_UU__UU_UU_", "10010011001001"}},
        {"an elision in the first half", "dicitur atque unum surripuisse pedem.",
         {"di ci tur at quu num sur ri pu is se pe dem", "_UU____UU_UU_", "1001011001001"}},
        {"a prodelision in the last syllable", "Vix etiam Phoebo jam lyra tuta sua est ?",
         {"vix e ti am phoe bo jam ly ra tu ta su ast", "_UU____UU_UU_", "1001011001001"}},
    };
    for (const auto& c : pentametri) {
        const auto r = exercitatio::recitatio(purga(c.versus), scansio::Metrum::pentametrum, false);
        ASSERT_TRUE(r) << c.nomen;
        const Lectio l = lege(*r);
        EXPECT_EQ(l.syllabae, c.expecta.syllabae) << c.nomen;
        EXPECT_EQ(l.quantitates, c.expecta.quantitates) << c.nomen;
        EXPECT_EQ(l.ictus, c.expecta.ictus) << c.nomen;
        EXPECT_EQ(r->syllabae.back().pes, 6) << c.nomen;
        EXPECT_TRUE(r->syllabae.back().anceps) << c.nomen;
        // the long at the middle is a unit of its own, struck alone
        const auto media = std::find_if(r->syllabae.begin(), r->syllabae.end(), [](const auto& s) { return s.pes == 3; });
        ASSERT_NE(media, r->syllabae.end()) << c.nomen;
        EXPECT_TRUE(media->ictus && media->quantitas == '_') << c.nomen;
        EXPECT_TRUE(std::next(media) != r->syllabae.end() && std::next(media)->pes == 4) << c.nomen;
        const Lectio hexameter = lege(exercitatio::recitatio(purga(c.versus), false).value_or(Recitatio{}));
        EXPECT_NE(hexameter.quantitates + hexameter.ictus, l.quantitates + l.ictus) << c.nomen;
    }
}

// The free last syllable is read long and marked as free; a last syllable
// the rules made long is not free.
// Read lexicon first, dehinc is one syllable: its h is spoken between the two
// vowels, not after them.
TEST(Recitatio, SpeaksTheLettersOfASynizesisInTheirPlace)
{
    const auto r = exercitatio::recitatio(versus(1, 131), true);
    ASSERT_TRUE(r);
    EXPECT_NE(lege(*r).syllabae.find(" dehinc "), std::string::npos) << lege(*r).syllabae;
}

TEST(Recitatio, ReadsTheFreeLastSyllableLong)
{
    const auto r = exercitatio::recitatio(versus(1, 1), false);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->syllabae.back().anceps);
    EXPECT_EQ(r->syllabae.back().quantitas, '_');
    for (std::size_t i = 0; i + 1 < r->syllabae.size(); ++i)
        EXPECT_FALSE(r->syllabae[i].anceps) << i;
    const auto s = exercitatio::recitatio(versus(1, 341), false); // ... longae: a diphthong
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->syllabae.back().anceps);
}

// A long lasts two shorts at every tempo; the syllables follow one another
// without gap from 0; a tempo out of bounds is brought within them.
TEST(Recitatio, TimesEverySyllableAtTheTempo)
{
    const struct {
        int rogata, brevis;
    } tempora[] = {{250, 250}, {100, 100}, {400, 400}, {1000, 1000}, {40, 100}, {0, 100}, {-5, 100}, {5000, 1000}};
    for (const auto& t : tempora) {
        const auto r = exercitatio::recitatio(versus(1, 3), false, t.rogata);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->brevis, t.brevis) << t.rogata;
        std::int32_t tempus = 0;
        int breves = 0;
        for (const auto& s : r->syllabae) {
            EXPECT_EQ(s.initium, tempus) << t.rogata << " " << s.litterae;
            EXPECT_EQ(s.duratio, s.quantitas == '_' ? 2 * t.brevis : t.brevis) << s.litterae;
            tempus += s.duratio;
            breves += s.quantitas == '_' ? 2 : 1;
        }
        EXPECT_EQ(r->duratio(), tempus);
        // litora multum ille et ...: six feet of four shorts each, the last syllable read long
        EXPECT_EQ(breves, 24);
        EXPECT_EQ(r->duratio(), 24 * t.brevis);
    }
}

TEST(Recitatio, RecitesNoVerseTheEngineRefused)
{
    for (const char* v : {"", "externique iterum thalami", "corpora natorum stat ductis sortibus urna", "xyz"})
        EXPECT_FALSE(exercitatio::recitatio(purga(v), false)) << v;
    // read lexicon first, a verse the rules refuse becomes recitable
    const std::string duplex = versus(1, 7); // two patterns fit under the rules
    EXPECT_FALSE(exercitatio::recitatio(duplex, false));
    EXPECT_TRUE(exercitatio::recitatio(duplex, true));
}

// The columns that light up: the mark's column lies among the syllable's
// letters, the syllables follow one another without overlap, and each column
// range holds exactly the syllable's letters once the elided ones, the
// spaces, bars and caesura are set aside.
TEST(Recitatio, CoversTheEngineColumnsOfItsLetters)
{
    const auto x = scansio::explica(versus(1, 3));
    const auto r = exercitatio::recitatio(x);
    ASSERT_TRUE(r);
    const struct {
        const char* litterae;
        const char* columnae; // the engine's verse line from prima to ultima
    } expecta[] = {{"li", "li"}, {"to", "to"}, {"ra", "ra"}, {"mul", "mul"}, {"til", "t il"},
        {"let", "l| et"}, {"ter", "ter"}, {"ris", "ris"}, {"jac", "jac"}, {"ta", "ta"}, {"tus", "tus"},
        {"et", "et"}, {"al", "al"}, {"to", "to"}};
    ASSERT_EQ(r->syllabae.size(), std::size(expecta));
    for (std::size_t i = 0; i < r->syllabae.size(); ++i) {
        const auto& s = r->syllabae[i];
        EXPECT_EQ(s.litterae, expecta[i].litterae);
        EXPECT_EQ(x.versusmagistri.substr(static_cast<std::size_t>(s.prima),
                      static_cast<std::size_t>(s.ultima - s.prima + 1)),
            expecta[i].columnae)
            << s.litterae;
        EXPECT_TRUE(s.prima <= s.columna && s.columna <= s.ultima) << s.litterae;
        EXPECT_EQ(x.notaemagistri[static_cast<std::size_t>(s.columna)] == 'U', s.quantitas == 'U') << s.litterae;
    }
}

// A "_" typed for the u of virumque: the engine takes it for a long vowel.
// Its syllable keeps the column and speaks only its letters, and the letters
// after it are not given to the syllable before.
TEST(Recitatio, SpeaksNoMarkTypedIntoTheVerse)
{
    const auto x = scansio::explica(purga("arma vir_mque cano trojae qui primus ab oris"));
    const auto r = exercitatio::recitatio(x);
    ASSERT_TRUE(r);
    EXPECT_EQ(lege(*r).syllabae, "ar ma vi rm que ca no tro jae qui pri mus ab o ris");
    const auto& s = r->syllabae[3];
    EXPECT_EQ(s.columna, static_cast<std::int32_t>(x.versusmagistri.find('_')));
    EXPECT_TRUE(s.prima < s.columna && s.columna < s.ultima);
}

// Over every verse of the twelve books that the engine accepts: the letters
// spoken are the letters of the engine's verse line, each once and in order;
// each foot has its ictus on its first syllable and nowhere else; column
// ranges rise without overlap.
TEST(Recitatio, HoldsOnEveryAcceptedVerse)
{
    for (int n = 1; n <= scansio::numeruslibrorum; ++n) {
        const auto& l = scansio::liber(n);
        for (int i = 0; i < l.numerus(); ++i) {
            const auto x = scansio::explica(purga(l.versus(i)));
            const auto r = exercitatio::recitatio(x);
            ASSERT_EQ(bool(r), x.scansiofacta);
            if (!r)
                continue;
            const std::string ubi = std::to_string(n) + " " + std::to_string(i + 1);
            std::string lectae, scriptae;
            for (const auto& s : r->syllabae)
                lectae += s.litterae;
            for (char c : x.versusmagistri)
                if (c >= 'a' && c <= 'z')
                    scriptae += c;
            ASSERT_EQ(lectae, scriptae) << ubi;
            int pes = 0;
            std::int32_t ultima = -1;
            for (const auto& s : r->syllabae) {
                ASSERT_EQ(s.ictus, s.pes != pes) << ubi << " " << s.litterae;
                ASSERT_TRUE(s.pes == pes || s.pes == pes + 1) << ubi;
                pes = s.pes;
                ASSERT_GT(s.prima, ultima) << ubi << " " << s.litterae;
                ASSERT_LE(s.prima, s.columna);
                ASSERT_LE(s.columna, s.ultima);
                ultima = s.ultima;
            }
            ASSERT_EQ(pes, 6) << ubi;
        }
    }
}

TEST(Recitatio, TellsWhichSyllableSoundsAtAMoment)
{
    const auto r = exercitatio::recitatio(versus(1, 1), false, 100); // ar(200) ma(100) vi(100) rum(200) ...
    ASSERT_TRUE(r);
    const struct {
        std::int32_t t;
        int syllaba;
    } momenta[] = {{-1, -1}, {0, 0}, {199, 0}, {200, 1}, {299, 1}, {300, 2}, {400, 3}, {r->duratio() - 1, 14},
        {r->duratio(), -1}, {100000, -1}};
    for (const auto& c : momenta)
        EXPECT_EQ(r->syllabaad(c.t), c.syllaba) << c.t;
    EXPECT_EQ(Recitatio{}.syllabaad(0), -1);
}

// A beat per short, two per long, the ictus struck harder; the beats fall on
// the plan's grid of shorts.
TEST(Tympanum, BeatsEachShortOnceAndEachLongTwice)
{
    const auto r = exercitatio::recitatio(versus(1, 1), false, 200);
    ASSERT_TRUE(r);
    const auto p = exercitatio::tympanum(*r);
    std::string ordo; // F a hard beat, x a plain one, one per short of the verse
    for (const auto& b : p)
        ordo += b.fortis ? 'F' : 'x';
    // ar-ma-vi rum-que-ca no-tro jae-qui pri-mus-ab o-ris
    EXPECT_EQ(ordo, "FxxxFxxxFxxxFxxxFxxxFxxx");
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].tempus, static_cast<std::int32_t>(i) * 200) << i;
        const auto& s = r->syllabae[static_cast<std::size_t>(p[i].syllaba)];
        EXPECT_TRUE(p[i].tempus == s.initium || p[i].tempus == s.initium + 200) << i;
    }
}

} // namespace
