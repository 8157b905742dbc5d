// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// One judged attempt as the history keeps it, with the desktop's fields: when,
// which verse of which book, the student's two lines and the engine's, the
// twelve verdict flags, the seconds it took, how it ended, and why each wrong
// mark was wrong. The page keeps it in the browser's IndexedDB; the teacher's
// export is the desktop's CSV table (UTF-8, a header row, RFC 4180 quoting).
#pragma once

#include <array>
#include <chrono>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "exercitium.h"
#include "liber.h"

namespace facies {

struct Conatus {
    std::string tempus; // local time with its offset from UTC: 2026-12-16T10:20:30+01:00
    std::string liber;  // the book as its Roman numeral ("VI"), or the text's file name (UTF-8)
    int numerus = 0;    // the verse's number in the book, 0 for a verse typed in
    std::string versus; // the verse as scanned: the normalised text
    std::string notaediscipuli, versusdiscipuli, notaemagistri, versusmagistri;
    std::array<bool, exercitatio::numerusvexillorum> vexilla{};
    int secundae = 0;
    bool tempusexactum = false; // the clock ended it, not "Laboravi"
    std::vector<std::pair<std::string, std::string>> errata; // genus, codex
};

// The verse's number in the book when the verse is the book's line at the
// record's numerusversus, normalised; 0 when the student typed or changed it.
int numerusinlibro(const exercitatio::Exercitium& e, const scansio::Liber& liber);

// A moment as ISO 8601 local time with its offset from UTC.
std::string tempusiso(std::time_t t);

// The CSV header row and one attempt's row, each ended by CRLF (UTF-8).
std::string caput();
std::string ordo(const Conatus& c);
// A field, quoted when it holds a comma, a quote, a line end or a blank at either end.
std::string campus(const std::string& s);

// The attempt as JSON for the page's store: every field, and its CSV row ("tabula").
std::string json(const Conatus& c);

} // namespace facies
