// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// scande --gradus: each verse's level and the rules it needs, and how many
// verses of a book have each level; scande --exercitatio: what the drill
// would draw next for a student's history.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exercitatio.h"
#include "gradus.h"
#include "libri.h"
#include "pensum.h"

namespace scande {

// For a reader: "Versus XXIV : gradus II" and the rules it needs, or that it does not scan.
void gradushumane(std::string& out, long numerus, const exercitatio::Requisita& r);
// N TAB level (0 for a line the engine refuses) LF.
void gradustsv(std::string& out, long numerus, const exercitatio::Requisita& r);

// --gradus --stats: how many lines of the book (with a pensum, of its verses
// in the book) have each level, and how many the engine refuses; with --liber
// all one row per book of the work and the total. TSV: book, I, II, III, IV,
// V, VI, refused, in digits. Returns the exit status.
int gradusstatistica(std::string& out, const Electio& e, bool tsv, bool doctior, const exercitatio::Pensum* pensum);

// --exercitatio N: the next n verses the drill draws for the history, one a
// line: book (as the history names it) TAB verse TAB level.
void trahe(std::string& out, const exercitatio::Ambitus& ambitus, const std::vector<exercitatio::Conatus>& historia,
    std::uint64_t semen, long n);

} // namespace scande
