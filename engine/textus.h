// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's own text as a book: a plain text file, one verse per line.
//
// The file may be UTF-8 (a byte-order mark is dropped) or Latin-1; which one
// is recognised from the bytes. Its text is read as a verse typed in is
// (ex_utf8): long vowels may carry their macrons, accents and diaereses fall
// away, and a tab counts as a space. Lines end in LF, CRLF or CR; line n is
// verse n. Reading never throws: a fault comes back as a value with its
// message, and the caller keeps the book it had.
//
// The first line may declare the metre: "metrum: elegi" (a hexameter and a
// pentameter in turn, Liber::extextu) or "metrum: hexametri" (as when nothing
// is declared); spaces around the colon and capitals do not matter. The
// declaration is no verse: verse 1 is the line after it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "liber.h"

namespace scansio {

// The most lines a text may hold: the verse dialog counts up to CMXCIX.
inline constexpr int lineaeplurimae = 999;
// The largest file read, in bytes (1 MB).
inline constexpr std::size_t magnitudomaxima = 1u << 20;

enum class Vitium {
    nullum,        // the text was read
    illegibile,    // no such file, a folder, no right to read it
    nimismagnum,   // more than magnitudomaxima bytes
    nontextus,     // control bytes: a program, a picture
    utf16,         // text in UTF-16 (with or without its byte-order mark), which the reader does not take
    vacuum,        // no line holds anything
    nimislongum,   // more than lineaeplurimae lines
    nihilscanditur, // the engine accepts none of its lines
    metrumignotum   // the first line declares a metre the program does not know
};

struct Lectio {
    Liber liber;                        // the text as a book, when it was read
    Vitium vitium = Vitium::nullum;
    explicit operator bool() const { return vitium == Vitium::nullum; }
};

// Reads the file at `via`; the book's caption is the file's name without its folder.
Lectio legetextum(const std::filesystem::path& via);
// The same on the bytes of a file already read, with `titulus` as the caption.
Lectio legetextum(std::string_view bytes, std::string titulus);
// The same two for "Machina doctior": a line counts as scanned when it scans
// lexicon first in its metre (Machina::scandedoctius).
Lectio legetextumdoctius(const std::filesystem::path& via);
Lectio legetextumdoctius(std::string_view bytes, std::string titulus);

// What a first line declares: nothing (it is a verse), hexameters, elegiac
// couplets, or a metre the program does not know.
enum class Declaratio { nulla, hexametri, elegi, ignota };
Declaratio declaratiometri(std::string_view linea);

// What the user is told, in Latin, of a fault; empty for Vitium::nullum.
std::string_view nuntius(Vitium v);
// The same in English, for the command line.
std::string_view glossa(Vitium v);

} // namespace scansio
