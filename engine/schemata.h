// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen patterns of the first four feet, and the foot formula of each.
#pragma once

#include <array>
#include <string_view>

namespace scansio {

inline constexpr int numerusschematum = 16;

// Counting over feet 1 to 4 in base two, foot 1 the highest digit, a dactyl
// "_UU" as 0 and a spondee "__" as 1. Index 0 here is pattern 1.
inline constexpr std::array<std::string_view, numerusschematum> schemata = {
    "_UU_UU_UU_UU", "_UU_UU_UU__", "_UU_UU___UU", "_UU_UU____",
    "_UU___UU_UU",  "_UU___UU__",  "_UU_____UU",  "_UU______",
    "___UU_UU_UU",  "___UU_UU__",  "___UU___UU",  "___UU____",
    "_____UU_UU",   "_____UU__",   "_______UU",   "________",
};

// Feet 1 to 5, D for a dactyl and S for a spondee; the fifth foot is always a dactyl.
inline constexpr std::array<std::string_view, numerusschematum> formulae = {
    "DDDDD", "DDDSD", "DDSDD", "DDSSD", "DSDDD", "DSDSD", "DSSDD", "DSSSD",
    "SDDDD", "SDDSD", "SDSDD", "SDSSD", "SSDDD", "SSDSD", "SSSDD", "SSSSD",
};

// For each length of the marks before the last five, the patterns of that
// length, as bits (bit k for pattern k + 1), in the order of the table.
inline constexpr std::array<unsigned, 13> schemataperlongitudinem = [] {
    std::array<unsigned, 13> t{};
    for (int k = 0; k < numerusschematum; ++k)
        t[schemata[static_cast<std::size_t>(k)].size()] |= 1u << k;
    return t;
}();

// Each pattern's long syllables as bits, the first syllable as bit 0.
inline constexpr std::array<unsigned, numerusschematum> schematalongae = [] {
    std::array<unsigned, numerusschematum> t{};
    for (std::size_t k = 0; k < schemata.size(); ++k)
        for (std::size_t j = 0; j < schemata[k].size(); ++j)
            t[k] |= (schemata[k][j] == '_' ? 1u : 0u) << j;
    return t;
}();

// Every verse is taken to end in a dactyl, a long syllable and a syllable of either quantity.
inline constexpr std::string_view clausula = "_UU_?";

} // namespace scansio
