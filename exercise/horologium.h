// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of the countdown: the seconds left as a Roman numeral, the chime
// at the limit, and two seconds later the end of the exercise.
#pragma once

#include <optional>
#include <string>

#include "exercitium.h"

namespace exercitatio {

struct Ictus {
    std::optional<std::string> chrono; // the new text of the clock, if it changes
    bool carillon = false;             // ring the chime now
    bool tempusexactum = false;        // time is out: stop the clock and judge
};

// Adds one second to tempuselapsum and says what the window must do. The
// tests are equalities with the limit of the moment, so a limit lowered below
// the count while marking silences the clock for that exercise.
Ictus clepsydratimer(Exercitium& e);

} // namespace exercitatio
