// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "numerusromanus.h"

// Zero, negative numbers and the smallest 32-bit value all give the empty string. The other cases
// cover each subtractive pair (4, 9, 40, 90, 400, 900), a run of repeated letters, and 3999, the
// largest numeral written without a bar.
TEST(Numerusromanus, Table)
{
    const struct {
        std::int32_t n;
        const char* r;
    } casus[] = {
        {0, ""}, {-5, ""}, {-2147483647 - 1, ""}, {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"},
        {49, "XLIX"}, {90, "XC"}, {99, "XCIX"}, {400, "CD"}, {444, "CDXLIV"}, {900, "CM"}, {901, "CMI"},
        {902, "CMII"}, {999, "CMXCIX"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {3888, "MMMDCCCLXXXVIII"},
    };
    for (const auto& c : casus)
        EXPECT_EQ(numerusromanus(c.n), c.r) << c.n;
}

// From 4000 on the thousands stand under a bar (U+0305 after each letter),
// so that a count of a hundred thousand is one letter, not a hundred M.
TEST(Numerusromanus, ThousandsUnderTheBar)
{
    const std::string v = "\xCC\x85";
    const struct {
        std::int32_t n;
        std::string r;
    } casus[] = {
        {4000, "I" + v + "V" + v},
        {4001, "I" + v + "V" + v + "I"},
        {4999, "I" + v + "V" + v + "CMXCIX"},
        {10500, "X" + v + "D"},
        {20000, "X" + v + "X" + v},
        {100000, "C" + v},
        {3999999, "M" + v + "M" + v + "M" + v + "C" + v + "M" + v + "X" + v + "C" + v + "I" + v + "X" + v + "CMXCIX"},
        {4000000, "I" + v + v + "V" + v + v},
        {2147483647, "M" + v + v + "M" + v + v + "C" + v + v + "X" + v + v + "L" + v + v + "V" + v + v + "I" + v + v
                         + "I" + v + v + "C" + v + "D" + v + "L" + v + "X" + v + "X" + v + "X" + v + "I" + v + "I" + v
                         + "I" + v + "DCXLVII"},
    };
    // Each barred case is checked both ways. For example, 2147483647 splits into 2147 millions
    // (MMCXLVII under two bars), 483 thousands (CDLXXXIII under one bar) and 647 (DCXLVII, with no
    // bar).
    for (const auto& c : casus) {
        EXPECT_EQ(numerusromanus(c.n), c.r) << c.n;
        EXPECT_EQ(numerusexromano(c.r), c.n) << c.n;
    }
}

TEST(Numerusexromano, ReadsBackWhatIsWritten)
{
    // Every value up to 4999 is tried, which covers all plain numerals and the first barred ones.
    // Past that, a step of 7 keeps the loop short while still reaching many barred values up to
    // 120000.
    for (std::int32_t n = 1; n <= 120000; n += n < 5000 ? 1 : 7) {
        const std::string r = numerusromanus(n);
        EXPECT_EQ(numerusexromano(r), n) << r;
        std::string parva;
        for (char c : r)
            parva += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        EXPECT_EQ(numerusexromano(parva), n) << parva;
    }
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
    // The string_view carries an explicit length of 3, so the NUL byte lies inside the input
    // instead of ending it.
    EXPECT_EQ(numerusexromano(std::string_view("V\0I", 3)), std::nullopt);
    // thousands written as M past 3999, a bar where none belongs, a bar alone
    const std::string v = "\xCC\x85";
    for (const std::string& m : {std::string("MMMM"), std::string(20, 'M'), "I" + v + "V", "IV" + v,
             "I" + v + "V" + v + "M", v, v + "I", "I" + v.substr(0, 1), "C" + v + v + v + v})
        EXPECT_EQ(numerusexromano(m), std::nullopt) << m;
    // beyond a 32-bit number: refused, not wrapped round
    const std::string maximus = numerusromanus(2147483647);
    ASSERT_EQ(maximus.substr(maximus.size() - 7), "DCXLVII");
    // This is one more than the largest 32-bit value (2147483648), and it must be refused.
    EXPECT_EQ(numerusexromano(maximus.substr(0, maximus.size() - 7) + "DCXLVIII"), std::nullopt);
    EXPECT_EQ(numerusexromano("M" + v + v + v + v), std::nullopt);
}
