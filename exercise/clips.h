// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The fourteen recordings the program plays: twelve spoken comments on a
// verdict, the chime at the end of time and the spoken refusal of a verse.
#pragma once

#include <array>
#include <string_view>

namespace exercitatio {

enum class Clip {
    nihilfecit,    // nothing marked
    omniabona,     // all three counts right
    omniamala,     // all three counts wrong
    nihilprosodia, // no quantity marks
    bonaprosodia,  // prosody right
    malaprosodia,  // prosody wrong
    nihilscansio,  // no foot bars
    bonascansio,   // feet right
    malascansio,   // feet wrong
    nihilcaesura,  // no caesura
    bonacaesura,   // caesura right
    malacaesura,   // caesura wrong
    carillon,      // the chime: time is up
    rursus,        // the engine cannot scan the chosen verse
};

inline constexpr int numerusclipium = 14;

// The clip's name, which is also the name of its recording (name + ".wav").
constexpr std::string_view nomen(Clip c)
{
    constexpr std::array<std::string_view, numerusclipium> nomina = {
        "nihilfecit",   "omniabona",   "omniamala",   "nihilprosodia", "bonaprosodia",
        "malaprosodia", "nihilscansio", "bonascansio", "malascansio",  "nihilcaesura",
        "bonacaesura",  "malacaesura", "carillon",    "rursus",
    };
    return nomina[static_cast<std::size_t>(c)];
}

} // namespace exercitatio
