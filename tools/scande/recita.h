// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// scande --recita: a verse read aloud in its metre, written as a WAVE file for
// a class, with its plan on standard output.
#pragma once

#include <string>

#include "metrum.h"

namespace scande {

// The plan, one syllable a line, tab-separated, lines ended by LF:
//   letters  quantity (_ or U)  start_ms  duration_ms  ictus (1 or 0)
// The letters are those spoken, in the verse's single-byte letters.
struct Recitanda {
    std::string versus;    // the raw verse (Latin-1)
    int numerus = 0;       // its number in the book, for the messages
    std::string ubi;       // the book, for the messages ("book VI", or a text's file name)
    bool tympanum = false; // the drum instead of the voice
    bool doctior = false;  // read lexicon first
    scansio::Metrum metrum = scansio::Metrum::hexametrum; // as its book or text has it
    std::string wav;       // where the WAVE file goes
};

// Makes the recitation, writes the WAVE file and appends the plan to `out`.
// Returns 0; 1 when the engine cannot scan the verse; 3 when the voice cannot
// be had or the file cannot be written (nothing is then appended), each with
// a message on standard error.
int recita(std::string& out, const Recitanda& r);

} // namespace scande
