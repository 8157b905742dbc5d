// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "acta.h"
#include "exercitium.h"
#include "iudicium.h"
#include "liber.h"
#include "numerusromanus.h"
#include "purgaversum.h"
#include "sortitio.h"

namespace {

using exercitatio::Exercitium;

TEST(Exercitium, StartAndBackToIdle)
{
    Exercitium e;
    ASSERT_TRUE(e.elige("Sic fatur lacrimans classique immitit habenas,"));
    EXPECT_EQ(e.versusdiscipuli, "sic fatur lacrimans classique immitit habenas");
    e.incipe();
    EXPECT_EQ(e.conatus, 1);
    EXPECT_EQ(e.versusservatus, e.versusdiscipuli);
    EXPECT_EQ(e.notaediscipuli, std::string(e.versusdiscipuli.size(), ' '));

    e.prosodiabona = e.omniarecta = true;
    e.tempuselapsum = 40;
    e.gradusmonendi = 3;
    e.lineaepedum = 5;
    e.prosodiaemendata = 2;
    e.pergisne();
    EXPECT_FALSE(e.prosodiabona || e.omniarecta);
    EXPECT_EQ(e.tempuselapsum + e.gradusmonendi + e.lineaepedum, 0);
    EXPECT_EQ(e.periodusmonendi, 1);
    EXPECT_EQ(e.prosodiaemendata, 2);
    EXPECT_EQ(e.conatus, 1);
    EXPECT_EQ(e.versusdiscipuli, "sic fatur lacrimans classique immitit habenas");
}

// Idle, marking, judged and back: the record moves on at each step, whichever
// way the attempt ends, and a refused verse leaves it idle.
TEST(Exercitium, CondicioFollowsTheExercise)
{
    using exercitatio::Condicio;
    for (const bool tempus : {false, true}) {
        Exercitium e;
        exercitatio::Acta acta;
        EXPECT_EQ(e.condicio, Condicio::otiosa);
        EXPECT_FALSE(e.elige("externique iterum thalami."));
        EXPECT_EQ(e.condicio, Condicio::otiosa);
        ASSERT_TRUE(e.elige("Sic fatur lacrimans classique immitit habenas,"));
        EXPECT_EQ(e.condicio, Condicio::otiosa);
        e.incipe();
        EXPECT_EQ(e.condicio, Condicio::notans);
        tempus ? exercitatio::tempusexactum(e, acta) : exercitatio::laboravi(e, acta);
        EXPECT_EQ(e.condicio, Condicio::iudicata);
        e.pergisne();
        EXPECT_EQ(e.condicio, Condicio::otiosa);
    }
}

TEST(Exercitium, ARefusedVerseStaysInBothLinesAndCountsNothing)
{
    Exercitium e;
    ASSERT_TRUE(e.elige("Sic fatur lacrimans classique immitit habenas,"));
    const std::string notae = e.notaemagistri;
    EXPECT_FALSE(e.elige("externique iterum thalami."));
    EXPECT_EQ(e.versusdiscipuli, "externique iterum thalami");
    EXPECT_EQ(e.notaemagistri, notae);
    EXPECT_EQ(e.conatus, 0);
}

// "Machina doctior": the record's setting decides how the next verse is
// read, and the record remembers how its verse was read.
TEST(Exercitium, WithTheLexiconEveryVerseIsReadLexiconFirst)
{
    const std::string versus(scansio::liber(6).versus(21)); // corpora natorum ; stat ductis sortibus urna.
    const std::string laocoon(scansio::liber(2).versus(40)); // Laocoon ardens summa decurrit ab arce
    Exercitium regulae, doctior;
    doctior.doctior = true;
    EXPECT_FALSE(regulae.elige(versus));
    ASSERT_TRUE(doctior.elige(versus));
    EXPECT_TRUE(doctior.exlexico);
    EXPECT_EQ(doctior.versusmagistri, "|corpora| nato|rum // stat| ductis| sortibus| urna|");
    EXPECT_EQ(doctior.versusdiscipuli, "corpora natorum stat ductis sortibus urna");

    // a verse the rules scan too, and read otherwise lexicon first: the a of
    // Laocoon is long, where the rules shorten it before a vowel
    ASSERT_TRUE(regulae.elige(laocoon));
    ASSERT_TRUE(doctior.elige(laocoon));
    EXPECT_FALSE(regulae.exlexico);
    EXPECT_TRUE(doctior.exlexico);
    EXPECT_EQ(regulae.notaemagistri, "| UU U|_  _ | _   //  _ | _  _| _  U  U | _  ?|");
    EXPECT_EQ(doctior.notaemagistri, "| _U U|_  _ | _   //  _ | _  _| _  U  U | _  ?|");
    EXPECT_EQ(doctior.versusmagistri, regulae.versusmagistri);

    // switched off again, the record chooses as the rules do
    ASSERT_TRUE(doctior.elige(versus));
    doctior.doctior = false;
    EXPECT_FALSE(doctior.elige(versus));
    EXPECT_FALSE(doctior.exlexico);
    ASSERT_TRUE(doctior.elige(laocoon));
    EXPECT_FALSE(doctior.exlexico);
    EXPECT_EQ(doctior.notaemagistri, regulae.notaemagistri);
}

TEST(Sortitio, DrawsOnlyVersesTheEngineAccepts)
{
    for (std::uint64_t semen = 0; semen < 200; ++semen) {
        Exercitium e;
        ASSERT_TRUE(exercitatio::sortireversum(e, semen));
        EXPECT_TRUE(e.scansiofacta);
        EXPECT_GE(e.numerusversus, 0);
        EXPECT_LT(e.numerusversus, 901); // the empty last line never scans
        EXPECT_EQ(e.versusmagistri.front(), '|');
    }
}

// Each book's draw stays inside the book, gives one of its own lines and names
// the book; the book's closing empty line is among the lines drawn, and never
// accepted.
TEST(Sortitio, EachBookDrawsItsOwnLines)
{
    for (int n = 1; n <= scansio::numeruslibrorum; ++n) {
        const auto& liber = scansio::liber(n);
        for (std::uint64_t semen = 0; semen < 50; ++semen) {
            Exercitium e;
            ASSERT_TRUE(exercitatio::sortireversum(e, liber, semen));
            ASSERT_GE(e.numerusversus, 0);
            ASSERT_LT(e.numerusversus, liber.numerus() - 1) << n;
            EXPECT_EQ(e.versusdiscipuli, scansio::purgaversum(liber.versus(e.numerusversus)));
            EXPECT_EQ(e.liber, numerusromanus(n));
        }
    }
    // and reaches the end of a book longer than Book VI
    int ultimus = 0;
    for (std::uint64_t semen = 0; semen < 300; ++semen) {
        Exercitium e;
        ASSERT_TRUE(exercitatio::sortireversum(e, scansio::liber(12), semen));
        ultimus = std::max(ultimus, e.numerusversus);
    }
    EXPECT_GE(ultimus, 902);
}

// Book VI is drawn as it always was: the same seed, the same verse.
TEST(Sortitio, BookSixByDefault)
{
    EXPECT_EQ(Exercitium{}.liber, "VI");
    for (std::uint64_t semen : {1u, 7u, 1234u}) {
        Exercitium a, b;
        ASSERT_TRUE(exercitatio::sortireversum(a, semen));
        ASSERT_TRUE(exercitatio::sortireversum(b, scansio::liber(6), semen));
        EXPECT_EQ(a.numerusversus, b.numerusversus);
    }
    Exercitium c;
    ASSERT_TRUE(exercitatio::sortireversum(c, 7));
    EXPECT_EQ(c.numerusversus, 680); // the verse seed 7 has always drawn
}

// With the lexicon every draw is read lexicon first, and the verses only it
// scans are drawn too; without it, never one of those.
TEST(Sortitio, WithTheLexiconTheVersesItAddsAreDrawnToo)
{
    int soladoctior = 0;
    for (std::uint64_t semen = 0; semen < 200; ++semen) {
        Exercitium regulae, doctior;
        doctior.doctior = true;
        ASSERT_TRUE(exercitatio::sortireversum(doctior, semen));
        ASSERT_TRUE(exercitatio::sortireversum(regulae, semen));
        EXPECT_TRUE(doctior.scansiofacta);
        EXPECT_TRUE(doctior.exlexico);
        EXPECT_EQ(doctior.versusmagistri.front(), '|');
        EXPECT_FALSE(regulae.exlexico);
        Exercitium sine;
        EXPECT_TRUE(sine.elige(scansio::liber(6).versus(regulae.numerusversus)));
        soladoctior += sine.elige(scansio::liber(6).versus(doctior.numerusversus)) ? 0 : 1;
    }
    // 172 of the 897 verses of Book VI read lexicon first the rules refuse
    EXPECT_GT(soladoctior, 15);
    EXPECT_LT(soladoctior, 70);
}

TEST(Sortitio, ATeachersTextAndABookWithoutLines)
{
    const auto textus = scansio::Liber::extextu("Catullus.txt",
        "abc\n\nSic fatur lacrimans classique immitit habenas,\nexternique iterum thalami.\n");
    for (std::uint64_t semen = 0; semen < 20; ++semen) {
        Exercitium e;
        ASSERT_TRUE(exercitatio::sortireversum(e, textus, semen));
        EXPECT_EQ(e.numerusversus, 2);
        EXPECT_EQ(e.liber, "Catullus.txt");
    }
    Exercitium e;
    EXPECT_FALSE(exercitatio::sortireversum(e, scansio::Liber{}, 3));
    EXPECT_FALSE(e.scansiofacta);
    EXPECT_EQ(e.liber, "VI");
}

// A book with lines but none that scans: the draw gives up after its long run
// of refusals and the walk through the lines in order, instead of hanging.
TEST(Sortitio, ABookWhereNothingScansEnds)
{
    const auto textus = scansio::Liber::extextu("nihil.txt", "abc\nexternique iterum thalami.\n\n");
    Exercitium e;
    EXPECT_FALSE(exercitatio::sortireversum(e, textus, 5));
    EXPECT_FALSE(e.scansiofacta);
    EXPECT_GE(e.numerusversus, 0);
    EXPECT_LT(e.numerusversus, textus.numerus());
}

} // namespace
