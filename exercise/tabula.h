// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The history as a table for the teacher's spreadsheet: comma-separated
// values after RFC 4180, UTF-8, a header row, one attempt per row, the twelve
// verdicts as 0 or 1, rows ended by CR LF. A verse may hold commas and
// quotes, a typed one even a line break: such a field goes in quotes, its
// quotes doubled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "registrum.h"

namespace exercitatio::tabula {

// The names of the columns, in order.
std::vector<std::string> nomina();
// A field, quoted when it holds a comma, a quote, a line end or a blank at either end.
std::string campus(std::string_view s);
// Fields (UTF-8) joined into one row, ended by CR LF.
std::string ordo(const std::vector<std::string>& campi);
// The header row.
std::string caput();
// One attempt's fields in the order of the columns (UTF-8), and its row.
std::vector<std::string> campi(const Registrum& r);
std::string ordo(const Registrum& r);
// The mistakes as one field: "quantitas:positio linea:linea".
std::string errata(const std::vector<std::pair<std::string, std::string>>& errata);

} // namespace exercitatio::tabula
