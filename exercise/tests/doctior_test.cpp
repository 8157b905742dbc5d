// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// "Machina doctior" in the exercise: what a student marks on a verse read
// lexicon first, and how the judge and the comparison take it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "acta.h"
#include "collatio.h"
#include "discipulus.h"
#include "iudicium.h"
#include "liber.h"
#include "notae.h"
#include "opera.h"

namespace {

using exercitatio::Exercitium;
using exercitatio::Status;

// An exercise on a verse of the books, read lexicon first, that a student
// has marked as the engine scans it.
Exercitium imitatum(int liber, int numerus, bool claves = false)
{
    Exercitium e;
    e.doctior = true;
    EXPECT_TRUE(probatio::incipe(e, std::string(scansio::liber(liber).versus(numerus - 1))));
    EXPECT_EQ(probatio::imitare(e, claves), "");
    return e;
}

// The 1-based column of the letter in brackets ("de[i]nde") in the student's
// verse line, whatever bars and caesura stand in it.
int columna(const Exercitium& e, std::string_view acus)
{
    std::string plana(acus);
    const auto a = plana.find('[');
    plana.erase(std::remove_if(plana.begin(), plana.end(), [](char c) { return c == '[' || c == ']'; }), plana.end());
    // the line without its bars, the caesura a space again, and where each character stands
    std::string versus;
    std::vector<int> columnae;
    const std::string& V = e.versusdiscipuli;
    for (std::size_t k = 0; k < V.size(); ++k) {
        if (V[k] == '|' || (V[k] == '/' && k > 0 && V[k - 1] == '/'))
            continue;
        versus.push_back(V[k] == '/' ? ' ' : V[k]);
        columnae.push_back(static_cast<int>(k) + 1);
    }
    const auto p = versus.find(plana);
    return p == std::string::npos ? 0 : columnae[p + a];
}

// What the comparison says of the marks at a column, joined.
std::string sententia(const Exercitium& e, int columna)
{
    return exercitatio::sententia(exercitatio::confer(e).ad(columna - 1));
}

// Each thing the lexicon-first scan writes that the rules never do: a student
// who marks it as the scan does is judged wholly right, with the mouse and
// with the keys; one who marks it as the rules would read the letters is
// told where and why.
TEST(Doctior, WhatAStudentMarksOnAVerseReadLexiconFirst)
{
    const struct {
        int liber, numerus;
        const char* acus; // the letter the student marks wrongly
        char nota;        // with this mark
        const char* sententia;
        const char* quid;
    } casus[] = {
        {1, 195, "de[i]nde", 'U', "Perperam : nulla syllaba : synizesis : e et i in deinde unam syllabam faciunt",
            "a synizesis: one long mark on the first vowel, none on the second"},
        {1, 195, "d[e]inde", 'U', "Perperam : synizesis : e et i in deinde unam syllabam faciunt",
            "... and the first vowel is long"},
        {1, 73, "conub[i]o", 'U', "Perperam : nulla syllaba : consonans : i in conubio pro consonante",
            "a consonantal i: no mark"},
        {1, 119, "tro[i]a", 'U', "Perperam : nulla syllaba : consonans : i inter vocales in troia",
            "an i between vowels: no mark"},
        {1, 332, "locorumqu[e]", 'U', "Perperam : nulla syllaba : syllaba hypermetra : e in locorumque extra metrum",
            "a hypermetric last syllable: no mark"},
        {2, 68, "circ[u]mspexit", 'U',
            "Perperam : versus spondiacus : pes V spondeus ; longa positione : sequuntur m et s",
            "a spondaic fifth foot: two longs"},
        {1, 618, "simo[e]ntis", ' ', "Deest : diaeresis : o et e in simoentis duas syllabas faciunt ; longa positione : sequuntur n et t",
            "a listed diaeresis: the e of oe is a syllable, and a mark is missing there"},
        {1, 232, "tro[e]s", ' ', "Deest : hiatus ex lexico : o et e in troes duas syllabas faciunt ; longa positione : sequuntur s et p trans finem verbi",
            "a hiatus the lexicon knows: likewise"},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(std::to_string(c.liber) + " " + std::to_string(c.numerus) + " " + c.acus + ": " + c.quid);
        for (const bool claves : {false, true}) {
            Exercitium e = imitatum(c.liber, c.numerus, claves);
            Exercitium recte = e;
            exercitatio::Acta acta;
            exercitatio::laboravi(recte, acta);
            EXPECT_TRUE(recte.omniarecta) << e.notaediscipuli << "\n" << e.versusdiscipuli;

            const int p = columna(e, c.acus);
            ASSERT_GT(p, 0);
            if (claves)
                exercitatio::ponequantitatem(e, p, c.nota);
            else
                while (e.notaediscipuli[static_cast<std::size_t>(p - 1)] != c.nota)
                    exercitatio::notaquantitatem(e, p);
            EXPECT_EQ(e.notaediscipuli[static_cast<std::size_t>(p - 1)], c.nota);
            EXPECT_EQ(sententia(e, p), c.sententia);
            exercitatio::laboravi(e, acta);
            EXPECT_TRUE(e.prosodiamala);
        }
    }
}

// A pentameter of the Amores read lexicon first, as the student sees it: the
// verse chosen in its metre, a student who marks it as the scan does is
// wholly right, and one who marks a syllable as the rules read the letters
// is told where and why; the last syllable stays free.
TEST(Doctior, APentameterReadLexiconFirst)
{
    const struct {
        int liber, linea;  // the book of the Amores and the line in it
        const char* acus;  // the letter the student marks wrongly
        char nota;         // with this mark
        const char* sententia;
        const char* quid;
    } casus[] = {
        {2, 142, "cu[i]", 'U', "Perperam : nulla syllaba : synizesis : u et i in cui unam syllabam faciunt",
            "carmina cui placeo: a synizesis, which the rules read as two syllables"},
        {2, 2, "nas[o]", '_', "Perperam : ex metro : verbum in o desinit, sed versus brevem poscit",
            "ille ego nequitiae Naso: the final o put back by a second reading, short in the metre"},
        {1, 6, "mod[i]s", 'U', "Recte : longa natura : ex lexico (modis)",
            "edere materia conveniente modis: the last syllable, long by the lexicon, is free"},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(std::to_string(c.liber) + " " + std::to_string(c.linea) + " " + c.acus + ": " + c.quid);
        const scansio::Liber& l = scansio::liber(scansio::Opus::amores, c.liber);
        ASSERT_EQ(l.metrum(c.linea - 1), scansio::Metrum::pentametrum);
        for (const bool claves : {false, true}) {
            Exercitium e;
            e.doctior = true;
            ASSERT_TRUE(e.elige(l.versus(c.linea - 1), l.metrum(c.linea - 1)));
            EXPECT_TRUE(e.exlexico);
            e.incipe();
            ASSERT_EQ(probatio::imitare(e, claves), "");
            Exercitium recte = e;
            exercitatio::Acta acta;
            exercitatio::laboravi(recte, acta);
            EXPECT_TRUE(recte.omniarecta) << e.notaediscipuli << "\n" << e.versusdiscipuli;

            const int p = columna(e, c.acus);
            ASSERT_GT(p, 0);
            if (claves)
                exercitatio::ponequantitatem(e, p, c.nota);
            else
                while (e.notaediscipuli[static_cast<std::size_t>(p - 1)] != c.nota)
                    exercitatio::notaquantitatem(e, p);
            EXPECT_EQ(sententia(e, p), c.sententia);
            exercitatio::laboravi(e, acta);
            // the last syllable is free: a wrong mark there is no fault of prosody
            EXPECT_EQ(e.prosodiamala, std::string(c.acus) != "mod[i]s");
        }
    }
}

// The feet are judged on the lexicon-first scansion too: a spondaic fifth
// foot's bars are right where they close two longs, and a bar that treats
// it as a dactyl is wrong.
TEST(Doctior, TheBarsOfASpondaicFifthFoot)
{
    Exercitium e = imitatum(2, 68); // constitit atque oculis Phrygia agmina circumspexit
    ASSERT_EQ(e.formulapedum, "DDDDS");
    exercitatio::Acta acta;
    Exercitium recte = e;
    exercitatio::laboravi(recte, acta);
    EXPECT_TRUE(recte.scansiobona);
    // the fifth bar, which closes "circum", moved on to after the e of
    // "spexit", as if the fifth foot were a dactyl
    std::size_t bar = 0;
    for (int n = 0; n < 5; ++n)
        bar = e.versusdiscipuli.find('|', n == 0 ? 0 : bar + 1);
    ASSERT_LT(bar, e.versusdiscipuli.find("spexit"));
    exercitatio::notapedem(e, static_cast<int>(bar) + 1);
    exercitatio::notapedem(e, columna(e, "circumsp[e]xit"));
    exercitatio::laboravi(e, acta);
    EXPECT_TRUE(e.prosodiabona);
    EXPECT_TRUE(e.scansiomala);
}

// Read lexicon first, the second letter of a pair the rules call a diphthong
// takes a mark, since the verse may part the two (Tro-es); on a verse read by
// the rules it takes none, as always.
TEST(Doctior, TheSecondLetterOfAPairTakesAMarkOnlyOnAVerseReadLexiconFirst)
{
    for (const bool doctior : {false, true}) {
        Exercitium e;
        e.doctior = doctior;
        ASSERT_TRUE(probatio::incipe(e, "praetexunt puppes. Juvenum manus emicat ardens"));
        const int p = columna(e, "pra[e]texunt");
        exercitatio::notaquantitatem(e, p);
        EXPECT_EQ(e.notaediscipuli[static_cast<std::size_t>(p - 1)], doctior ? 'U' : ' ');
        exercitatio::ponequantitatem(e, p, '_');
        EXPECT_EQ(e.notaediscipuli[static_cast<std::size_t>(p - 1)], doctior ? '_' : ' ');
    }
    // marked there where the verse keeps the diphthong, it is wrong, and the comparison says why
    Exercitium e;
    e.doctior = true;
    ASSERT_TRUE(probatio::incipe(e, "praetexunt puppes. Juvenum manus emicat ardens"));
    const int p = columna(e, "pra[e]texunt");
    exercitatio::notaquantitatem(e, p);
    EXPECT_EQ(sententia(e, p).substr(0, 48), "Perperam : nulla syllaba : altera littera diphth");
}

} // namespace
