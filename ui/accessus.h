// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the trainer. The four scansion grids show
// themselves as tables of one row: each column a cell that says its letter
// and its mark ("littera a, brevis"), the keyboard's column the focused cell,
// the whole row as text ("sic fa, linea pedis, tur ..."), and every change of
// a mark, of the row or of the cursor told as it happens, so that the reader
// speaks each mark the student sets. The other parts of the main window get
// names that say what they are, also while they are empty.
#pragma once

#include <string>

class Cancelli;
class QLabel;
class TScandor;

namespace accessus {

// Installs the grids' interfaces for the accessibility of the toolkit. Every
// grid calls it when it is made; only the first call does anything.
void instrue();

// A grid of marks and the grid of the verse beneath it are read together: a
// cell of either names the letter of its column and the mark over it. For the
// student's pair, purgatus is the verse as it was before any marking, which
// tells an elided letter from a word space; the engine's pair has none.
void coniunge(Cancelli* notae, Cancelli* versus, const std::string* purgatus);

// The grid's row, its cursor or its focus has changed. A screen reader that
// reads the grid (or its partner) hears of it once the event loop is free, when
// both rows of the pair have been drawn anew.
void renova(Cancelli* cancelli);

// A label read by a name that says what it shows: its text when it has one,
// else the title; with praefixum, the title and then the text ("Horologium :
// LXXX").
void titula(QLabel* label, const char* titulus, bool praefixum = false);

// Names for the parts of the main window and pairs its grids.
void nomina(TScandor& fenestra);

} // namespace accessus
