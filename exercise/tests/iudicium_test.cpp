// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Judging attempts against the engine's scansion of the first verse.
#include <gtest/gtest.h>

#include "acta.h"
#include "iudicium.h"
#include "notae.h"

namespace {

using exercitatio::Exercitium;

// The engine's lines of the first verse, and the student's lines of a wholly right attempt.
constexpr const char* versusmagistri = "|sic fa|tur lacri|mans // clas|siqu im|mitit ha|benas|";
constexpr const char* notaemagistri = "| _   _| _   U  U| _   //   _ | _   _ | _ U   U| _ ? |";
constexpr const char* versusrectus = "sic fa|tur lacri|mans//clas|siqu  im|mitit ha|benas";
constexpr const char* notaerectae = " _   _| _   U  U| _  //  _ | _    _ | _ U   U| _ _ ";

Exercitium iudicatum(std::string versus, std::string notae)
{
    Exercitium e;
    e.versusmagistri = versusmagistri;
    e.notaemagistri = notaemagistri;
    e.versusdiscipuli = std::move(versus);
    e.notaediscipuli = std::move(notae);
    exercitatio::iudicaconatum(e);
    exercitatio::iudicasummam(e);
    return e;
}

std::string verdictum(const Exercitium& e)
{
    std::string s;
    for (bool b : e.vexilla())
        s += b ? '1' : '0';
    return s;
}

std::string substitue(std::string s, std::size_t p, const std::string& quid)
{
    s.replace(p, quid.size(), quid);
    return s;
}

// The student's mark line that holds only the bars and slashes of a verse line.
std::string signa(const std::string& versus)
{
    std::string n(versus.size(), ' ');
    for (std::size_t k = 0; k < versus.size(); ++k)
        if (versus[k] == '|' || versus[k] == '/')
            n[k] = versus[k];
    return n;
}

std::string permuta(std::string s, std::size_t a)
{
    std::swap(s[a], s[a + 1]);
    return s;
}

TEST(Iudicium, Verdicts)
{
    const std::string V = versusrectus, N = notaerectae;
    const std::string verseblank = "sic fatur lacrimans classiqu  immitit habenas";
    const std::string caesura = "sic fatur lacrimans//classiqu  immitit habenas";
    const std::string pedes = "sic fa|tur lacri|mans clas|siqu  im|mitit ha|benas";
    // the caesura moved to the word space after "tur"
    Exercitium alia;
    alia.versusdiscipuli = V;
    alia.notaediscipuli = N;
    alia.versusservatus = V;
    exercitatio::notacaesuram(alia, static_cast<int>(V.find('/')) + 1);
    exercitatio::notacaesuram(alia, static_cast<int>(alia.versusdiscipuli.find(" lacri")) + 1);
    ASSERT_NE(alia.versusdiscipuli.find("tur//lacri"), std::string::npos);

    const struct {
        const char* nomen;
        std::string versus, notae;
        const char* flags; // nihil, pros n/b/m, prava, scans n/b/m, caes n/b/m, recta
    } casus[] = {
        {"all right", V, N, "001000100101"},
        {"the last syllable short is still right", V, substitue(N, N.rfind('_'), "U"), "001000100101"},
        {"the last syllable blank: one mark too few", V, substitue(N, N.rfind('_'), " "), "000100100100"},
        {"nothing marked, elisions only", verseblank, std::string(verseblank.size(), ' '), "100000000000"},
        {"only a caesura", caesura, signa(caesura), "010001000100"},
        {"only bars, at the engine's places", pedes, signa(pedes), "010000101000"},
        {"a bar one consonant to the right, between the same vowels", permuta(V, 6), permuta(N, 6),
         "001000100101"},
        {"a closing bar after the last letter", V + "|", N + "|", "001000100101"},
        {"a bar before the first letter", "|" + V, "|" + N, "001000010100"},
        {"caesura after another word", alia.versusdiscipuli, alia.notaediscipuli, "001000100010"},
    };
    for (const auto& c : casus) {
        ASSERT_EQ(c.versus.size(), c.notae.size()) << c.nomen;
        EXPECT_EQ(verdictum(iudicatum(c.versus, c.notae)), c.flags) << c.nomen;
    }
}

TEST(Iudicium, WrongProsodyButTheEnginesBarsAndElisions)
{
    // every syllable long: the prosody is wrong, the bars are read against the engine's quantities
    std::string N = notaerectae;
    for (char& c : N)
        if (c == 'U')
            c = '_';
    const Exercitium e = iudicatum(versusrectus, N);
    EXPECT_TRUE(e.prosodiamala);
    EXPECT_TRUE(e.scansiobona);
    EXPECT_TRUE(e.caesurabona);
}

TEST(Iudicium, AKeptLetterThatTheEngineElides)
{
    // the e of classique kept and marked: prosody wrong, and the bars, read by letters, shift
    const std::string V = "sic fa|tur lacri|mans//clas|sique im|mitit ha|benas";
    const std::string N = " _   _| _   U  U| _  //  _ | _  U _ | _ U   U| _ _";
    const Exercitium e = iudicatum(V, N);
    EXPECT_TRUE(e.prosodiamala);
    EXPECT_TRUE(e.scansiomala);
}

TEST(Iudicium, WorkedAttemptIsWhollyRightAndLoggedNotShown)
{
    Exercitium e;
    e.versusmagistri = versusmagistri;
    e.notaemagistri = notaemagistri;
    e.versusdiscipuli = versusrectus;
    e.notaediscipuli = notaerectae;
    exercitatio::Acta acta;
    const auto c = exercitatio::laboravi(e, acta);
    EXPECT_TRUE(e.omniarecta);
    EXPECT_FALSE(c.revela);
    EXPECT_TRUE(c.inscribe);
    EXPECT_TRUE(c.pergisne);
    EXPECT_FALSE(c.commenta);
    EXPECT_EQ(acta.versusscansi().size(), 4u);
    EXPECT_EQ(e.prosodiaemendata + e.pedesbenesecreti + e.caesurarecteposita, 3);
}

// "Laboravi" and the clock's time-out differ on nothing marked and on all right.
TEST(Iudicium, LaboraviAgainstTimeOut)
{
    const struct {
        const char* nomen;
        bool nihil, recta;
        bool revelaL, inscribeL, revelaT, inscribeT;
        bool explicaL, explicaT; // the student's rows framed and explained
    } casus[] = {
        {"nothing marked", true, false, false, false, true, true, false, true},
        {"all right", false, true, false, true, false, true, true, true},
        {"anything else", false, false, true, true, true, true, true, true},
    };
    for (const auto& c : casus) {
        for (bool tempus : {false, true}) {
            Exercitium e;
            e.versusmagistri = versusmagistri;
            e.notaemagistri = notaemagistri;
            e.versusdiscipuli = versusrectus;
            e.notaediscipuli = c.nihil ? std::string(e.versusdiscipuli.size(), ' ')
                : c.recta              ? std::string(notaerectae)
                                       : substitue(notaerectae, 1, "U");
            e.sonusvolo = tempus; // with sound the comments start and "Vt pergas" waits for them
            exercitatio::Acta acta;
            const auto r = tempus ? exercitatio::tempusexactum(e, acta) : exercitatio::laboravi(e, acta);
            EXPECT_EQ(r.revela, tempus ? c.revelaT : c.revelaL) << c.nomen << (tempus ? " time-out" : " Laboravi");
            EXPECT_EQ(r.inscribe, tempus ? c.inscribeT : c.inscribeL) << c.nomen;
            EXPECT_EQ(r.explica, tempus ? c.explicaT : c.explicaL) << c.nomen;
            EXPECT_EQ(acta.versusscansi().size(), r.inscribe ? 4u : 0u) << c.nomen;
            EXPECT_EQ(r.commenta, tempus);
            EXPECT_EQ(r.pergisne, !tempus);
        }
    }
}

TEST(Iudicium, VerbumAnteCaesuram)
{
    const struct {
        const char* versus;
        const char* verbum;
    } casus[] = {
        {"|sic fa|tur lacri|mans // clas|", "snamircal"},
        {"sic fa|tur lacri|mans//clas", "snamircal"},
        {"arma//virumque", "amra"},        // the first word, read to the start of the line
        {"atque hac//via", "ca"},          // h passed over
        {"nullus", ""},                    // no caesura at all
        {"  //arma", ""},                  // nothing before it
    };
    for (const auto& c : casus)
        EXPECT_EQ(exercitatio::verbumantecaesuram(c.versus), c.verbum) << c.versus;
}

TEST(Iudicium, SequencesAreCutAtSixty)
{
    // 70 short marks against 70: the first 60 compared, so a difference after them is not seen
    Exercitium e;
    e.versusmagistri = "|" + std::string(70, 'a') + "|";
    e.notaemagistri = "|" + std::string(70, 'U') + "|";
    e.versusdiscipuli = std::string(70, 'a');
    e.notaediscipuli = std::string(65, 'U') + std::string(5, '_');
    exercitatio::iudicaprosodiam(e);
    EXPECT_TRUE(e.prosodiabona);
}

TEST(Iudicium, StatusTexts)
{
    Exercitium e;
    EXPECT_EQ(exercitatio::textusprosodiae(e), "Prosodia emendata : ");
    for (int k = 0; k < 4; ++k) {
        e.prosodiabona = true;
        exercitatio::scribenumeros(e);
    }
    e.conatus = 4;
    EXPECT_EQ(exercitatio::textusprosodiae(e), "Prosodia emendata : IV");
    EXPECT_EQ(exercitatio::textuspedum(e), "Pedes bene secreti : ");
    EXPECT_EQ(exercitatio::textuscaesurae(e), "Caesura recte posita : ");
    EXPECT_EQ(exercitatio::textusconatus(e), "Conatus : IV");
}

} // namespace
