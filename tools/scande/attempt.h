// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// scande --attempt: a scripted attempt, judged as the trainer judges "Laboravi".
#pragma once

#include <string>

#include "metrum.h"

namespace scande {

// Applies the operations OPS ("Q2 P6 E29 C20": quantity, foot bar, elision,
// caesura at a column counted from 1, 0 beside the cells) to a verse (raw
// Latin-1; numerusversus is its 1-based corpus number, 0 for a typed verse),
// judges the attempt and appends the student's lines, the verdict flags and
// the log lines to `out`. With `doctior` the verse is chosen as the trainer
// chooses it with "Machina doctior"; `metrum` is the verse's, as its book
// knows it. Returns 0, 1 when the engine cannot scan
// the verse, 2 when OPS is malformed (with a message on standard error).
int attempt(std::string& out, const std::string& versus, int numerusversus, const std::string& ops,
    bool doctior = false, scansio::Metrum metrum = scansio::Metrum::hexametrum);

} // namespace scande
