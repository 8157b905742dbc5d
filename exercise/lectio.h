// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The scansion rows in words, as a screen reader speaks them to a student
// who cannot see them: each column as its letter and the mark over it
// ("littera a, brevis"), each row as a whole (the verse word by word, the
// marks vowel by vowel), with the foot bars and the caesura named. The window
// and the page say the same words.
//
// A pair is a mark line over a verse line, column for column (the student's
// two lines, or the engine's two). Lines and results are Latin-1 bytes.
#pragma once

#include <string>
#include <string_view>

namespace exercitatio::lectio {

// The letter that stood in each column of the student's verse line before any
// elision, from the verse as it was at the start ('\0' for a bar, for the
// second slash of a caesura and past the end). A blank column whose original
// is a letter is an elided letter; one whose original is a space is a word
// space. Without the original verse every column is '\0'.
std::string originales(std::string_view versus, std::string_view purgatus);

// Column k (0-based) of a pair in words: "littera a, brevis", "littera s",
// "linea pedis", "caesura", "littera elisa, e", "spatium".
std::string columna(std::string_view notae, std::string_view versus, std::string_view originales, std::size_t k);

// The verse line read aloud: its words as they stand (an elided letter is
// silent), "linea pedis" at a bar and "caesura" at the caesura; white space
// folded as a reader folds it.
std::string versus(std::string_view versus);

// The mark line read aloud: every marked vowel with its mark ("i longa"), the
// bars and the caesura in order; "nihil notatum" when nothing is.
std::string notae(std::string_view notae, std::string_view versus, std::string_view originales);

} // namespace exercitatio::lectio
