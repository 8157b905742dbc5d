// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerusromanus.h"

#include <array>
#include <limits>

namespace {

// U+0305 COMBINING OVERLINE in UTF-8: the bar over a letter that counts it a thousand times.
constexpr std::string_view vinculum = "\xCC\x85";

// 1 to 3999 in the usual letters.
std::string minor(std::int32_t n)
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

} // namespace

std::string numerusromanus(std::int32_t n)
{
    if (n < 4000)
        return n > 0 ? minor(n) : std::string();
    // the thousands under a bar, each letter of them (a million under two)
    const std::string milia = numerusromanus(n / 1000);
    std::string r;
    for (std::size_t k = 0; k < milia.size();) {
        r += milia[k++];
        for (; milia.compare(k, vinculum.size(), vinculum) == 0; k += vinculum.size())
            r += vinculum;
        r += vinculum;
    }
    return r + minor(n % 1000);
}

namespace {

std::int64_t valor(char c)
{
    switch (c) {
    case 'I': case 'i': return 1;
    case 'V': case 'v': return 5;
    case 'X': case 'x': return 10;
    case 'L': case 'l': return 50;
    case 'C': case 'c': return 100;
    case 'D': case 'd': return 500;
    case 'M': case 'm': return 1000;
    default: return 0;
    }
}

char maiuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

std::optional<std::int32_t> numerusexromano(std::string_view signa)
{
    constexpr auto maximus = std::numeric_limits<std::int32_t>::max();
    // the longest numeral of an int32 (2147483647) takes 74 bytes
    if (signa.empty() || signa.size() > 128)
        return std::nullopt;
    // Each letter with the bars over it: its value, a thousand times for each bar.
    std::array<std::int64_t, 128> valores{};
    std::size_t n = 0;
    for (std::size_t k = 0; k < signa.size();) {
        std::int64_t v = valor(signa[k++]);
        if (v == 0)
            return std::nullopt;
        while (signa.substr(k, vinculum.size()) == vinculum) {
            v *= 1000;
            k += vinculum.size();
            if (v > maximus)
                return std::nullopt;
        }
        valores[n++] = v;
    }
    // Read it the usual way: a letter before a greater one is taken away.
    // Only a numeral written as numerusromanus writes its value is accepted,
    // so that IIII, VX, IC or XM, which that reading also gives a value, are not.
    std::int64_t summa = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::int64_t sequens = k + 1 < n ? valores[k + 1] : 0;
        summa += valores[k] < sequens ? -valores[k] : valores[k];
    }
    if (summa < 1 || summa > maximus)
        return std::nullopt;
    const auto numerus = static_cast<std::int32_t>(summa);
    const std::string recte = numerusromanus(numerus);
    if (recte.size() != signa.size())
        return std::nullopt;
    for (std::size_t k = 0; k < signa.size(); ++k)
        if (maiuscula(signa[k]) != recte[k])
            return std::nullopt;
    return numerus;
}
