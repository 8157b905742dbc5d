// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a verse at random until the engine accepts one.
#pragma once

#include <cstdint>

#include "exercitium.h"
#include "liber.h"

namespace exercitatio {

// Draws lines of the book uniformly (a closing empty one included) with a
// generator seeded from `semen`, until the engine accepts one, each in its
// metre; sets numerusversus, liber and metrum and leaves the verse in the
// lines, ready for the start of the exercise. False only if no line of the book scans at all.
bool sortireversum(Exercitium& e, const scansio::Liber& liber, std::uint64_t semen);
// The same on the book the trainer opens with (Book VI).
bool sortireversum(Exercitium& e, std::uint64_t semen);

// A seed from the time of day, to the millisecond.
std::uint64_t semenexhorologio();

} // namespace exercitatio
