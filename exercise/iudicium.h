// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Judging an attempt: prosody, foot division and caesura, each compared with
// the engine's own scansion as sequences of letters and marks, never columns
// (the student blanks elided letters, the engine removes them).
#pragma once

#include <string>
#include <string_view>

#include "exercitium.h"

namespace exercitatio {

class Acta;

// The longest sequence compared. The longest verse of the books has 51 letters
// (Met. IX 145): with the student's six bars and the two the judge supplies, 59.
inline constexpr std::size_t longitudoseriei = 60;

void iudicaconatum(Exercitium& e);
void iudicaprosodiam(Exercitium& e);
void iudicapedes(Exercitium& e);
void iudicacaesuram(Exercitium& e);
// omniarecta and omniaprava, from the three verdicts.
void iudicasummam(Exercitium& e);

// The letters of the word before the first caesura mark, last letter first, without h.
std::string verbumantecaesuram(std::string_view versus);

// Raises the success counters of the verdict.
void scribenumeros(Exercitium& e);
// The texts of status panels 0 to 3.
std::string textusconatus(const Exercitium& e);
std::string textusprosodiae(const Exercitium& e);
std::string textuspedum(const Exercitium& e);
std::string textuscaesurae(const Exercitium& e);

// What the window must do once an attempt has been judged.
struct Consilium {
    bool revela = false;    // show the engine's two rows
    bool explica = false;   // frame the student's mistakes and give the reasons on their rows
    bool inscribe = false;  // the attempt went into the log
    bool commenta = false;  // start the spoken comments
    bool pergisne = false;  // show "Vt pergas" at once
    bool tempusexactum = false; // the clock ended the exercise, not "Laboravi"
};

// "Laboravi": nothing marked is neither shown nor logged; a wholly right attempt is logged but not shown.
Consilium laboravi(Exercitium& e, Acta& acta);
// The clock's time-out: always logged, shown unless wholly right.
Consilium tempusexactum(Exercitium& e, Acta& acta);

} // namespace exercitatio
