// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The normaliser: from a raw line of text to the verse the engine reads.
#pragma once

#include <string>
#include <string_view>

namespace scansio {

// The longest verse text read; a longer text is cut to its first 255 characters.
inline constexpr std::size_t longitudomaxima = 255;

// Lowers the capitals (W excepted), drops the punctuation ! " ( ) , . : ; ? [ ],
// folds runs of spaces into one and trims one space at either end.
std::string purgaversum(std::string_view textus);
// The same, writing into `versus` (whose storage is reused).
void purgaversum(std::string_view textus, std::string& versus);

} // namespace scansio
