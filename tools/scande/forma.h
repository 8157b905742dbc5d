// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// How scande writes a scansion for a reader and for other programs.
#pragma once

#include <string>
#include <string_view>

#include "machina.h"
#include "metrum.h"

namespace scande {

// Normalises a raw line into the engine and scans it in its metre; with
// `doctior` it is read lexicon first, and then the result is true when the
// verse is marked otherwise than by the rules (or scans only so); the rules'
// own scan is then left in `regulae` when one is given.
bool scandelineam(scansio::Machina& m, std::string_view textus, bool doctior,
    scansio::Metrum metrum = scansio::Metrum::hexametrum, scansio::Machina* regulae = nullptr);

// How many patterns fitted in the engine's last run (of a pentameter's, at most two).
int congruentes(const scansio::Machina& m);

// The verse's number (0 for a typed verse), the raw text (followed by "[...]"
// when it was cut), the engine's two lines aligned one over the other and the
// foot formula (and with `aliter`, "Lexicon : aliter ac regulae": read
// lexicon first, the verse is marked otherwise than by the rules), or the
// refusal; appended to `out`. A pentameter says so, and names its units and
// its diaeresis instead of the feet and the caesura.
void scribehumane(std::string& out, int numerus, std::string_view textus, const scansio::Machina& m,
    bool decurtatus = false, scansio::Metrum metrum = scansio::Metrum::hexametrum, bool aliter = false);

// N TAB F TAB versusmagistri TAB notaemagistri LF, bytes as they stand; appended to `out`.
void scribetsv(std::string& out, long numerus, const scansio::Machina& m);

} // namespace scande
