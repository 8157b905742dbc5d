// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "numerusromanus.h"

TEST(Numerusromanus, Table)
{
    const struct {
        std::int32_t n;
        const char* r;
    } casus[] = {
        {0, ""}, {-5, ""}, {-2147483647 - 1, ""}, {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"},
        {49, "XLIX"}, {90, "XC"}, {99, "XCIX"}, {400, "CD"}, {444, "CDXLIV"}, {900, "CM"}, {901, "CMI"},
        {902, "CMII"}, {999, "CMXCIX"}, {1994, "MCMXCIV"}, {4000, "MMMM"}, {3888, "MMMDCCCLXXXVIII"},
    };
    for (const auto& c : casus)
        EXPECT_EQ(numerusromanus(c.n), c.r) << c.n;
}

TEST(Numerusromanus, LargeNumbersAreThatManyM)
{
    EXPECT_EQ(numerusromanus(20000), std::string(20, 'M'));
}
