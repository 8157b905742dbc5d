// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What "Machina doctior" costs in memory: the resident memory of a process
// at its start, after the twelve books scanned by the rules (which load no
// lexicon), and after the lexicon and its lists are loaded by the first verse
// read lexicon first; the bytes they hold and the time that first use takes.
// Prints "rss_start_KiB rss_rules_KiB rss_loaded_KiB held_bytes load_ms".
#include <chrono>
#include <cstdio>

#include "indices.h"
#include "lexicon.h"
#include "liber.h"
#include "machina.h"
#include "purgaversum.h"
#include "residens.h"

int main()
{
    const long initium = residens();
    scansio::Machina m;
    for (int n = 1; n <= scansio::numeruslibrorum; ++n)
        for (int i = 0; i < scansio::liber(n).numerus(); ++i) {
            scansio::purgaversum(scansio::liber(n).versus(i), m.versusmagistri);
            m.scandeversum();
        }
    const long regulae = residens();
    const auto ante = std::chrono::steady_clock::now();
    m.versusmagistri = scansio::purgaversum(scansio::liber(1).versus(0));
    m.scandeversumdoctius(); // the first verse read lexicon first loads both
    const auto tempus = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - ante);
    const long post = residens();
    const scansio::Lexicon& l = scansio::lexicon();
    std::printf("%ld %ld %ld %zu %.1f\n", initium, regulae, post, l.magnitudo() + scansio::indices().magnitudo(),
        tempus.count());
    return l.numerus() > 0 && m.scansiofacta ? 0 : 1;
}
