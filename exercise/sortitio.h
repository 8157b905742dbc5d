// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a verse at random until the engine accepts one.
#pragma once

#include <cstdint>

#include <string>

#include "exercitium.h"
#include "liber.h"
#include "pensum.h"

namespace exercitatio {

// Draws lines of the book uniformly (a closing empty one included) with a
// generator seeded from `semen`, until the engine accepts one, each in its
// metre; sets numerusversus, liber and metrum and leaves the verse in the
// lines, ready for the start of the exercise. False only if no line of the book scans at all.
bool sortireversum(Exercitium& e, const scansio::Liber& liber, std::uint64_t semen);
// The same on the book the trainer opens with (Book VI).
bool sortireversum(Exercitium& e, std::uint64_t semen);

// Alea by level ("Optiones -> Gradus"): draws, uniformly, one of the book's
// verses of exactly that level (1 to 6; 0 for omnes), as the exercise reads
// them (doctior), and with a pensum only its verses of this book. The level
// alone, not every level up to it: a level's verses are those that need its
// rules, so the student practises one kind at a time (a level-III verse
// always holds an elision); the drill is the mode that mixes levels as the
// student grows. False, with nothing changed but scansiofacta, when the book
// has no such verse (nuntiussortis tells why).
bool sortireversum(Exercitium& e, const scansio::Liber& liber, std::uint64_t semen, int gradus, const Pensum* pensum);
// "Nullus versus gradus III in hoc libro ! Alium elige." and the like.
std::string nuntiussortis(int gradus, bool pensum);

// A seed from the time of day, to the millisecond.
std::uint64_t semenexhorologio();

} // namespace exercitatio
