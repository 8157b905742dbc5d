// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A book of verses: one of the twelve books of the Aeneid that the program
// carries, or a text a teacher has prepared. One verse per line, line n being
// verse n; the lines are single-byte text (Latin-1), addressed by their
// 0-based index.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scansio {

// The books of the Aeneid carried by the program, and the one it opens with.
inline constexpr int numeruslibrorum = 12;
inline constexpr int liberinitialis = 6;

// The captions of the twelve books, book n at index n - 1.
inline constexpr std::array<std::string_view, numeruslibrorum> tituli = {
    "P. Vergili Maronis Aeneidos Liber Primus",
    "P. Vergili Maronis Aeneidos Liber Secundus",
    "P. Vergili Maronis Aeneidos Liber Tertius",
    "P. Vergili Maronis Aeneidos Liber Quartus",
    "P. Vergili Maronis Aeneidos Liber Quintus",
    "P. Vergili Maronis Aeneidos Liber Sextus",
    "P. Vergili Maronis Aeneidos Liber Septimus",
    "P. Vergili Maronis Aeneidos Liber Octavus",
    "P. Vergili Maronis Aeneidos Liber Nonus",
    "P. Vergili Maronis Aeneidos Liber Decimus",
    "P. Vergili Maronis Aeneidos Liber Undecimus",
    "P. Vergili Maronis Aeneidos Liber Duodecimus",
};

class Liber {
public:
    // A book without a line.
    Liber() = default;

    // A teacher's text, already single-byte: split at LF, CRLF or CR. A line
    // end closes its line, so a final line end adds no empty line. The book
    // keeps the text and its lines look into it; copies share it.
    static Liber extextu(std::string titulus, std::string textus);

    // 1 to 12 for a book of the Aeneid, 0 for a teacher's text.
    int ordo() const { return ordo_; }
    // The window's caption: the book's title, or the text's file name.
    const std::string& titulus() const { return titulus_; }
    // How a record of attempts names the book: the Roman numeral of a book of
    // the Aeneid ("VI"), or the text's file name.
    std::string nomen() const;

    // The number of lines, a closing empty line included (902 for Book VI).
    int numerus() const { return static_cast<int>(lineae_.size()); }
    // The line at a 0-based index, without its line end; empty outside 0 .. numerus() - 1.
    std::string_view versus(int index) const
    {
        return index >= 0 && index < numerus() ? lineae_[static_cast<std::size_t>(index)] : std::string_view{};
    }

private:
    friend const Liber& liber(int n);

    int ordo_ = 0;
    std::string titulus_;
    std::shared_ptr<const std::string> textus_; // a teacher's text; the books' own bytes are the program's
    std::vector<std::string_view> lineae_;
};

// Book n of the Aeneid (1 to 12), split into lines the first time it is asked
// for and kept for the run; its lines look into the program's own bytes. An
// empty book outside 1 .. 12.
const Liber& liber(int n);

// The bytes of book n (1 to 12) as the program carries them; empty outside.
std::string_view textuslibri(int n);

// The lines of a text: each ended by LF, CRLF or CR; a last line without an end counts too.
std::vector<std::string_view> dividelineas(std::string_view textus);

} // namespace scansio
