// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken comments, tick by tick.
#include <gtest/gtest.h>

#include "commentor.h"

namespace {

using exercitatio::Clip;
using exercitatio::Exercitium;

// Calls commentortimer until a step reports finis, collecting each step; the cap of five ticks
// bounds the list, so a timer that never finishes fails the size checks instead of looping
// forever.
std::vector<exercitatio::Gradus> omnes(Exercitium& e)
{
    std::vector<exercitatio::Gradus> r;
    for (int k = 0; k < 5; ++k) {
        r.push_back(exercitatio::commentortimer(e));
        if (r.back().finis)
            break;
    }
    return r;
}

TEST(Commentor, OneClipForNothingAllRightOrAllWrong)
{
    // Each case sets one whole verdict through a captureless lambda, which converts to the
    // function pointer, paired with the single clip it must produce.
    const struct {
        void (*pone)(Exercitium&);
        Clip clip;
    } casus[] = {
        {[](Exercitium& e) { e.nihilactum = true; }, Clip::nihilfecit},
        {[](Exercitium& e) { e.omniarecta = e.prosodiabona = e.scansiobona = e.caesurabona = true; }, Clip::omniabona},
        {[](Exercitium& e) { e.omniaprava = e.prosodiamala = e.scansiomala = e.caesuramala = true; }, Clip::omniamala},
    };
    for (const auto& c : casus) {
        Exercitium e;
        c.pone(e);
        const auto g = omnes(e);
        ASSERT_EQ(g.size(), 1u);
        EXPECT_EQ(g[0].clip, c.clip);
        EXPECT_TRUE(g[0].finis);
        EXPECT_EQ(g[0].periodus, exercitatio::periodusinitialis);
        // A one-clip verdict leaves the step counter at 0, while the three-clip run below ends
        // with it at 3.
        EXPECT_EQ(e.gradusmonendi, 0);
    }
}

TEST(Commentor, ThreeClipsFourSecondsApart)
{
    Exercitium e;
    // One flag from each group (prosody, scansion, caesura) gives one clip per group, in that
    // order.
    e.prosodiabona = e.scansionulla = e.caesuramala = true;
    const auto g = omnes(e);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].clip, Clip::bonaprosodia);
    EXPECT_EQ(g[1].clip, Clip::nihilscansio);
    EXPECT_EQ(g[2].clip, Clip::malacaesura);
    for (const auto& x : g)
        EXPECT_EQ(x.periodus, exercitatio::periodusinterclipia);
    EXPECT_FALSE(g[0].finis || g[1].finis);
    EXPECT_TRUE(g[2].finis); // "Vt pergas" comes with the last clip
    EXPECT_EQ(e.gradusmonendi, 3);
}

TEST(Commentor, AfterVtPergasTheFirstTickComesAtOnce)
{
    Exercitium e;
    EXPECT_EQ(e.periodusmonendi, exercitatio::periodusinitialis);
    e.prosodiamala = e.scansiobona = e.caesuranulla = true;
    omnes(e);
    // pergisne resets the step counter to 0 and switches the wait to periodusposterior.
    e.pergisne();
    EXPECT_EQ(e.periodusmonendi, exercitatio::periodusposterior);
    EXPECT_EQ(e.gradusmonendi, 0);
}

} // namespace
