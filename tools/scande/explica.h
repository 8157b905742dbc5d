// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// scande --explain: why each mark of the scansion is what it is, for a reader
// and for other programs.
#pragma once

#include <iosfwd>
#include <string_view>

#include "explicatio.h"

namespace scande {

// A teacher's layout: the verse's number (0 for a typed verse) and text, the
// engine's two lines, then foot by foot every syllable with its mark and its
// reason, the elisions and the caesura; or for a refusal the fitting patterns.
// With `doctior`, the scansion lexicon first, and the letters it reads
// otherwise (figurae). A pentameter is shown unit by unit: its two feet, the
// long at the middle, the two dactyls of the second half and the final
// syllable, then its diaeresis.
void explicahumane(std::ostream& out, int numerus, std::string_view textus, bool doctior = false,
    scansio::Metrum metrum = scansio::Metrum::hexametrum);

// The machine format, tab-separated, lines ended by LF:
//   N recusatio COUNT FORMULAE            for a refused verse
//   N syllaba COL POS MARK CODE           one per quantity mark, by column
//   N elisio POS LETTERS CODE             one per elision, by position
//   N figura POS LETTERS CODE             lexicon first: letters read otherwise than by
//                                         the rules, by the position of the letter explained
//   N caesura COL CODE                    when a caesura (a pentameter's diaeresis) was found
// A pentameter's refusal names its patterns by their two feet ("DS SD").
void explicatsv(std::ostream& out, long numerus, std::string_view textus, bool doctior = false,
    scansio::Metrum metrum = scansio::Metrum::hexametrum);
void explicatsv(std::ostream& out, long numerus, const scansio::Explicatio& x);

} // namespace scande
