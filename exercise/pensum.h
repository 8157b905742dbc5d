// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Pensum: a teacher's assignment, the verses a class is to scan.
//
// A small UTF-8 text file of ranges of verses, one line each:
//
//     titulus: Pensum Kalendarum Martiarum
//     # the storm, and Neptune
//     Aen. I 1-209
//     I 418-440, 494-578
//     Met. III 339-510
//     Am. I 1-30
//     Met. VIII
//
// A range is a book cited with its work ("Aen.", "Met.", "Am.", or their
// names; the work may be left out for the Aeneid), then the verses: first and
// last joined by a hyphen or a dash, or one verse, several ranges parted by
// commas; a book without verses is the whole book. Numbers may be written in
// digits or in Roman numerals. A line that opens with "#" is a comment, an
// empty line is nothing, and the first line may give the assignment's title
// ("titulus: ..."). Capitals, spaces and tabs do not matter.
//
// A file that cannot be used is refused with a Latin message that names its
// line, and nothing else changes: the caller keeps what it had.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "opera.h"

namespace exercitatio {

// One verse of a book the program carries: its work, its book (1 ..) and its
// number in the book (1 ..).
struct Locus {
    scansio::Opus opus = scansio::Opus::aeneis;
    int liber = 0;
    int versus = 0;
    friend auto operator<=>(const Locus&, const Locus&) = default;
};

// The verses first to ultimus (both included) of a book.
struct Intervallum {
    scansio::Opus opus = scansio::Opus::aeneis;
    int liber = 0;
    int primus = 0, ultimus = 0;
    friend bool operator==(const Intervallum&, const Intervallum&) = default;
};

class Pensum {
public:
    Pensum() = default;
    Pensum(std::string titulus, std::vector<Intervallum> intervalla);

    // The title the file gives (UTF-8), or empty.
    const std::string& titulus() const { return titulus_; }
    // The ranges as the file lists them.
    const std::vector<Intervallum>& intervalla() const { return intervalla_; }
    bool vacuum() const { return loci_.empty(); }

    bool continet(const Locus& l) const;
    // Every verse, once, by work, book and number.
    const std::vector<Locus>& loci() const { return loci_; }
    // The verses of one book, in order.
    std::vector<int> versus(scansio::Opus opus, int liber) const;
    // The books it reaches into, in the order of the works and their books.
    std::vector<std::pair<scansio::Opus, int>> libri() const;

private:
    std::string titulus_;
    std::vector<Intervallum> intervalla_;
    std::vector<Locus> loci_; // sorted, without repeats
};

// The verses of a book the program carries: its lines without the closing
// empty one. 0 outside the work's books.
int versuslibri(scansio::Opus opus, int liber);

enum class VitiumPensi : std::uint8_t {
    nullum,
    illegibile, // no such file, a folder, no right to read it
    nimismagnum, // more than a megabyte
    nontextus, // control bytes on a line: a program, a picture, UTF-16
    vacuum, // no range at all
    liberignotus, // a work or a book the program does not carry
    extrafines, // a verse beyond the book's last, or verse 0
    inversum, // a range whose first verse comes after its last
    nonintellectum, // a line that is none of the above
    titulusserus, // "titulus:" elsewhere than on the first line
};

struct LectioPensi {
    Pensum pensum;
    VitiumPensi vitium = VitiumPensi::nullum;
    int linea = 0; // the line at fault, 1 ..; 0 for the whole file
    std::string res; // what stands there that is at fault, as written
    // for a verse beyond the book: the book ("Aen. I") and its last verse
    std::string liber;
    int ultimus = 0;
    explicit operator bool() const { return vitium == VitiumPensi::nullum; }
};

// Reads the bytes of a pensum file.
LectioPensi legepensum(std::string_view bytes);
// Opens and reads a file ("Liber -> Pensum aperire ...").
LectioPensi aperipensum(const std::filesystem::path& via);

// What the user is told, in Latin, naming the line ("Linea III : liber
// ignotus "Aen. XIII" ! Aliud elige."); empty when the pensum was read.
std::string nuntius(const LectioPensi& l);
// The same in English, for the command line.
std::string glossa(const LectioPensi& l);

// The assignment that ships with the program: the lines of the Aeneid that
// the AP Latin course reads (844 verses of Books I, II, IV and VI).
const Pensum& pensumap();
// Its text, in the file's own form.
std::string_view textuspensiap();

} // namespace exercitatio
