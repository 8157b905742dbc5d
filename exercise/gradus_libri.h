// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The level of every line of a book.
//
// The books the program carries are read once per run and per reading (by
// the rules, or lexicon first) the first time their levels are asked for, and
// kept; a teacher's text is read each time it is asked for.
#pragma once

#include <array>
#include <vector>

#include "gradus.h"
#include "liber.h"
#include "opera.h"

namespace exercitatio {

// The rules and the level of each line of book `liber` of a work, by its
// 0-based index (a line the engine refuses has level 0); empty outside the
// work's books. Safe to call from several threads.
const std::vector<Requisita>& gradus(scansio::Opus opus, int liber, bool doctior);

// The same for any book: a book the program carries from what is kept, a
// teacher's text read now.
std::vector<Requisita> gradus(const scansio::Liber& liber, bool doctior);

// How many lines have each level: index 0 the lines refused, 1 to 6 the levels.
std::array<int, gradusmaximus + 1> numerigraduum(const std::vector<Requisita>& r);

} // namespace exercitatio
