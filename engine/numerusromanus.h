// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Every number the program shows is a Roman numeral.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Up to 3999 in the usual capitals (MMMCMXCIX). From 4000 on, the thousands
// are written as a numeral of their own under a bar (the vinculum: each of its
// letters followed by U+0305 COMBINING OVERLINE, in UTF-8), then the rest as
// usual: 4000 "I̅V̅", 10500 "X̅D", 100000 "C̅"; a million and more bear two bars.
// Below 4000 the text is plain ASCII. 0 and negative numbers give the empty string.
std::string numerusromanus(std::int32_t n);

// The value of a Roman numeral, in capitals or small letters (bars and all), when it is
// written as numerusromanus writes that value (IV, never IIII; no VX, no IC);
// nothing otherwise, and nothing for the empty text.
std::optional<std::int32_t> numerusexromano(std::string_view signa);
