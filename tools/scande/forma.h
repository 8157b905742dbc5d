// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// How scande writes a scansion for a reader and for other programs.
#pragma once

#include <string>
#include <string_view>

#include "machina.h"

namespace scande {

// How many of the sixteen patterns fitted in the engine's last run.
int congruentes(const scansio::Machina& m);

// The verse's number (0 for a typed verse), the raw text (followed by "[...]"
// when it was cut), the engine's two lines aligned one over the other and the
// foot formula (and with `aliter`, "Lexicon : aliter ac regulae": read
// lexicon first, the verse is marked otherwise than by the rules), or the
// refusal; appended to `out`.
void scribehumane(std::string& out, int numerus, std::string_view textus, const scansio::Machina& m,
    bool decurtatus = false, bool aliter = false);

// N TAB F TAB versusmagistri TAB notaemagistri LF, bytes as they stand; appended to `out`.
void scribetsv(std::string& out, long numerus, const scansio::Machina& m);

} // namespace scande
