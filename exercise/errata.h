// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// After judging: what counts as a mistake. One rule for every place that
// tells the student where they went wrong (the frames on the window's rows,
// the reasons under the pointer there and in the log) and for the mistakes
// the history keeps, with the rule each of them missed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "collatio.h"

namespace exercitatio {

// Which kinds of mark the student made at all in the attempt, in the order of
// Signum (quantity, foot bar, elision, caesura), as the verdict reads the
// student's lines: a kind of which the student placed nothing is told by the
// verdict ("nihil"), not mark by mark. An attempt in which nothing but
// elisions was done counts as one in which every kind was made.
using Notata = std::array<bool, 4>;
Notata notata(std::string_view notaediscipuli, std::string_view versusdiscipuli, const Collatio& c);

// What a finding is to the student.
enum class Culpa : std::uint8_t {
    nulla,       // nothing wrong: right, or left out among marks of a kind the student did not make
    falsa,       // a mark that differs from the engine's
    omissa,      // a quantity, an elision or the caesura left out
    lineaomissa, // a foot bar left out
};

// The one rule: a finding is a mistake when the student's mark differs from
// the engine's, or when the engine has a mark there that the student left
// out among marks of a kind they made at all.
Culpa culpa(const Observatio& o, const Notata& notata);

// The student's two rows: the marks (quantities and foot bars) and the verse
// beneath them (elisions and the caesura).
enum class Ordo : std::uint8_t { notae, versus };
Ordo ordo(Signum s);

// One column of one of the student's rows after judging: its findings told
// one after the other ("Perperam : ...", sententia), and how it is marked: a
// wrong mark before one left out, and of marks left out the first. A foot bar
// stands in both rows, and both tell its findings.
struct Cella {
    Culpa culpa = Culpa::nulla;
    std::string ratio;
};
Cella cella(const Collatio& c, const Notata& notata, std::string_view versusdiscipuli, std::int32_t columna, Ordo ordo);

// A mistake as the history keeps it: the kind of mark (quantitas, linea,
// elisio, caesura) and the rule missed, the engine's code for its reason
// (positio, ante-vocalem, metrum, elisio, penthemimeres ...), "linea" for a
// foot bar, "caesura" for a caesura where the engine finds none.
struct Erratum {
    std::string_view genus;
    std::string_view codex;
    friend bool operator==(const Erratum&, const Erratum&) = default;
};
// Every finding of the attempt that is a mistake, in the order of the findings.
std::vector<Erratum> errata(const Collatio& c, const Notata& notata);

} // namespace exercitatio
