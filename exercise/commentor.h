// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken comments on a verdict, one tick of their timer at a time: one
// clip for nothing done, all right or all wrong; otherwise three clips, on
// prosody, feet and caesura, four seconds apart.
#pragma once

#include <optional>

#include "clips.h"
#include "exercitium.h"

namespace exercitatio {

struct Gradus {
    std::optional<Clip> clip; // what to play now
    int periodus;             // the timer's period from now on
    bool finis;               // stop the timer and show "Vt pergas"
};

// One tick of the comments' timer; advances gradusmonendi and periodusmonendi.
Gradus commentortimer(Exercitium& e);

} // namespace exercitatio
