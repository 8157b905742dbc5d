// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A diligent student for the tests: copies the engine's scansion of a verse
// through the four marking operations, as a person would with the mouse.
#pragma once

#include <string>

#include "exercitium.h"

namespace probatio {

// Marks the engine's elisions, caesura, syllables (the open last one long) and
// its five inner foot bars on the student's lines of a started exercise: with
// the mouse, or with `claves` the quantities by the keys that name them.
// Returns an empty string on success, else why the rules made it impossible.
std::string imitare(exercitatio::Exercitium& e, bool claves = false);

// Starts an exercise on a text; false when the engine refuses it.
bool incipe(exercitatio::Exercitium& e, const std::string& textus);

} // namespace probatio
