// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Recitatio from a cold start and over a whole book, one line of figures:
//   1. ms to load the Latin voice in a fresh process, and ms from then to the
//      first syllable's samples of verse I 1 (what synthesis takes of the
//      150 ms between the click and the first sound when nothing was loaded before)
//   2. over every verse of book I the engine scans, spoken at the default
//      tempo and listened to (tests/aures.h): seconds of sound made per
//      second, the mean and the lowest ratio of a long's sounding length to a
//      short's, and the mean and the largest distance of a heard onset from
//      its planned start.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "aures.h"
#include "liber.h"
#include "purgaversum.h"
#include "recitatio.h"
#include "vox/vox.h"

namespace {

using horologium = std::chrono::steady_clock;

double ms(horologium::time_point a, horologium::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

} // namespace

int main()
{
    const auto& liber = scansio::liber(1);
    std::string v;
    scansio::purgaversum(liber.versus(0), v);
    const auto primus = exercitatio::recitatio(v, false);

    const auto t0 = horologium::now();
    vox::Vox vox;
    if (!vox.para()) {
        std::fprintf(stderr, "%s\n", vox.error().c_str());
        return 1;
    }
    const auto t1 = horologium::now();
    vox.recita(*primus, [](vox::Frustum) { return false; });
    const auto t2 = horologium::now();
    std::printf("cold start: voice loaded in %.1f ms, first syllable of I 1 after %.1f ms more (%.1f ms in all)\n",
        ms(t0, t1), ms(t1, t2), ms(t0, t2));

    double sonus = 0, tempus = 0, summaratio = 0, minimaratio = 1e9, summaerror = 0, maximuserror = 0;
    long versus = 0, syllabae = 0;
    for (int i = 0; i < liber.numerus(); ++i) {
        scansio::purgaversum(liber.versus(i), v);
        const auto r = exercitatio::recitatio(v, false);
        if (!r)
            continue;
        const auto a = horologium::now();
        const auto soni = vox.recita(*r);
        tempus += ms(a, horologium::now());
        sonus += r->duratio();
        const auto s = auscultatio::confer(soni, *r);
        const double ratio = auscultatio::ratio(s, *r);
        if (ratio > 0) { // a verse of long syllables only has no ratio
            summaratio += ratio;
            minimaratio = std::min(minimaratio, ratio);
            ++versus;
        }
        for (const auto& y : s) {
            summaerror += std::abs(y.error);
            maximuserror = std::max(maximuserror, std::abs(y.error));
            ++syllabae;
        }
    }
    std::printf("book I, %ld verses with longs and shorts: made %.0f times faster than they play; "
                "long/short sounding %.2f on average, %.2f at least; onsets %.1f ms from the plan on average, "
                "%.1f ms at most (%ld syllables)\n",
        versus, sonus / tempus, summaratio / static_cast<double>(versus), minimaratio,
        summaerror / static_cast<double>(syllabae), maximuserror, syllabae);
}
