// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The drill on prepared histories: what it draws for a student who misses
// one rule, for one who is right on everything, and how it keeps from
// repeating itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "exercitatio.h"
#include "gradus_libri.h"
#include "liber.h"

namespace {

using exercitatio::Conatus;
using exercitatio::Exercitatio;
using exercitatio::Locus;
using exercitatio::Regula;
using exercitatio::Regulae;
using scansio::Opus;

std::size_t vexillum(std::string_view n)
{
    const auto& v = exercitatio::nominavexillorum;
    return static_cast<std::size_t>(std::find(v.begin(), v.end(), n) - v.begin());
}

exercitatio::Requisita requisita(const Locus& l, bool doctior = false)
{
    return exercitatio::gradus(l.opus, l.liber, doctior).at(static_cast<std::size_t>(l.versus - 1));
}

// A student who knows every rule but those in `ignotae`: on a verse that
// needs one of them he misses it, as the window files the mistake; on any
// other he is right on all three counts.
Conatus responsum(const Locus& l, Regulae ignotae, bool doctior = false)
{
    Conatus c;
    c.liber = scansio::liber(l.opus, l.liber).nomen();
    c.numerus = l.versus;
    const Regulae erratae = requisita(l, doctior).regulae & ignotae;
    std::uint8_t malae = 0;
    for (const auto& d : exercitatio::regulae) {
        if (!exercitatio::habet(erratae, d.regula))
            continue;
        malae |= d.numeri;
        const std::string_view codex
            = d.causae[0] != scansio::Causa::nulla ? scansio::codex(d.causae[0]) : d.codices[0];
        c.errata.emplace_back(d.numeri & exercitatio::caesura ? "caesura" : "quantitas", std::string(codex));
    }
    c.vexilla[vexillum((malae & exercitatio::prosodia) ? "prosodiamala" : "prosodiabona")] = true;
    c.vexilla[vexillum((malae & exercitatio::pedes) ? "scansiomala" : "scansiobona")] = true;
    c.vexilla[vexillum((malae & exercitatio::caesura) ? "caesuramala" : "caesurabona")] = true;
    c.vexilla[vexillum("omniarecta")] = malae == 0;
    return c;
}

// The verses the engine scans in some books, in an order drawn with a seed.
std::vector<Locus> versus(Opus opus, std::initializer_list<int> libri, std::uint64_t semen)
{
    std::vector<Locus> r;
    for (int liber : libri) {
        const auto& g = exercitatio::gradus(opus, liber, false);
        for (std::size_t k = 0; k < g.size(); ++k)
            if (g[k].gradus > 0)
                r.push_back({opus, liber, static_cast<int>(k) + 1});
    }
    std::shuffle(r.begin(), r.end(), std::mt19937_64(semen));
    return r;
}

// A history of `n` attempts by a student, on verses of the Aeneid taken in a random order.
std::vector<Conatus> historia(std::size_t n, Regulae ignotae, std::uint64_t semen = 7)
{
    const auto v = versus(Opus::aeneis, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, semen);
    std::vector<Conatus> h;
    for (std::size_t k = 0; k < n; ++k)
        h.push_back(responsum(v[k % v.size()], ignotae));
    return h;
}

constexpr Regulae positiotrans = exercitatio::signum(Regula::positiotrans);

// A student who misses only position across a word end is given verses that
// need it far more often than they stand in the book, and told why.
TEST(Exercitatio, AStudentWhoMissesPositionAcrossAWordEndGetsItFarMoreOften)
{
    // 300 attempts on the book drawn from: the level is the one reached there
    std::vector<Conatus> h;
    for (const auto& l : versus(Opus::aeneis, {2}, 7))
        if (h.size() < 300)
            h.push_back(responsum(l, positiotrans));
    Exercitatio e(exercitatio::Ambitus::liber(Opus::aeneis, 2, false), h, 11);
    // right on every level-I verse, wrong on every level-II one
    EXPECT_EQ(e.gradus(), 1);
    EXPECT_GT(e.infirmitas(Regula::positiotrans), 0.8);
    EXPECT_LT(e.infirmitas(Regula::elisio), 0.1);

    int liber = 0, necessarii = 0;
    for (const auto& q : exercitatio::gradus(Opus::aeneis, 2, false))
        if (q.gradus > 0) {
            ++liber;
            necessarii += exercitatio::habet(q.regulae, Regula::positiotrans) ? 1 : 0;
        }
    const double pars = static_cast<double>(necessarii) / liber;
    int tracti = 0, habent = 0, causa = 0;
    for (int k = 0; k < 200; ++k) {
        const auto d = e.proximus();
        ASSERT_TRUE(d);
        EXPECT_LE(d->gradus, 2) << "at most one level above the first";
        ++tracti;
        if (exercitatio::habet(requisita(d->locus).regulae, Regula::positiotrans)) {
            ++habent;
            causa += d->regula == Regula::positiotrans ? 1 : 0;
        }
        e.adde(responsum(d->locus, positiotrans));
    }
    const double tractorum = static_cast<double>(habent) / tracti;
    EXPECT_LT(pars, 0.5);
    EXPECT_GT(tractorum, 2 * pars) << "share of the book " << pars << ", of the verses drawn " << tractorum;
    EXPECT_GT(tractorum, 0.85);
    EXPECT_EQ(causa, habent) << "each was drawn for position across a word end";
}

// A student right on everything rises level by level, and is never offered
// a verse more than one level above the level he has reached.
TEST(Exercitatio, AStudentRightOnEverythingRisesALevel)
{
    Exercitatio e(exercitatio::Ambitus::opus(Opus::aeneis, false), {}, 3);
    EXPECT_EQ(e.gradus(), 0);
    std::vector<int> gradus;
    for (int k = 0; k < 400; ++k) {
        const int g = e.gradus();
        const auto d = e.proximus();
        ASSERT_TRUE(d);
        EXPECT_LE(d->gradus, g + 1);
        e.adde(responsum(d->locus, 0));
        if (gradus.empty() || gradus.back() != e.gradus())
            gradus.push_back(e.gradus());
    }
    // by the rules no verse needs level VI
    EXPECT_EQ(gradus, (std::vector<int> {0, 1, 2, 3, 4, 5}));
}

// One who keeps missing elision stops at the level below it.
TEST(Exercitatio, AStudentWhoMissesElisionStaysBelowIt)
{
    const Regulae elisio = exercitatio::signum(Regula::elisio) | exercitatio::signum(Regula::ecthlipsis);
    Exercitatio e(exercitatio::Ambitus::opus(Opus::aeneis, false), {}, 5);
    for (int k = 0; k < 300; ++k) {
        const auto d = e.proximus();
        ASSERT_TRUE(d);
        EXPECT_LE(d->gradus, 3);
        e.adde(responsum(d->locus, elisio));
    }
    EXPECT_EQ(e.gradus(), 2);
    EXPECT_GT(e.infirmitas(Regula::elisio), 0.8);
}

TEST(Exercitatio, NothingRepeatsWithinFiftyDrawn)
{
    // the history's last fifty attempts count as drawn
    const auto h = historia(120, 0);
    std::vector<Locus> tracti;
    for (const auto& c : h)
        tracti.push_back(*exercitatio::locusconatus(c));
    Exercitatio e(exercitatio::Ambitus::opus(Opus::aeneis, false), h, 1);
    for (int k = 0; k < 1000; ++k) {
        const auto d = e.proximus();
        ASSERT_TRUE(d);
        tracti.push_back(d->locus);
        // every other draw is attempted; the rest are passed over, as a student may
        if (k % 2 == 0)
            e.adde(responsum(d->locus, 0));
    }
    for (std::size_t k = h.size(); k < tracti.size(); ++k)
        for (std::size_t j = k - Exercitatio::memoria; j < k; ++j)
            ASSERT_NE(tracti[j], tracti[k]) << "draw " << k - h.size() << " repeats draw " << j;
}

// The drill follows the work chosen: it draws only that work's verses, shows
// the level reached on them, weighs the rules as before (the history is the
// same), and keeps a verse drawn lately from coming again across a change of
// work, whether the student tried it or passed it over.
TEST(Exercitatio, FollowsTheWorkChosen)
{
    using exercitatio::Ambitus;
    // right on every verse of level I of the Aeneid, wrong where position across a word end is needed
    const auto h = historia(300, positiotrans);
    const Exercitatio aeneis(Ambitus::opus(Opus::aeneis, false), h, 1);
    ASSERT_EQ(aeneis.gradus(), 1);
    Exercitatio e(Ambitus::opus(Opus::metamorphoses, false), h, 1);
    EXPECT_EQ(e.gradus(), 0) << "nothing of Ovid tried yet";
    for (const auto& r : exercitatio::regulae)
        EXPECT_DOUBLE_EQ(e.infirmitas(r.regula), aeneis.infirmitas(r.regula));

    const struct {
        Opus opus;
        int tracti;
    } cursus[] = {{Opus::metamorphoses, 30}, {Opus::amores, 10}, {Opus::metamorphoses, 60}, {Opus::aeneis, 5},
        {Opus::metamorphoses, 40}};
    std::vector<Locus> tracti;
    auto g = h;
    for (const auto& [opus, n] : cursus) {
        if (opus != e.ambitus().libri.front().first)
            e.circumscribe(Ambitus::opus(opus, false), g);
        EXPECT_EQ(e.ambitus(), Ambitus::opus(opus, false));
        for (int k = 0; k < n; ++k) {
            const auto d = e.proximus();
            ASSERT_TRUE(d);
            EXPECT_EQ(d->locus.opus, opus);
            EXPECT_GE(d->locus.liber, 1);
            EXPECT_LE(d->locus.liber, scansio::descriptio(opus).libri);
            EXPECT_EQ(d->gradus, requisita(d->locus).gradus);
            tracti.push_back(d->locus);
            // every third verse is passed over; the others are tried and kept in the history
            if (k % 3 != 2) {
                g.push_back(responsum(d->locus, positiotrans));
                e.adde(g.back());
            }
        }
    }
    for (std::size_t k = 0; k < tracti.size(); ++k)
        for (std::size_t j = k > Exercitatio::memoria ? k - Exercitatio::memoria : 0; j < k; ++j)
            ASSERT_NE(tracti[j], tracti[k]) << "draw " << k << " repeats draw " << j;
    // the level is the one reached in the work: back in the Aeneid, as the history has it there
    EXPECT_EQ(e.gradus(), Exercitatio(Ambitus::opus(Opus::metamorphoses, false), g, 1).gradus());
    e.circumscribe(Ambitus::opus(Opus::aeneis, false), g);
    EXPECT_EQ(e.gradus(), Exercitatio(Ambitus::opus(Opus::aeneis, false), g, 1).gradus());
    for (const auto& r : exercitatio::regulae)
        EXPECT_DOUBLE_EQ(e.infirmitas(r.regula), Exercitatio(Ambitus::opus(Opus::amores, false), g, 1).infirmitas(r.regula));
}

// The level reached counts only the attempts on verses in reach.
TEST(Exercitatio, TheLevelIsTheOneReachedInReach)
{
    using exercitatio::Ambitus;
    // ten right at level I in Book III of the Metamorphoses
    std::vector<Conatus> h;
    std::string omnes, novem;
    for (const auto& l : versus(Opus::metamorphoses, {3}, 4))
        if (requisita(l).gradus == 1 && h.size() < 10) {
            h.push_back(responsum(l, 0));
            (h.size() > 1 ? novem : omnes) += "Met. III " + std::to_string(l.versus) + "\n";
        }
    ASSERT_EQ(h.size(), 10u);
    omnes += novem;
    const auto falsum = [](Locus l) {
        Conatus c = responsum(l, 0);
        c.vexilla[vexillum("omniarecta")] = false;
        return c;
    };
    Locus aeneidos {};
    for (const auto& l : versus(Opus::aeneis, {1}, 4))
        if (requisita(l).gradus == 1)
            aeneidos = l;
    const struct {
        const char* nomen;
        Ambitus ambitus;
        int gradus;
    } casus[] = {
        {"the Metamorphoses", Ambitus::opus(Opus::metamorphoses, false), 1},
        {"its Book III", Ambitus::liber(Opus::metamorphoses, 3, false), 1},
        {"its Book IV", Ambitus::liber(Opus::metamorphoses, 4, false), 0},
        {"the Aeneid", Ambitus::opus(Opus::aeneis, false), 0},
        {"the Amores", Ambitus::opus(Opus::amores, false), 0},
        {"a pensum of the ten", Ambitus::expenso(exercitatio::legepensum(omnes).pensum, false), 1},
        {"a pensum of nine", Ambitus::expenso(exercitatio::legepensum(novem).pensum, false), 0},
    };
    for (const auto& c : casus) {
        Exercitatio e(c.ambitus, h, 1);
        EXPECT_EQ(e.gradus(), c.gradus) << c.nomen;
        // a wrong attempt out of reach changes nothing
        e.adde(falsum(aeneidos));
        EXPECT_EQ(e.gradus(), c.ambitus.libri.front().first == Opus::aeneis ? 0 : c.gradus) << c.nomen;
        // one in reach breaks the run
        e.adde(falsum(*exercitatio::locusconatus(h.front())));
        EXPECT_EQ(e.gradus(), 0) << c.nomen;
    }
}

// With fewer than fifty verses in reach, the verse drawn longest ago comes back first.
TEST(Exercitatio, AShortPensumComesRoundInTurn)
{
    // twenty verses of level I, all in reach of a beginner
    std::string textus;
    int n = 0;
    for (const auto& l : versus(Opus::aeneis, {1}, 6))
        if (requisita(l).gradus == 1 && n < 20) {
            textus += "Aen. I " + std::to_string(l.versus) + "\n";
            ++n;
        }
    const auto p = exercitatio::legepensum(textus).pensum;
    Exercitatio e(exercitatio::Ambitus::expenso(p, false), {}, 2);
    ASSERT_EQ(e.numerus(), 20u);
    std::vector<Locus> tracti;
    for (int k = 0; k < 70; ++k) {
        const auto d = e.proximus();
        ASSERT_TRUE(d);
        EXPECT_TRUE(p.continet(d->locus));
        tracti.push_back(d->locus);
        e.adde(responsum(d->locus, positiotrans));
    }
    for (std::size_t k = 0; k + 20 <= tracti.size(); ++k) {
        const std::set<Locus> fenestra(tracti.begin() + static_cast<std::ptrdiff_t>(k),
            tracti.begin() + static_cast<std::ptrdiff_t>(k) + 20);
        EXPECT_EQ(fenestra.size(), 20u) << "every verse once in each run of twenty, from draw " << k;
    }
}

TEST(Exercitatio, AnEmptyAttemptEarnsNoCredit)
{
    // ten attempts right at level I reach it
    std::vector<Conatus> h;
    for (const auto& l : versus(Opus::aeneis, {1}, 4))
        if (requisita(l).gradus == 1 && h.size() < 10)
            h.push_back(responsum(l, 0));
    ASSERT_EQ(h.size(), 10u);
    EXPECT_EQ(Exercitatio(exercitatio::Ambitus::opus(Opus::aeneis, false), h, 1).gradus(), 1);
    // one more, judged with nothing marked, breaks the run, whatever its flags say
    Conatus vacuus = h.front();
    vacuus.vacuus = true;
    EXPECT_FALSE(vacuus.recte());
    h.push_back(vacuus);
    Exercitatio e(exercitatio::Ambitus::opus(Opus::aeneis, false), h, 1);
    EXPECT_EQ(e.gradus(), 0);
    // and tells nothing of the rules: a rule practised only so stays unknown
    std::vector<Conatus> vacui(20, vacuus);
    for (auto& c : vacui)
        c.errata = {{"quantitas", "positio-trans"}};
    const Exercitatio f(exercitatio::Ambitus::opus(Opus::aeneis, false), vacui, 1);
    EXPECT_DOUBLE_EQ(f.infirmitas(Regula::positiotrans), 0.5);
    EXPECT_DOUBLE_EQ(f.infirmitas(Regula::positio), 0.5);
}

TEST(Exercitatio, RecentMistakesWeighMore)
{
    const auto v = versus(Opus::aeneis, {3}, 9);
    std::vector<Locus> necessarii;
    for (const auto& l : v)
        if (exercitatio::habet(requisita(l).regulae, Regula::positiotrans))
            necessarii.push_back(l);
    std::vector<Conatus> olim, nuper;
    for (int k = 0; k < 30; ++k) {
        olim.push_back(responsum(necessarii[static_cast<std::size_t>(k)], positiotrans));
        nuper.push_back(responsum(necessarii[static_cast<std::size_t>(k)], 0));
    }
    for (int k = 30; k < 60; ++k) {
        olim.push_back(responsum(necessarii[static_cast<std::size_t>(k)], 0));
        nuper.push_back(responsum(necessarii[static_cast<std::size_t>(k)], positiotrans));
    }
    const auto a = exercitatio::Ambitus::liber(Opus::aeneis, 3, false);
    const double o = Exercitatio(a, olim, 1).infirmitas(Regula::positiotrans);
    const double n = Exercitatio(a, nuper, 1).infirmitas(Regula::positiotrans);
    EXPECT_LT(o, 0.5);
    EXPECT_GT(n, 0.5);
    // as a share right: half the attempts in each, the recent ones weighing more
    const auto po = Exercitatio(a, olim, 1).peritia(Regula::positiotrans);
    const auto pn = Exercitatio(a, nuper, 1).peritia(Regula::positiotrans);
    EXPECT_GT(po.recte / po.tentata, 0.6);
    EXPECT_LT(pn.recte / pn.tentata, 0.4);
    EXPECT_DOUBLE_EQ(po.tentata, pn.tentata);
    // a rule never practised is unknown
    EXPECT_DOUBLE_EQ(Exercitatio(a, {}, 1).infirmitas(Regula::hephthemimeres), 0.5);
}

TEST(Exercitatio, TheSameHistoryAndSeedDrawTheSameVerses)
{
    const auto h = historia(500, positiotrans | exercitatio::signum(Regula::h));
    const auto a = exercitatio::Ambitus::opus(Opus::aeneis, false);
    const auto tracti = [&](std::uint64_t semen) {
        Exercitatio e(a, h, semen);
        std::vector<Locus> r;
        for (int k = 0; k < 30; ++k)
            r.push_back(e.proximus()->locus);
        return r;
    };
    EXPECT_EQ(tracti(42), tracti(42));
    EXPECT_NE(tracti(42), tracti(43));
    // a drill that has seen an attempt added draws as one built on the history with it
    Exercitatio e(a, h, 8);
    const auto d = e.proximus();
    auto g = h;
    g.push_back(responsum(d->locus, positiotrans));
    e.adde(g.back());
    Exercitatio f(a, g, 8);
    EXPECT_EQ(e.gradus(), f.gradus());
    for (const auto& r : exercitatio::regulae)
        EXPECT_DOUBLE_EQ(e.infirmitas(r.regula), f.infirmitas(r.regula));
}

// Only the verses in reach are drawn: a pensum's, a book's, the option's.
TEST(Exercitatio, DrawsOnlyWhatIsInReach)
{
    const auto p = exercitatio::pensumap();
    Exercitatio e(exercitatio::Ambitus::expenso(p, false), historia(50, 0), 4);
    for (int k = 0; k < 100; ++k) {
        const auto d = e.proximus();
        ASSERT_TRUE(d);
        EXPECT_TRUE(p.continet(d->locus));
        EXPECT_GT(requisita(d->locus).gradus, 0);
    }
    Exercitatio f(exercitatio::Ambitus::liber(Opus::metamorphoses, 3, true), {}, 4);
    for (int k = 0; k < 20; ++k) {
        const auto d = f.proximus();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->locus.opus, Opus::metamorphoses);
        EXPECT_EQ(d->locus.liber, 3);
        EXPECT_EQ(d->gradus, requisita(d->locus, true).gradus);
    }
    // a pensum whose verses the engine scans none of
    const auto nullus = exercitatio::legepensum("Aen. I 18").pensum;
    Exercitatio g(exercitatio::Ambitus::expenso(nullus, false), {}, 4);
    EXPECT_EQ(g.numerus(), 0u);
    EXPECT_FALSE(g.proximus());
}

// Only above the level reached when nothing is in reach at it or one above.
TEST(Exercitatio, APensumOfHardVersesIsOfferedAll)
{
    std::string textus;
    for (const auto& l : versus(Opus::aeneis, {1}, 6))
        if (requisita(l).gradus == 5 && textus.size() < 200)
            textus += "Aen. I " + std::to_string(l.versus) + "\n";
    const auto p = exercitatio::legepensum(textus).pensum;
    Exercitatio e(exercitatio::Ambitus::expenso(p, false), {}, 4);
    const auto d = e.proximus();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->gradus, 5);
}

TEST(Exercitatio, TheBookOfAnAttempt)
{
    const struct {
        const char* liber;
        int numerus;
        std::optional<Locus> locus;
    } casus[] = {
        {"VI", 1, Locus {Opus::aeneis, 6, 1}},
        {"XII", 952, Locus {Opus::aeneis, 12, 952}},
        {"XII", 953, std::nullopt},
        {"Met. III", 339, Locus {Opus::metamorphoses, 3, 339}},
        {"Am. II", 1, Locus {Opus::amores, 2, 1}},
        {"VI", 0, std::nullopt},
        {"XIII", 1, std::nullopt},
        {"locus.txt", 3, std::nullopt},
        {"", 3, std::nullopt},
    };
    for (const auto& c : casus) {
        Conatus k;
        k.liber = c.liber;
        k.numerus = c.numerus;
        EXPECT_EQ(exercitatio::locusconatus(k), c.locus) << c.liber << " " << c.numerus;
    }
}

TEST(Exercitatio, TheLevelOverTimeAndThePensumDone)
{
    std::vector<Conatus> h;
    for (const auto& l : versus(Opus::aeneis, {1}, 4))
        if (requisita(l).gradus == 1 && h.size() < 12)
            h.push_back(responsum(l, 0));
    h[3] = responsum(exercitatio::locusconatus(h[3]).value(), 0);
    h[3].vacuus = true;
    const auto g = exercitatio::gradusadepti(h, false);
    ASSERT_EQ(g.size(), h.size());
    // the empty fourth attempt delays the run of ten to the fourteenth: none yet
    EXPECT_EQ(g, std::vector<int>(12, 0));
    h.insert(h.end(), h.begin() + 4, h.begin() + 6);
    EXPECT_EQ(exercitatio::gradusadepti(h, false).back(), 1);

    const auto p = exercitatio::legepensum("Aen. I 1-100").pensum;
    std::vector<Conatus> k = {responsum({Opus::aeneis, 1, 1}, 0), responsum({Opus::aeneis, 1, 1}, 0),
        responsum({Opus::aeneis, 1, 24}, positiotrans), responsum({Opus::aeneis, 1, 24}, 0),
        responsum({Opus::aeneis, 1, 200}, 0), responsum({Opus::aeneis, 2, 1}, 0)};
    Conatus vacuus = responsum({Opus::aeneis, 1, 3}, 0);
    vacuus.vacuus = true;
    k.push_back(vacuus);
    // I 1 twice and I 24 once right; I 200 and II 1 lie outside; the empty one earns nothing
    EXPECT_EQ(exercitatio::perfecti(p, k), 2);
}

} // namespace
