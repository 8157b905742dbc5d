// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the trainer. The four scansion grids show
// themselves as tables of one row: each column a cell that says its letter
// and its mark ("littera a, brevis"), the keyboard's column the focused cell,
// the whole row as text ("sic fa, linea pedis, tur ..."), and every change of
// a mark, of the row or of the cursor told as it happens, so that the reader
// speaks each mark the student sets. The window's labels and tool buttons get
// names that say what they are, also while they are empty; the window names
// them (accessus knows no window).
#pragma once

#include <string>

class Cancelli;
class QLabel;
class QToolButton;

namespace accessus {

// Installs the interfaces of this layer for the accessibility of the toolkit;
// only the first call does anything. A window calls it before it makes its
// grids, so that no interface of the toolkit's own is made for one first.
void instrue();

// A grid of marks and the grid of the verse beneath it are read together: a
// cell of either names the letter of its column and the mark over it. For the
// student's pair, purgatus is the verse as it was before any marking, which
// tells an elided letter from a word space; the engine's pair has none.
// Whenever either grid changes (Cancelli::mutata), a screen reader that reads
// it or its partner hears of it once the event loop is free, when both rows
// of the pair have been drawn anew.
void coniunge(Cancelli* notae, Cancelli* versus, const std::string* purgatus);

// A label read by a name that says what it shows: its text when it has one,
// else the title; with praefixum, the title and then the text ("Horologium :
// LXXX").
void titula(QLabel* label, const char* titulus, bool praefixum = false);

// A tool button that a screen reader presses without waiting: the press comes
// when the event loop is next free, so that a button that opens a modal
// dialog does not hold the reader until the dialog closes.
void instrumentum(QToolButton* button);

} // namespace accessus
