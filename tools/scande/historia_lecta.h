// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's history (an SQLite file, historia.sqlite) read for the drill:
// opened read-only, so that nothing in it or beside it changes.
#pragma once

#include <string>
#include <vector>

#include "exercitatio.h"

namespace scande {

struct LectioHistoriae {
    std::vector<exercitatio::Conatus> conatus; // oldest first
    std::string error; // why it could not be read; empty when it was
};

// Every attempt with its book, verse, twelve flags and the codes of its
// mistakes; an attempt judged with nothing marked (nihilactum) is empty.
// A history of the first form, which kept no reasons, gives attempts without mistakes.
LectioHistoriae legehistoriam(const std::string& via);

} // namespace scande
