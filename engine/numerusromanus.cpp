// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerusromanus.h"

#include <array>
#include <string_view>

std::string numerusromanus(std::int32_t n)
{
    struct Gradus {
        std::string_view signum;
        std::int32_t valor;
        bool semel; // a subtractive pair is written at most once
    };
    static constexpr std::array<Gradus, 13> tabula{{
        {"M", 1000, false}, {"CM", 900, true}, {"D", 500, false}, {"CD", 400, true},
        {"C", 100, false},  {"XC", 90, true},  {"L", 50, false},  {"XL", 40, true},
        {"X", 10, false},   {"IX", 9, true},   {"V", 5, false},   {"IV", 4, true},
        {"I", 1, false},
    }};
    std::string r;
    for (const auto& g : tabula) {
        while (n >= g.valor) {
            n -= g.valor;
            r += g.signum;
            if (g.semel)
                break;
        }
    }
    return r;
}
