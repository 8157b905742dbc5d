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

TEST(Numerusexromano, ReadsBackWhatIsWritten)
{
    for (std::int32_t n = 1; n <= 4000; ++n) {
        const std::string r = numerusromanus(n);
        EXPECT_EQ(numerusexromano(r), n) << r;
        std::string parva;
        for (char c : r)
            parva += static_cast<char>(c - 'A' + 'a');
        EXPECT_EQ(numerusexromano(parva), n) << parva;
    }
    EXPECT_EQ(numerusexromano(std::string(20000, 'M')), 20000000);
    EXPECT_EQ(numerusexromano("CmIi"), 902);
}

TEST(Numerusexromano, RefusesWhatIsNotWrittenSo)
{
    const char* mali[] = {
        "", "IIII", "VV", "VX", "IC", "IL", "XM", "VL", "LC", "DM", "IIV", "IXI", "IXIV", "XCX", "CMCM", "CDC",
        "MCMC", "DD", "LL", "XXXX", "CCCC", "IVI", "XLX", "IM", "N", "0", "12", " I", "I ", "I-", "X\xa0",
        "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMX2",
    };
    for (const char* m : mali)
        EXPECT_EQ(numerusexromano(m), std::nullopt) << '"' << m << '"';
    EXPECT_EQ(numerusexromano(std::string_view("V\0I", 3)), std::nullopt);
    // beyond a 32-bit number: refused, not wrapped round
    EXPECT_EQ(numerusexromano(std::string(2147483, 'M') + "DCXLVII"), 2147483647);
    EXPECT_EQ(numerusexromano(std::string(2147483, 'M') + "DCXLVIII"), std::nullopt);
    EXPECT_EQ(numerusexromano(std::string(2147484, 'M')), std::nullopt);
}
