// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The book the trainer opens with, Book VI of the Aeneid, by the short names
// its callers have always used. Every other book, and a teacher's text, is
// reached through liber.h.
#pragma once

#include <string_view>

#include "liber.h"

namespace scansio::corpus {

// The title of the book, shown as the main window's caption.
inline constexpr std::string_view titulus = tituli[liberinitialis - 1];

// The number of lines, the final empty one included (902).
inline int numerus() { return liber(liberinitialis).numerus(); }
// The line at a 0-based index, without its line end; empty outside 0 .. numerus() - 1.
inline std::string_view versus(int index) { return liber(liberinitialis).versus(index); }

} // namespace scansio::corpus
