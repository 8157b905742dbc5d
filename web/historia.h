// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// One judged attempt as the page keeps it in the browser's IndexedDB: the
// history's fields (registrum.h) as JSON, with its row of the teacher's table
// (tabula.h), which the page joins under the table's header for the export.
#pragma once

#include <ctime>
#include <string>

#include "registrum.h"

namespace facies {

// A moment as ISO 8601 local time with its offset from UTC.
std::string tempusiso(std::time_t t);

// The attempt as JSON for the page's store: every field, its work ("opus",
// the word of the work the book belongs to; empty for a teacher's text), and
// its CSV row ("tabula").
std::string json(const exercitatio::Registrum& r, std::string_view opus);

} // namespace facies
