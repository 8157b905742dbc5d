// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// After judging: which of the student's marks differ from the engine's, and why.
//
// The student's lines and the engine's are not column-aligned, so both are
// tied to the positions of the normalised verse: the student's verse line
// keeps every letter of it in place (an elided letter is blanked, a foot bar
// is a column of its own, the caesura turns one space into "//"), and the
// engine's explanation knows where each of its letters went. Every mark is
// compared where it stands in the verse, so that a wrong elision is one
// wrong elision and does not push every later mark out of place.
//
// What counts as the same mark:
//   - a quantity: the student's mark stands on the vowel of one of the
//     engine's syllables (for a diphthong, its first letter) and is the
//     engine's mark; on the last syllable any mark is right (it is free), but
//     a mark is needed there as everywhere;
//   - a foot bar: it stands between the same two syllables of the engine as
//     one of the engine's bars (anywhere between their vowels); one bar for
//     each of the engine's, the closing bar after the last syllable allowed
//     but not required, a bar before the first syllable always wrong;
//   - an elision: the student blanked a letter that the engine deletes;
//   - the caesura: between its place and the engine's (the word space after
//     the caesura) the engine keeps no letter of the verse, so it follows the
//     same word.
// The comparison changes no verdict: it only says where and why.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exercitium.h"
#include "explicatio.h"

namespace exercitatio {

enum class Signum : std::uint8_t { quantitas, linea, elisio, caesura };

enum class Status : std::uint8_t {
    recta,  // the student's mark is the engine's
    falsa,  // the student's mark differs from what the engine has there
    omissa, // the engine has a mark here that the student did not make
};

// One finding, at a column of the student's lines.
struct Observatio {
    std::int32_t columna = -1; // 0-based, in versusdiscipuli and notaediscipuli
    Signum signum = Signum::quantitas;
    Status status = Status::recta;
    // The student's mark ("U", "_", "|", "/", or a blank for an elided
    // letter); NUL for an omission.
    char discipuli = '\0';
    // What the engine has there, in the student's notation: "U", "_", "?",
    // "|", "/", a blank for a letter it elides; for a letter it keeps, the
    // letter; a blank where it has no mark of the kind.
    char magistri = ' ';
    // The engine's item concerned (-1 or false where none), and its column in the engine's lines.
    std::int16_t syllaba = -1;
    std::int16_t elisio = -1;
    std::int8_t linea = -1;
    bool caesura = false;
    std::int32_t columnamagistri = -1;
    // The engine's reason, in Latin ("brevis : vocalis ante vocalem i").
    std::string ratio;
};

struct Collatio {
    scansio::Explicatio magister; // the engine's explanation of the verse
    // For each column of the student's lines: its position in the normalised
    // verse; -1 for a foot bar and for the second "/" of the caesura.
    std::vector<std::int32_t> loci;
    // For each position of the normalised verse: its column in the student's lines.
    std::vector<std::int32_t> columnae;
    // Every finding, by column, then in the order quantity, bar, elision, caesura.
    std::vector<Observatio> observationes;

    // The findings at one column of the student's lines.
    std::span<const Observatio> ad(std::int32_t columna) const;
    // Nothing wrong and nothing missing: no finding is a mistake (errata.h)
    // when every kind of mark counts.
    bool nihilerratum() const;
};

// The engine's mark line as the student is shown it: where the engine's mark
// contradicts the metre, a "?" (either value is right there), as on the free
// last syllable. Empty for a refused verse.
std::string notaeostensae(const scansio::Explicatio& x);

// A finding as the student is told it: "Recte", "Perperam" or "Deest",
// then the engine's reason ("Perperam : longa positione : sequuntur n et t").
std::string sententia(const Observatio& o);
// Every finding at one column, told one after the other (" ; "), or nothing.
std::string sententia(std::span<const Observatio> observationes);

// Compares the student's lines with the engine's scansion of the normalised
// verse (with `doctior`, its scansion lexicon first), in the verse's metre.
// On a verse the engine refuses there is nothing to compare.
void confer(std::string_view versus, std::string_view versusdiscipuli, std::string_view notaediscipuli, Collatio& c,
    bool doctior = false, scansio::Metrum metrum = scansio::Metrum::hexametrum);
// The same for an exercise (its normalised verse, its metre and the student's
// lines), lexicon first when its verse was scanned so.
Collatio confer(const Exercitium& e);

} // namespace exercitatio
