// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The four patterns of the pentameter's first half, and the units of each.
#pragma once

#include <array>
#include <string_view>

namespace scansio {

inline constexpr int numerusschematumpentametri = 4;

// Feet 1 and 2 and the long syllable at the middle of the verse. Counting over
// feet 1 and 2 in base two, foot 1 the highest digit, a dactyl "_UU" as 0 and
// a spondee "__" as 1, as for the hexameter. Index 0 here is pattern 1.
inline constexpr std::array<std::string_view, numerusschematumpentametri> schematapentametri = {
    "_UU_UU_", "_UU___", "___UU_", "_____",
};

// The five units that the bars divide: D a dactyl, S a spondee, L the single
// long syllable that closes the first half. The final syllable follows them.
inline constexpr std::array<std::string_view, numerusschematumpentametri> formulaepentametri = {
    "DDLDD", "DSLDD", "SDLDD", "SSLDD",
};

// The second half never varies: two dactyls, then a syllable of either quantity.
inline constexpr std::string_view clausulapentametri = "_UU_UU?";

} // namespace scansio
