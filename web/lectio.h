// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The scansion rows in words, as a screen reader speaks them on the page:
// each column as its letter and the mark over it ("littera a, brevis"), each
// row as a whole (the verse word by word, the marks vowel by vowel), with the
// foot bars and the caesura named; the same words the desktop's reader hears.
//
// A pair is a mark line over a verse line, column for column (the student's
// two lines, or the engine's two). Lines and results are Latin-1 bytes.
#pragma once

#include <string>
#include <string_view>

namespace facies::lectio {

// The letter that stood in each column of the student's verse line before any
// elision, from the verse as it was at the start ('\0' for a bar, for the
// second slash of a caesura and past the end). Without the verse, all '\0'.
std::string originales(std::string_view versus, std::string_view purgatus);

// Column k (0-based) of a pair in words: "littera a, brevis", "littera s",
// "linea pedis", "caesura", "littera elisa, e", "spatium".
std::string columna(std::string_view notae, std::string_view versus, std::string_view originales, std::size_t k);

// The verse line read aloud: its words, "linea pedis" at a bar, "caesura" at the caesura.
std::string versus(std::string_view versus);

// The mark line read aloud: every marked vowel with its mark ("i longa"), the
// bars and the caesura in order; "nihil notatum" when nothing is.
std::string notae(std::string_view notae, std::string_view versus, std::string_view originales);

} // namespace facies::lectio
