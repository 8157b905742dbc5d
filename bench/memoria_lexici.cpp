// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What "Machina doctior" costs in memory: the resident memory of a process
// before and after the lexicon is loaded, and the time its first use takes.
// Prints "rss_before_KiB rss_after_KiB held_bytes load_ms".
#include <chrono>
#include <cstdio>

#include "lexicon.h"
#include "residens.h"

int main()
{
    const long ante = residens();
    const auto initium = std::chrono::steady_clock::now();
    const scansio::Lexicon& l = scansio::lexicon();
    const auto tempus = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - initium);
    const long post = residens();
    std::printf("%ld %ld %zu %.1f\n", ante, post, l.magnitudo(), tempus.count());
    return l.numerus() > 0 ? 0 : 1;
}
