// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "horologium.h"

namespace {

using exercitatio::Exercitium;

struct Cursus {
    std::vector<std::string> chrono; // the clock's text after each tick
    int carillon = -1;               // the tick of the chime
    int exactum = -1;                // the tick of the time-out
};

Cursus curre(Exercitium& e, int ictus, std::string chrono = "")
{
    Cursus c;
    for (int k = 1; k <= ictus && c.exactum < 0; ++k) {
        const auto i = exercitatio::clepsydratimer(e);
        if (i.chrono)
            chrono = *i.chrono;
        c.chrono.push_back(chrono);
        if (i.carillon)
            c.carillon = k;
        if (i.tempusexactum)
            c.exactum = k;
    }
    return c;
}

TEST(Clepsydra, NinetySeconds)
{
    Exercitium e;
    const Cursus c = curre(e, 200);
    EXPECT_EQ(c.chrono[0], "LXXXIX");
    EXPECT_EQ(c.chrono[1], "LXXXVIII");
    EXPECT_EQ(c.chrono[88], "I");
    EXPECT_EQ(c.chrono[89], "I");
    EXPECT_EQ(c.chrono[90], "I");
    EXPECT_EQ(c.chrono[91], "");
    EXPECT_EQ(c.carillon, 90);
    EXPECT_EQ(c.exactum, 92);
}

TEST(Clepsydra, OtherLimits)
{
    const struct {
        int spatium;
        const char* primum;
        int carillon, exactum;
    } casus[] = {{10, "IX", 10, 12}, {100, "XCIX", 100, 102}, {190, "CLXXXIX", 190, 192}};
    for (const auto& c : casus) {
        Exercitium e;
        e.spatiumtemporis = c.spatium;
        const Cursus r = curre(e, 300);
        EXPECT_EQ(r.chrono[0], c.primum);
        EXPECT_EQ(r.carillon, c.carillon);
        EXPECT_EQ(r.exactum, c.exactum);
    }
}

TEST(Clepsydra, ALimitChangedWhileMarking)
{
    // raised: the count goes on towards the new limit
    Exercitium e;
    curre(e, 50);
    e.spatiumtemporis = 120;
    Cursus c = curre(e, 100);
    EXPECT_EQ(c.chrono[0], "LXIX");
    EXPECT_EQ(c.carillon, 70);
    EXPECT_EQ(c.exactum, 72);

    // lowered below the count: no chime, no time-out ever
    Exercitium f;
    curre(f, 50);
    f.spatiumtemporis = 30;
    c = curre(f, 500, "XL");
    EXPECT_EQ(c.carillon, -1);
    EXPECT_EQ(c.exactum, -1);
    EXPECT_EQ(c.chrono.back(), "XL") << "the clock keeps its last text";

    // lowered just to the count: the time-out comes two ticks later
    Exercitium g;
    curre(g, 50);
    g.spatiumtemporis = 49;
    c = curre(g, 10);
    EXPECT_EQ(c.exactum, 1);
}

} // namespace
