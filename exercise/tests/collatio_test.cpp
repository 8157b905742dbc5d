// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// After judging: each of the student's marks against the engine's, where it stands in the verse.
#include <gtest/gtest.h>

#include <algorithm>

#include "acta.h"
#include "collatio.h"
#include "corpus.h"
#include "discipulus.h"
#include "iudicium.h"
#include "notae.h"
#include "purgaversum.h"

namespace {

using exercitatio::Signum;
using exercitatio::Observatio;
using exercitatio::Status;

// The first verse, and the student's lines of a wholly right attempt.
constexpr const char* primus = "sic fatur lacrimans classique immitit habenas";
const std::string V = "sic fa|tur lacri|mans//clas|siqu  im|mitit ha|benas";
const std::string N = " _   _| _   U  U| _  //  _ | _    _ | _ U   U| _ _ ";

std::string substitue(std::string s, std::size_t p, const std::string& quid)
{
    s.replace(p, quid.size(), quid);
    return s;
}

std::string dele(std::string s, std::size_t p)
{
    s.erase(p, 1);
    return s;
}

std::string insere(std::string s, std::size_t p, char c)
{
    s.insert(p, 1, c);
    return s;
}

std::string permuta(std::string s, std::size_t a)
{
    std::swap(s[a], s[a + 1]);
    return s;
}

// The student's line with the caesura taken away (its "//" back to one space).
std::string sinecaesura(const std::string& s)
{
    const auto p = V.find("//");
    return substitue(dele(s, p), p, " ");
}

// ... and put on the space at column p instead.
std::string caesura(const std::string& s, std::size_t p) { return insere(substitue(s, p, "/"), p, '/'); }

std::vector<Observatio> errata(const exercitatio::Collatio& c)
{
    std::vector<Observatio> r;
    std::copy_if(c.observationes.begin(), c.observationes.end(), std::back_inserter(r),
        [](const Observatio& o) { return o.status != Status::recta; });
    return r;
}

struct Exspectatum {
    const char* acus; // the student's column: the first letter of this text in the student's verse line ...
    int plus;         // ... moved by this many columns
    Signum signum;
    Status status;
    char magistri;
    const char* ratio;
};

TEST(Collatio, AttemptsOnTheFirstVerse)
{
    const std::size_t a = V.find("lacri") + 1;  // the a of lacrimans
    const std::size_t e = V.find("siqu") + 4;   // the blank of the e of classique
    const std::size_t bar2 = V.find("i|mans") + 1;
    // the caesura after "tur" instead of "lacrimans"
    const std::string alia = caesura(sinecaesura(V), V.find("tur ") + 3);
    const std::string aliaN = caesura(sinecaesura(N), V.find("tur ") + 3);
    const struct {
        const char* nomen;
        std::string versus, notae;
        std::vector<Exspectatum> errata;
    } casus[] = {
        {"a copy of the engine's scansion", V, N, {}},
        {"the last syllable short: it is free", V, substitue(N, N.size() - 2, "U"), {}},
        {"a bar one consonant to the right, between the same vowels", permuta(V, 6), permuta(N, 6), {}},
        {"a closing bar after the last letter", V + "|", N + "|", {}},
        {"one wrong quantity", V, substitue(N, a, "_"),
            {{"lacri", 1, Signum::quantitas, Status::falsa, 'U', "ex metro : pes II dactylus"}}},
        {"the last syllable left blank", V, substitue(N, N.size() - 2, " "),
            {{"benas", 3, Signum::quantitas, Status::omissa, '?', "syllaba anceps"}}},
        {"the e of classique kept", substitue(V, e, "e"), N,
            {{"sique", 4, Signum::elisio, Status::omissa, ' ', "elisio : e ante vocalem i"}}},
        {"the e of classique kept and marked", substitue(V, e, "e"), substitue(N, e, "U"),
            {{"sique", 4, Signum::quantitas, Status::falsa, ' ', "elisio : e ante vocalem i"},
                {"sique", 4, Signum::elisio, Status::omissa, ' ', "elisio : e ante vocalem i"}}},
        {"the u after q marked", V, substitue(N, e - 1, "U"),
            {{"siqu", 3, Signum::quantitas, Status::falsa, ' ', "nulla syllaba : u post q pro consonante"}}},
        {"the bar after foot II missed", dele(V, bar2), dele(N, bar2),
            {{"lacrimans", 4, Signum::linea, Status::omissa, '|', "finis pedis II : dactylus"}}},
        {"a bar before the first letter", "|" + V, "|" + N,
            {{"sic", -1, Signum::linea, Status::falsa, ' ', "initium versus"}}},
        {"a bar twice between the same vowels", insere(V, 6, '|'), insere(N, 6, '|'),
            {{"|tur", 0, Signum::linea, Status::falsa, '|', "linea iterata ; finis pedis I : spondeus"}}},
        {"the bar after foot III inside it", substitue(V, V.find("clas|"), "c|las"),
            substitue(N, V.find("clas|"), " | _ "),
            {{"c|las", 1, Signum::linea, Status::falsa, ' ', "intra pedem III : spondeus"},
                {"c|las", 4, Signum::linea, Status::omissa, '|', "finis pedis III : spondeus"}}},
        {"the caesura after another word", alia, aliaN,
            {{"tur/", 3, Signum::caesura, Status::falsa, ' ',
                 "non hic ; caesura penthemimeres : post primam syllabam pedis III"},
                {"mans ", 4, Signum::caesura, Status::omissa, '/',
                    "caesura penthemimeres : post primam syllabam pedis III"}}},
        {"no caesura", sinecaesura(V), sinecaesura(N),
            {{"mans ", 4, Signum::caesura, Status::omissa, '/',
                "caesura penthemimeres : post primam syllabam pedis III"}}},
    };
    for (const auto& c : casus) {
        ASSERT_EQ(c.versus.size(), c.notae.size()) << c.nomen;
        exercitatio::Collatio col;
        exercitatio::confer(primus, c.versus, c.notae, col);
        const auto r = errata(col);
        ASSERT_EQ(r.size(), c.errata.size()) << c.nomen << ": first at column " << (r.empty() ? -1 : r[0].columna)
                                             << " " << (r.empty() ? "" : r[0].ratio);
        for (std::size_t k = 0; k < r.size(); ++k) {
            const Exspectatum& x = c.errata[k];
            const auto columna = static_cast<std::int32_t>(c.versus.find(x.acus)) + x.plus;
            EXPECT_EQ(r[k].columna, columna) << c.nomen;
            EXPECT_EQ(r[k].signum, x.signum) << c.nomen;
            EXPECT_EQ(r[k].status, x.status) << c.nomen;
            EXPECT_EQ(r[k].magistri, x.magistri) << c.nomen;
            EXPECT_EQ(r[k].ratio, x.ratio) << c.nomen;
        }
    }
}

TEST(Collatio, EveryMarkOfACopyIsRightAndTiedToTheEngine)
{
    exercitatio::Collatio c;
    exercitatio::confer(primus, V, N, c);
    // fourteen quantities, five bars, one elision, one caesura
    ASSERT_EQ(c.observationes.size(), 21u);
    EXPECT_TRUE(c.nihilerratum());
    for (const Observatio& o : c.observationes) {
        const char d = o.signum == Signum::elisio ? V[static_cast<std::size_t>(o.columna)] : N[static_cast<std::size_t>(o.columna)];
        EXPECT_EQ(o.discipuli, d) << o.columna;
        EXPECT_GE(o.columnamagistri, 0) << o.columna;
        // the engine's column holds the same kind of mark
        const char m = c.magister.notaemagistri[static_cast<std::size_t>(o.columnamagistri)];
        switch (o.signum) {
        case Signum::quantitas: EXPECT_TRUE(m == 'U' || m == '_' || m == '?'); break;
        case Signum::linea: EXPECT_EQ(m, '|'); break;
        case Signum::caesura: EXPECT_EQ(m, '/'); break;
        case Signum::elisio: EXPECT_EQ(c.magister.versusmagistri[static_cast<std::size_t>(o.columnamagistri)], ' '); break;
        }
        EXPECT_FALSE(o.ratio.empty());
    }
    // the columns of the student's lines and the positions of the verse, both ways
    for (std::size_t k = 0; k < V.size(); ++k) {
        const std::int32_t p = c.loci[k];
        if (p < 0) {
            EXPECT_TRUE(V[k] == '|' || (V[k] == '/' && V[k - 1] == '/')) << k;
            continue;
        }
        EXPECT_EQ(c.columnae[static_cast<std::size_t>(p)], static_cast<std::int32_t>(k));
        EXPECT_TRUE(V[k] == primus[p] || V[k] == ' ' || V[k] == '/') << k;
    }
    // the findings at one column
    const auto ad = c.ad(static_cast<std::int32_t>(V.find("//")));
    ASSERT_EQ(ad.size(), 1u);
    EXPECT_EQ(ad[0].signum, Signum::caesura);
    EXPECT_TRUE(c.ad(0).empty());
}

// A wrong elision made with the mouse: the engine's prosody and feet, read as
// sequences, shift after it; the comparison by position finds that one column.
TEST(Collatio, AWrongElisionIsOneFindingAndChangesNoVerdict)
{
    exercitatio::Exercitium e;
    ASSERT_TRUE(probatio::incipe(e, std::string(scansio::corpus::versus(2)))); // ... tum dente tenaci
    ASSERT_EQ(probatio::imitare(e), "");
    const int o = static_cast<int>(e.versusdiscipuli.find("dente ")) + 5; // 1-based column of its final e
    exercitatio::notaelisionem(e, o);
    ASSERT_EQ(e.versusdiscipuli[static_cast<std::size_t>(o - 1)], ' ');

    exercitatio::Exercitium iudicatum = e;
    exercitatio::Acta acta;
    exercitatio::laboravi(iudicatum, acta);
    EXPECT_TRUE(iudicatum.prosodiamala);
    EXPECT_TRUE(iudicatum.scansiomala); // read by letters, the bars after the gap fall one letter off
    const auto c = exercitatio::confer(iudicatum);
    const auto r = errata(c);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].columna, o - 1);
    EXPECT_EQ(r[0].signum, Signum::elisio);
    EXPECT_EQ(r[0].status, Status::falsa);
    EXPECT_EQ(r[0].discipuli, ' ');
    EXPECT_EQ(r[0].magistri, 'e');
    EXPECT_EQ(r[0].ratio, "non eliditur ; ex metro : pes V dactylus");
    // comparing reads the lines and changes nothing
    exercitatio::Exercitium iterum = e;
    exercitatio::laboravi(iterum, acta);
    EXPECT_EQ(iterum.prosodiamala, iudicatum.prosodiamala);
    EXPECT_EQ(iterum.scansiomala, iudicatum.scansiomala);
    EXPECT_EQ(iterum.caesurabona, iudicatum.caesurabona);
}

// A verse chosen with the lexicon is compared with the lexicon's scansion,
// even when the setting has been switched off since; its marks are explained
// as the lexicon's, naming the word.
TEST(Collatio, TheLexiconsMarksAreExplainedAsItsOwn)
{
    exercitatio::Exercitium e;
    e.doctior = true;
    ASSERT_TRUE(probatio::incipe(e, std::string(scansio::corpus::versus(21)))); // corpora natorum ; stat ...
    ASSERT_TRUE(e.exlexico);
    exercitatio::Exercitium copia = e;
    ASSERT_EQ(probatio::imitare(copia), "");
    copia.doctior = false;
    const auto c = exercitatio::confer(copia);
    EXPECT_TRUE(c.magister.exlexico);
    EXPECT_TRUE(c.nihilerratum());

    // the second o of corpora marked long: wrong, and the lexicon says why
    const int o = static_cast<int>(copia.versusdiscipuli.find("corpora")) + 5; // its 1-based column
    exercitatio::ponequantitatem(copia, o, '_');
    const auto r = errata(exercitatio::confer(copia));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].columna, o - 1);
    EXPECT_EQ(r[0].status, Status::falsa);
    EXPECT_EQ(r[0].magistri, 'U');
    EXPECT_EQ(r[0].ratio, "brevis natura : ex lexico (corpora)");
}

// Over the whole book: a diligent student's copy has nothing wrong, and each
// of its marks has its own right finding.
TEST(Collatio, EveryCopyOfTheBookIsRight)
{
    int copiae = 0;
    for (int i = 0; i < scansio::corpus::numerus(); ++i) {
        exercitatio::Exercitium e;
        if (!probatio::incipe(e, std::string(scansio::corpus::versus(i))) || !probatio::imitare(e).empty())
            continue;
        ++copiae;
        const auto c = exercitatio::confer(e);
        const auto notae = std::count_if(e.notaediscipuli.begin(), e.notaediscipuli.end(),
            [](char n) { return n == 'U' || n == '_' || n == '|'; });
        const auto elisae = std::count_if(c.magister.litterae.begin(), c.magister.litterae.end(),
            [](const scansio::Littera& l) { return l.elisio >= 0; });
        const long caesurae = c.magister.caesura.inventa ? 1 : 0;
        EXPECT_TRUE(c.nihilerratum()) << "verse " << i + 1 << ": " << errata(c).at(0).ratio;
        EXPECT_EQ(static_cast<long>(c.observationes.size()), notae + elisae + caesurae) << "verse " << i + 1;
    }
    EXPECT_GT(copiae, 600);
}

} // namespace
