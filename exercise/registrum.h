// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// One judged attempt as the history keeps it: when, which verse of which book,
// the student's two lines and the engine's, the twelve verdict flags, the
// seconds it took, how it ended, and why each wrong mark was wrong (the
// mistakes of errata.h). The window keeps it in its database, the page in
// the browser's; both write it into the same table (tabula.h).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "collatio.h"
#include "exercitium.h"
#include "liber.h"

namespace exercitatio {

struct Registrum {
    std::string tempus; // local time with its offset from UTC: 2026-12-16T10:20:30+01:00
    std::string liber;  // the book as a record names it ("VI", "Met. III"), or a text's file name (UTF-8)
    int numerus = 0;    // the verse's number in the book, 0 for a verse typed in
    // the verse as scanned (the normalised text) and the four lines, Latin-1 as the record holds them
    std::string versus, notaediscipuli, versusdiscipuli, notaemagistri, versusmagistri;
    std::array<bool, numerusvexillorum> vexilla{}; // in the order of nominavexillorum
    int secundae = 0;
    bool tempusexactum = false; // the clock ended it, not "Laboravi"
    std::vector<std::pair<std::string, std::string>> errata; // genus, codex
};

// The verse's number in the book when `versus` is the book's line at the
// record's numerusversus, normalised; 0 when the student typed or changed it.
int numerusinlibro(const Exercitium& e, const scansio::Liber& liber, std::string_view versus);

// The attempt just judged, from the record, the book it was chosen from and
// the comparison of its lines: everything but the moment and the seconds.
Registrum registrum(const Exercitium& e, const scansio::Liber& liber, const Collatio& c, bool tempusexactum);

// How the attempt ended, as the history names it: "tempus" or "laboravi".
std::string_view modus(bool tempusexactum);

} // namespace exercitatio
