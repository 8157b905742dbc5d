// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the student does with the mouse on the two rows of the exercise.
//
// Each operation takes a 1-based column p (0 for a release beside the cells)
// and edits the student's lines; a request that does not apply changes
// nothing and says nothing.
#pragma once

#include "exercitium.h"

namespace exercitatio {

// Upper row, left button: cycle the quantity of a vowel (blank, short, long).
// The second letter of ae, oe, au, eu takes no mark, unless the verse was
// read lexicon first (which may part the two letters).
void notaquantitatem(Exercitium& e, int p);
// Upper row, a key that names the mark: the vowel takes exactly this mark
// ("U", "_" or a blank), by as many steps of the left button's cycle as that
// needs, so that every rule of the cycle holds (the silent half of a
// diphthong takes none). Nothing changes where the cycle changes nothing.
void ponequantitatem(Exercitium& e, int p, char nota);
// Upper row, right button: place a foot bar after the column, or remove the bar clicked.
void notapedem(Exercitium& e, int p);
// Lower row, left button: elide a final letter, or give an elided letter back.
void notaelisionem(Exercitium& e, int p);
// Lower row, right button: turn a space into the caesura "//", or remove it.
void notacaesuram(Exercitium& e, int p);

// The column of the first vowel of the student's verse line, 0 when it has none.
int primavocalis(const Exercitium& e);

} // namespace exercitatio
