// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The verse corpus, carried inside the program: one book of the epic, one
// verse per line, followed by one empty line. Lines are single-byte text
// (Latin-1) and are addressed by their 0-based index.
#pragma once

#include <string_view>

namespace scansio::corpus {

// The title of the book, shown as the main window's caption.
inline constexpr std::string_view titulus = "P. Vergili Maronis Aeneidos Liber Sextus";

// The number of lines, the final empty one included (902).
int numerus();
// The line at a 0-based index, without its line end; empty outside 0 .. numerus() - 1.
std::string_view versus(int index);

} // namespace scansio::corpus
