// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The lexicon of natural vowel lengths (resources/lexicon): for about a quarter
// of a million Latin word forms, the length of each vowel as far as every
// reading of the form agrees.
//
// A form is written in lower case, letters a to z only, with j as i and v as
// u. Its codes have one character per letter: "L" long, "S" short, "." a
// consonant, a letter of a diphthong, or a vowel whose length is not settled
// (regina: ".L.L..", arma: "S...").
//
// The program carries the list compressed; it is unpacked and indexed the
// first time it is asked for, and a look-up then costs no allocation and
// touches the text about once: the index is a table of the forms by a hash
// of their letters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace scansio {

class Lexicon {
public:
    // An empty lexicon: it knows no form.
    Lexicon() = default;
    // Indexes a text of lines "form TAB codes" ended by LF; the lexicon keeps
    // the text. A line without a tab, or whose codes are not as long as its
    // form, is passed over.
    explicit Lexicon(std::string textus);

    // The codes of a form, one per letter; empty when the form is not listed.
    std::string_view quantitates(std::string_view forma) const;

    // How many forms are listed.
    std::size_t numerus() const { return numerus_; }
    // The bytes it holds: the text and the index.
    std::size_t magnitudo() const { return textus_.capacity() + tabula_.capacity() * sizeof(std::uint32_t); }

private:
    std::string_view verbum(std::uint32_t locus) const; // the form of a line

    std::string textus_;
    std::size_t numerus_ = 0;
    // Open addressing, at most half full: for each form, in the slot its hash
    // gives or the next free one after it, where its line starts (the high 24
    // bits) and the form's length (the low 8); 0 is a free slot.
    std::vector<std::uint32_t> tabula_;
};

// The lexicon the program carries, unpacked into a new object (the
// benchmarks time it). Empty if the data cannot be unpacked.
Lexicon legelexicon();

// The same, made the first time it is asked for and kept for the run.
const Lexicon& lexicon();

#ifdef SCANDOR_LEXICON_EXTERNUM
// Where the program does not carry the lexicon (the browser fetches and
// unpacks it), the face hands over its text before the first look-up, and
// legelexicon() indexes that text. False once the lexicon has been made.
bool ponelexicon(std::string textus);
#endif

} // namespace scansio
