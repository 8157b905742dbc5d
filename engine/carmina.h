// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The poems of the Amores. A book file holds its poems one after another; the
// program carries the table of where each begins and ends
// (resources/ovidius/amores_carmina.tsv) and reads it the first time a poem is
// asked for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scansio {

struct Carmen {
    int liber = 0;          // 1 to 3
    std::string nomen;      // as the edition heads it: "ep" (the prefatory epigram), "1", "9a", "11b"
    int primalinea = 0;     // its first and last line in the book file, counted from 1
    int ultimalinea = 0;
    int primusversus = 1;   // the number of its first verse: 1, or where a second part goes on, the next
};

// The 52 poems in order.
const std::vector<Carmen>& carminaamorum();

// Where a line of a book of the Amores stands: its poem and the verse's number in it.
struct LocusCarminis {
    const Carmen* carmen = nullptr; // none outside the book's poems (its closing empty line)
    int versus = 0;
};
// Line `index` (0-based) of book `liber` (1 to 3).
LocusCarminis locusamorum(int liber, int index);

// How the verse dialog names the place: "carmen IV, versus XII", "carmen IX b,
// versus XXV", "epigramma, versus II"; empty for no poem.
std::string nomenloci(const LocusCarminis& locus);

} // namespace scansio
