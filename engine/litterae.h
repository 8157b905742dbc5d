// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The letter classes of the scansion engine.
//
// Membership is by exact byte: upper and lower case differ, and the letter h
// belongs to no class at all (it is neither vowel nor consonant). The byte 0
// stands for "no character" (a position before the first or after the last
// letter of a line) and belongs to no class either.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace scansio {

enum Classis : std::uint8_t {
    VocalisOmnis = 1u << 0,  // a e i o u y
    VocalisPrima = 1u << 1,  // a e o: first letter of a diphthong in e or u
    Diphthongus = 1u << 2,   // A E O U: letters of a marked diphthong
    Muta = 1u << 3,          // b c d f g p t
    Liquida = 1u << 4,       // l r
    Duplex = 1u << 5,        // j x z
    Consonans = 1u << 6,     // b c d f g j k l m n p q r s t v x z
    Nota = 1u << 7,          // the quantity marks U _ ?
};

// The vowels that carry a quantity, and that the student may mark or elide.
inline constexpr std::string_view vocales = "aeiouy";

namespace detail {
constexpr void signa(std::array<std::uint8_t, 256>& t, std::string_view litterae, std::uint8_t c)
{
    for (char l : litterae)
        t[static_cast<unsigned char>(l)] |= c;
}
constexpr std::array<std::uint8_t, 256> facitabulam()
{
    std::array<std::uint8_t, 256> t{};
    signa(t, vocales, VocalisOmnis);
    signa(t, "aeo", VocalisPrima);
    signa(t, "AEOU", Diphthongus);
    signa(t, "bcdfgpt", Muta);
    signa(t, "lr", Liquida);
    signa(t, "jxz", Duplex);
    signa(t, "bcdfgjklmnpqrstvxz", Consonans);
    signa(t, "U_?", Nota);
    return t;
}
inline constexpr std::array<std::uint8_t, 256> tabula = facitabulam();
} // namespace detail

constexpr bool est(char c, Classis k) { return (detail::tabula[static_cast<unsigned char>(c)] & k) != 0; }
constexpr bool vocalis(char c) { return est(c, VocalisOmnis); }
constexpr bool vocalisprima(char c) { return est(c, VocalisPrima); }
constexpr bool diphthongus(char c) { return est(c, Diphthongus); }
constexpr bool muta(char c) { return est(c, Muta); }
constexpr bool liquida(char c) { return est(c, Liquida); }
constexpr bool duplex(char c) { return est(c, Duplex); }
constexpr bool consonans(char c) { return est(c, Consonans); }
// A quantity mark: long "_", short "U" or open "?".
constexpr bool nota(char c) { return est(c, Nota); }
// A syllable the feet are counted by: long or short, not the open last one.
constexpr bool syllaba(char c) { return c == 'U' || c == '_'; }

// The character at a 1-based position, or 0 where the line holds none.
constexpr char ad(std::string_view s, long p)
{
    return p >= 1 && static_cast<std::size_t>(p) <= s.size() ? s[static_cast<std::size_t>(p - 1)] : '\0';
}

} // namespace scansio
