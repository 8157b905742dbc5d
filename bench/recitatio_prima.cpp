// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Recita: from the click to the first samples handed to the sound server
// (goal: within 150 ms), through the trainer's own sound path (Sonus and its
// PulseAudio thread, the Recitator making the samples on its thread). Needs a
// server: scripts/bench.sh starts a private one with a null sink. One line:
//   the first recitation of the process (the Latin voice loaded on the way),
//   then the median and the largest of 20 more with the voice, and of 20 with
//   the drum, all in ms, verse I 1 at the default tempo.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "liber.h"
#include "purgaversum.h"
#include "recitatio.h"
#include "sonus/recitator.h"
#include "sonus/sonus.h"

namespace {

// ms from the click to the first samples written to the server; nothing when none came within two seconds.
std::optional<double> prima(Sonus& sonus, Recitator& r, const exercitatio::Recitatio& plan, bool tympanum)
{
    const auto t0 = std::chrono::steady_clock::now();
    r.recita(plan, tympanum);
    QElapsedTimer mora;
    mora.start();
    std::optional<std::chrono::steady_clock::time_point> t;
    while (!(t = sonus.primisoni()) && mora.elapsed() < 2000) {
        QCoreApplication::processEvents();
        QThread::usleep(200);
    }
    r.desine();
    QThread::msleep(200); // the server lets the stream go
    if (!t)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(*t - t0).count();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::string v;
    scansio::purgaversum(scansio::liber(1).versus(0), v);
    const auto plan = exercitatio::recitatio(v, false);
    Sonus sonus;
    Recitator r(sonus);
    QThread::msleep(300); // the connection made at start, as in the window
    const auto primus = prima(sonus, r, *plan, false);
    if (!primus) {
        std::fprintf(stderr, "no samples reached a sound server (PULSE_SERVER=%s)\n", qgetenv("PULSE_SERVER").constData());
        return 1;
    }
    std::printf("first recitation %.1f ms", *primus);
    for (const bool tympanum : {false, true}) {
        std::vector<double> ms;
        for (int i = 0; i < 20; ++i)
            if (const auto m = prima(sonus, r, *plan, tympanum))
                ms.push_back(*m);
        std::sort(ms.begin(), ms.end());
        if (ms.empty())
            return 1;
        std::printf("; %s median %.1f ms, largest %.1f ms (%zu of 20)", tympanum ? "drum" : "voice", ms[ms.size() / 2],
            ms.back(), ms.size());
    }
    std::printf("\n");
    return 0;
}
