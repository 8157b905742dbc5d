// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Between the single-byte text the engine reads (Latin-1) and the UTF-8 text
// of terminals and of the windows.
#pragma once

#include <string>
#include <string_view>

namespace scansio {

// UTF-8 to Latin-1, as a Latin student would expect of a pasted verse: a vowel
// with a macron or a breve is that vowel (ā → a, Ă → A, ȳ → y), so is a letter
// with a diaeresis, an acute, a grave or a circumflex (poëta → poeta, aër →
// aer), and the dotted capital İ is I; combining accents are dropped, the
// ligatures æ and œ are written out as ae and oe, and any other character that
// Latin-1 cannot hold (curly quotes, dashes) is dropped. Text that is not valid
// UTF-8 is read as Latin-1 (with Windows' curly quotes and dashes in
// 0x80 .. 0x9F), under the same rules. Plain ASCII and the no-break space pass
// unchanged, and the result is its own image: ex_utf8(in_utf8(r)) == r.
std::string ex_utf8(std::string_view utf8);

// Latin-1 to UTF-8, for showing a verse on a terminal.
std::string in_utf8(std::string_view latin1);
// The same, appended to `out`.
void in_utf8(std::string_view latin1, std::string& out);

} // namespace scansio
