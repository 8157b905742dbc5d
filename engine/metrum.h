// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The two metres the engine scans. The engine never guesses which one a line
// is in: whoever hands it a line knows (a book of hexameters, the line's place
// in an elegiac couplet, a teacher's declaration).
#pragma once

#include <cstdint>
#include <string_view>

namespace scansio {

enum class Metrum : std::uint8_t {
    hexametrum,  // dactylic hexameter: six feet, the caesura in the third or fourth
    pentametrum, // the second line of an elegiac couplet: two halves, the diaeresis between them
};

// "hexameter" or "pentameter", as a teacher names the line.
constexpr std::string_view nomenmetri(Metrum m)
{
    return m == Metrum::pentametrum ? "pentameter" : "hexameter";
}

} // namespace scansio
