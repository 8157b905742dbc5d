// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise on a pentameter: marked with the same four operations, judged
// on the same three counts (the diaeresis as the caesura), logged, compared
// mark by mark with the engine's reasons; drawn in its metre from the Amores.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "acta.h"
#include "collatio.h"
#include "discipulus.h"
#include "iudicium.h"
#include "liber.h"
#include "litterae.h"
#include "notae.h"
#include "sortitio.h"

namespace {

using exercitatio::Exercitium;
using exercitatio::Status;
using scansio::Metrum;
using scansio::Opus;

// Am. I 1, 4, line 8 of the book: a pentameter.
const scansio::Liber& amores() { return scansio::liber(Opus::amores, 1); }
constexpr int quartus = 7;

Exercitium incepta(int index)
{
    Exercitium e;
    EXPECT_TRUE(e.elige(amores().versus(index), amores().metrum(index)));
    e.incipe();
    return e;
}

// The student marks "dicitur atque unum surripuisse pedem" as the engine
// does: the e of atque elided, every syllable marked (the last one long), the
// diaeresis after unum, then the five bars from the right.
void notarecte(Exercitium& e)
{
    exercitatio::notaelisionem(e, 13);
    const struct {
        int p;
        int clicks; // one for short, two for long
    } notae[] = {{2, 2}, {4, 1}, {6, 1}, {9, 2}, {15, 2}, {17, 2}, {21, 2}, {24, 1}, {26, 1}, {27, 2}, {30, 1},
        {33, 1}, {35, 2}};
    for (const auto& n : notae)
        for (int k = 0; k < n.clicks; ++k)
            exercitatio::notaquantitatem(e, n.p);
    exercitatio::notacaesuram(e, 19);
    for (int p : {34, 27, 18, 15, 7})
        exercitatio::notapedem(e, p);
}

std::string verdictum(const Exercitium& e)
{
    std::string s;
    for (bool b : e.vexilla())
        s += b ? '1' : '0';
    return s;
}

TEST(ConatusPentametri, TheStudentsLinesOfAWhollyRightAttempt)
{
    Exercitium e = incepta(quartus);
    ASSERT_EQ(e.metrum, Metrum::pentametrum);
    ASSERT_EQ(e.versusmagistri, "|dicitur| atqu u|num| // surripu|isse pe|dem|");
    notarecte(e);
    EXPECT_EQ(e.versusdiscipuli, "dicitur| atqu  u|num|//surripu|isse pe|dem");
    EXPECT_EQ(e.notaediscipuli, " _ U U | _     _| _ |// _  U U|_  U  U| _ ");
    EXPECT_EQ(e.versusdiscipuli.size(), 42u);
    EXPECT_EQ(e.lineaepedum, 5);

    exercitatio::Acta acta;
    const auto c = exercitatio::laboravi(e, acta);
    EXPECT_EQ(verdictum(e), "001000100101");
    EXPECT_FALSE(c.revela);
    EXPECT_TRUE(c.inscribe);
    EXPECT_TRUE(exercitatio::confer(e).nihilerratum());
    // the log: the student's two lines, the engine's two, and the metre of the entry
    const std::vector<std::string> lineae = {" _ U U | _     _| _ |// _  U U|_  U  U| _ ",
        "*DICITUR| ATQU  U|NUM|//SURRIPU|ISSE PE|DEM", "| _ U U | _    _| _ | //  _  U U|_  U  U| U/- |",
        "#|DICITUR| ATQU U|NUM| // SURRIPU|ISSE PE|DEM|"};
    EXPECT_EQ(acta.versusscansi(), lineae);
    EXPECT_EQ(acta.metra(), std::vector<Metrum>{Metrum::pentametrum});
    EXPECT_EQ(acta.versus(), std::vector<std::string>{"dicitur atque unum surripuisse pedem"});
}

// From the right attempt, one slip on one count at a time.
TEST(ConatusPentametri, OneWrongOnEachCount)
{
    const struct {
        const char* nomen;
        void (*lapsus)(Exercitium&);
        const char* flags; // nihil, pros n/b/m, prava, scans n/b/m, caes n/b/m, recta
    } casus[] = {
        {"all right", [](Exercitium&) {}, "001000100101"},
        {"the last syllable short: it is free", [](Exercitium& e) {
             exercitatio::ponequantitatem(e, static_cast<int>(e.versusdiscipuli.rfind('e')) + 1, 'U');
         },
            "001000100101"},
        {"prosody: the long at the middle marked short", [](Exercitium& e) {
             exercitatio::ponequantitatem(e, static_cast<int>(e.versusdiscipuli.find("um|//")) + 1, 'U');
         },
            "000100100100"},
        {"feet: the bar after the long at the middle before it", [](Exercitium& e) {
             const int p = static_cast<int>(e.versusdiscipuli.find("m|//")) + 2;
             exercitatio::notapedem(e, p); // removes the bar
             exercitatio::notapedem(e, p - 3); // "u|n|um"
         },
            "001000010100"},
        {"feet: a bar left out", [](Exercitium& e) {
             exercitatio::notapedem(e, static_cast<int>(e.versusdiscipuli.rfind('|')) + 1);
         },
            "001000010100"},
        {"caesura: after dicitur instead of the middle", [](Exercitium& e) {
             exercitatio::notacaesuram(e, static_cast<int>(e.versusdiscipuli.find("//")) + 1);
             exercitatio::notacaesuram(e, static_cast<int>(e.versusdiscipuli.find(' ')) + 1);
         },
            "001000100010"},
        {"caesura: none", [](Exercitium& e) {
             exercitatio::notacaesuram(e, static_cast<int>(e.versusdiscipuli.find("//")) + 1);
         },
            "001000101000"},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(c.nomen);
        Exercitium e = incepta(quartus);
        notarecte(e);
        c.lapsus(e);
        exercitatio::Acta acta;
        const auto consilium = exercitatio::laboravi(e, acta);
        EXPECT_EQ(verdictum(e), c.flags) << e.versusdiscipuli << "\n" << e.notaediscipuli;
        EXPECT_EQ(consilium.revela, !e.omniarecta);
        EXPECT_EQ(acta.versusscansi().size(), 4u);
    }
}

// Where the engine finds no diaeresis, a student's caesura is wrong wherever it stands.
TEST(ConatusPentametri, AVerseWithoutDiaeresis)
{
    const scansio::Liber& secundus = scansio::liber(Opus::amores, 2);
    Exercitium e;
    ASSERT_TRUE(e.elige(secundus.versus(1), secundus.metrum(1))); // ille ego nequitiae Naso poeta meae.
    ASSERT_EQ(e.versusmagistri.find('/'), std::string::npos);
    e.incipe();
    probatio::imitare(e);
    exercitatio::notacaesuram(e, static_cast<int>(e.versusdiscipuli.find(" naso")) + 1);
    exercitatio::Acta acta;
    exercitatio::laboravi(e, acta);
    EXPECT_TRUE(e.prosodiabona);
    EXPECT_TRUE(e.scansiobona);
    EXPECT_TRUE(e.caesuramala);
    const auto c = exercitatio::confer(e);
    const auto k = static_cast<std::int32_t>(e.versusdiscipuli.find("//"));
    EXPECT_EQ(exercitatio::sententia(c.ad(k)), "Perperam : nulla diaeresis");
}

// Each slip named where it stands, with the engine's reason for the pentameter.
TEST(ConatusPentametri, TheReasonsAtTheStudentsMarks)
{
    // Am. I 1, 2: "|edere| materi|a| // conveni|ente mo|dis|"
    Exercitium e = incepta(5);
    ASSERT_EQ(e.versusmagistri, "|edere| materi|a| // conveni|ente mo|dis|");
    // the column of letter `plus` of a word as it stands in the student's line now
    const auto col = [&](std::string_view verbum, int plus) {
        return static_cast<int>(e.versusdiscipuli.find(verbum)) + 1 + plus;
    };
    const struct {
        const char* verbum;
        int plus;
        char nota;
    } notae[] = {{"edere", 0, '_'}, {"edere", 2, 'U'}, {"edere", 4, 'U'}, {"materia", 1, '_'}, {"materia", 3, 'U'},
        {"materia", 5, 'U'}, {"materia", 6, 'U'}, // the long at the middle marked short
        {"conveniente", 1, '_'}, {"conveniente", 4, 'U'}, {"conveniente", 6, 'U'}, {"conveniente", 7, '_'},
        {"conveniente", 10, 'U'}, {"modis", 1, 'U'}, {"modis", 3, '_'}};
    for (const auto& n : notae)
        exercitatio::ponequantitatem(e, col(n.verbum, n.plus), n.nota);
    exercitatio::notacaesuram(e, col("materia", 7));
    // the bars from the right, the third of them inside the second half's first dactyl
    exercitatio::notapedem(e, col("modis", 1));
    exercitatio::notapedem(e, col("conveniente", 4));
    exercitatio::notapedem(e, col("materia", 6));
    exercitatio::notapedem(e, col("materia", 5));
    exercitatio::notapedem(e, col("edere", 4));
    ASSERT_EQ(e.versusdiscipuli, "edere| materi|a|//conve|niente mo|dis");
    exercitatio::Acta acta;
    exercitatio::laboravi(e, acta);
    EXPECT_EQ(verdictum(e), "000100010100");

    const auto c = exercitatio::confer(e);
    const std::string& V = e.versusdiscipuli;
    const auto at = [&](std::string_view acus, int plus) {
        return exercitatio::sententia(c.ad(static_cast<std::int32_t>(V.find(acus)) + plus));
    };
    EXPECT_EQ(at("a|//", 0), "Perperam : ex metro : syllaba media semper longa");
    EXPECT_EQ(at("a|//", 1), "Recte : finis partis prioris : syllaba media");
    EXPECT_EQ(at("//", 0), "Recte : diaeresis : post syllabam mediam, inter partes versus");
    EXPECT_EQ(at("e|niente", 1), "Perperam : intra pedem III : dactylus");
    // the bar left out is told at the column after which it goes, with that syllable's own finding
    EXPECT_EQ(at("niente", 1), "Recte : brevis : vocalis ante vocalem e ; Deest : finis pedis III : dactylus");
    EXPECT_EQ(at("mo|dis", 2), "Recte : finis pedis IV : dactylus");
    EXPECT_EQ(at("conve|", 4), "Recte : ex metro : pars posterior fixa, pes III dactylus");
    EXPECT_EQ(at("dis", 1), "Recte : syllaba anceps");
}

// Alea in the Amores: each line drawn is scanned in its own metre, and both come up.
TEST(ConatusPentametri, TheRandomDrawKnowsTheMetreOfEachLine)
{
    std::set<Metrum> metra;
    for (std::uint64_t semen = 1; semen <= 40; ++semen) {
        Exercitium e;
        ASSERT_TRUE(exercitatio::sortireversum(e, amores(), semen));
        EXPECT_EQ(e.metrum, e.numerusversus % 2 ? Metrum::pentametrum : Metrum::hexametrum) << semen;
        EXPECT_EQ(e.liber, "Am. I");
        EXPECT_EQ(e.formulapedum.size(), 5u);
        EXPECT_EQ(e.formulapedum[2] == 'L', e.metrum == Metrum::pentametrum) << semen;
        metra.insert(e.metrum);
    }
    EXPECT_EQ(metra.size(), 2u);
    // a verse chosen without its metre is a hexameter, whatever came before
    Exercitium e;
    ASSERT_TRUE(e.elige(amores().versus(quartus), Metrum::pentametrum));
    e.elige(amores().versus(0));
    EXPECT_EQ(e.metrum, Metrum::hexametrum);
}

// A student who copies the engine's scansion of a verse of Ovid, in its
// metre, is judged wholly right wherever the verse has its caesura or
// diaeresis; and the judge's sequences hold every place of every such verse.
TEST(ConatusPentametri, CopyingTheEngineOnEveryLineOfOvid)
{
    std::array<int, 2> probati{}, impossibiles{}; // hexameters, pentameters
    for (const Opus opus : {Opus::metamorphoses, Opus::amores}) {
        for (int n = 1; n <= scansio::descriptio(opus).libri; ++n) {
            const auto& l = scansio::liber(opus, n);
            for (int i = 0; i < l.numerus(); ++i) {
                Exercitium e;
                if (!e.elige(l.versus(i), l.metrum(i)) || e.versusmagistri.find('/') == std::string::npos)
                    continue;
                e.incipe();
                const auto k = static_cast<std::size_t>(e.metrum == Metrum::pentametrum);
                const std::string cur = probatio::imitare(e);
                if (!cur.empty()) {
                    EXPECT_NE(cur.find("diphthong"), std::string::npos) << cur;
                    ++impossibiles[k];
                    continue;
                }
                // the judge reads every place of both lines: letters, h and bars
                const auto loca = [](const std::string& v) {
                    return static_cast<std::size_t>(std::count_if(v.begin(), v.end(), [](char c) {
                        return scansio::vocalis(c) || scansio::consonans(c) || c == 'h' || c == '|';
                    }));
                };
                EXPECT_LE(loca(e.versusdiscipuli) + 2, exercitatio::longitudoseriei);
                EXPECT_LE(loca(e.versusmagistri), exercitatio::longitudoseriei);
                exercitatio::Acta acta;
                exercitatio::laboravi(e, acta);
                EXPECT_TRUE(e.omniarecta) << l.nomen() << " " << i + 1 << "\n" << e.notaediscipuli << "\n"
                                          << e.versusdiscipuli << "\n" << e.notaemagistri << "\n" << e.versusmagistri;
                ++probati[k];
            }
        }
    }
    // of 12,004 verses with a caesura (1,139 pentameters with a diaeresis),
    // those the student's diphthong rule lets nobody copy are left out
    EXPECT_EQ(probati, (std::array<int, 2>{10725, 1132}));
    EXPECT_EQ(impossibiles, (std::array<int, 2>{122, 7}));
}

} // namespace

// With "Machina doctior", every line of Ovid it scans, in its metre: a
// student who copies its scansion, with the mouse or with the keys, is judged
// wholly right, and the comparison finds nothing wrong; read lexicon first,
// no verse is out of a student's reach.
TEST(ConatusPentametri, CopyingTheLexiconFirstScansionOfEveryLineOfOvid)
{
    std::array<int, 2> probati{}; // hexameters, pentameters with a caesura or diaeresis
    std::vector<std::string> impossibiles;
    for (const Opus opus : {Opus::metamorphoses, Opus::amores}) {
        for (int n = 1; n <= scansio::descriptio(opus).libri; ++n) {
            const auto& l = scansio::liber(opus, n);
            for (int i = 0; i < l.numerus(); ++i) {
                for (const bool claves : {false, true}) {
                    Exercitium e;
                    e.doctior = true;
                    if (!e.elige(l.versus(i), l.metrum(i)))
                        continue;
                    ASSERT_TRUE(e.exlexico);
                    if (e.versusmagistri.find('/') == std::string::npos)
                        continue;
                    e.incipe();
                    const std::string ubi = l.nomen() + " " + std::to_string(i + 1);
                    if (const std::string cur = probatio::imitare(e, claves); !cur.empty()) {
                        impossibiles.push_back(ubi + ": " + cur);
                        continue;
                    }
                    EXPECT_TRUE(exercitatio::confer(e).nihilerratum()) << ubi;
                    exercitatio::Acta acta;
                    exercitatio::laboravi(e, acta);
                    EXPECT_TRUE(e.omniarecta) << ubi << "\n" << e.notaediscipuli << "\n" << e.versusdiscipuli << "\n"
                                              << e.notaemagistri << "\n" << e.versusmagistri;
                    probati[static_cast<std::size_t>(e.metrum == Metrum::pentametrum)] += claves ? 0 : 1;
                }
            }
        }
    }
    for (const auto& s : impossibiles)
        ADD_FAILURE() << "not possible for a student: " << s;
    // of 13,080 hexameters scanned, those with a caesura; every pentameter scanned has its diaeresis
    EXPECT_EQ(probati, (std::array<int, 2>{13059, 1223}));
}
