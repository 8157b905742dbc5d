// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A book of verses: one of the books of the works the program carries
// (opera.h), or a text a teacher has prepared. One verse per line, line n
// being verse n; the lines are single-byte text (Latin-1), addressed by their
// 0-based index. Each line knows its metre.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "metrum.h"
#include "opera.h"

namespace scansio {

// The books of the Aeneid, and the one the program opens with (Book VI).
inline constexpr int numeruslibrorum = 12;
inline constexpr int liberinitialis = 6;

// The captions of the twelve books of the Aeneid, book n at index n - 1.
inline constexpr const std::array<std::string_view, numeruslibrorum>& tituli = tituliaeneidos;

class Liber {
public:
    // A book without a line.
    Liber() = default;

    // A teacher's text, already single-byte: split at LF, CRLF or CR. A line
    // end closes its line, so a final line end adds no empty line. The book
    // keeps the text and its lines look into it; copies share it. With `elegi`
    // the lines that hold a verse are hexameters and pentameters in turn, the
    // first a hexameter; a line without a letter is passed over, so that
    // empty lines may part the couplets or the poems.
    static Liber extextu(std::string titulus, std::string textus, bool elegi = false);

    // The work of a book the program carries (the Aeneid for a teacher's text).
    Opus opus() const { return opus_; }
    // 1 to the work's number of books for a book it carries, 0 for a teacher's text.
    int ordo() const { return ordo_; }
    // The window's caption: the book's title, or the text's file name.
    const std::string& titulus() const { return titulus_; }
    // How a record of attempts names the book: the Roman numeral of a book of
    // the Aeneid ("VI"), the citation of a book of Ovid ("Met. III", "Am. I"),
    // or the text's file name.
    std::string nomen() const;

    // The number of lines, a closing empty line included (902 for Book VI).
    int numerus() const { return static_cast<int>(lineae_.size()); }
    // The line at a 0-based index, without its line end; empty outside 0 .. numerus() - 1.
    std::string_view versus(int index) const
    {
        return index >= 0 && index < numerus() ? lineae_[static_cast<std::size_t>(index)] : std::string_view{};
    }
    // Hexameters and pentameters in turn (the Amores, a text that declares "metrum: elegi").
    bool elegi() const { return !metra_.empty(); }
    // The metre of the line at a 0-based index: a hexameter unless the book is
    // elegiac and the line is the second of its couplet.
    Metrum metrum(int index) const
    {
        return index >= 0 && static_cast<std::size_t>(index) < metra_.size() ? metra_[static_cast<std::size_t>(index)]
                                                                              : Metrum::hexametrum;
    }
    // Where a line stands in its poem, for a book of the Amores: "carmen IV,
    // versus XII"; empty for every other book and outside the poems.
    std::string locus(int index) const;

private:
    friend const Liber& liber(Opus opus, int n);

    Opus opus_ = Opus::aeneis;
    int ordo_ = 0;
    std::string titulus_;
    std::shared_ptr<const std::string> textus_; // a teacher's text; the books' own bytes are the program's
    std::vector<std::string_view> lineae_;
    std::vector<Metrum> metra_; // one per line in an elegiac book, else empty
};

// Book n of a work, split into lines the first time it is asked for and kept
// for the run; its lines look into the program's own bytes. An empty book
// outside the work's books.
const Liber& liber(Opus opus, int n);
// Book n of the Aeneid (1 to 12).
inline const Liber& liber(int n) { return liber(Opus::aeneis, n); }

// The bytes of book n of a work as the program carries them; empty outside.
std::string_view textuslibri(Opus opus, int n);
inline std::string_view textuslibri(int n) { return textuslibri(Opus::aeneis, n); }

// The lines of a text: each ended by LF, CRLF or CR; a last line without an end counts too.
std::vector<std::string_view> dividelineas(std::string_view textus);

} // namespace scansio
