// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "aures.h"

#include <cmath>
#include <limits>

namespace auscultatio {

namespace {

// Samples per second; the frame length below is derived from this and quadrum, and every time
// returned by this file is counted in those frames.
constexpr double frequentia = 22050.0;
// samples in a frame, and the frame's length in ms exactly (44 samples, not quite 2 ms)
const auto mensura = static_cast<std::size_t>(quadrum * frequentia / 1000.0);
// Onset times are frame index × spatium, so they use this exact length (about 1.9955 ms), not
// quadrum; with 2.0, frame 1000 would be placed about 4.5 ms late.
const double spatium = static_cast<double>(mensura) * 1000.0 / frequentia;

// The RMS of every frame.
std::vector<double> involucrum(std::span<const std::int16_t> soni)
{
    const std::size_t n = mensura;
    std::vector<double> e;
    // Trailing samples that do not fill a whole frame are dropped, so fewer than 44 samples give
    // an empty envelope and no onsets.
    for (std::size_t a = 0; a + n <= soni.size(); a += n) {
        double q = 0;
        for (std::size_t i = a; i < a + n; ++i)
            q += static_cast<double>(soni[i]) * static_cast<double>(soni[i]);
        e.push_back(std::sqrt(q / static_cast<double>(n)));
    }
    return e;
}

} // namespace

std::vector<double> initia(std::span<const std::int16_t> soni, double silentium)
{
    const auto e = involucrum(soni);
    std::vector<double> t;
    // Starting at infinity makes the first sounding frame an onset even when it is frame 0.
    double tacet = std::numeric_limits<double>::infinity(); // ms of silence before this frame
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (e[i] > limen) {
            if (tacet >= silentium)
                t.push_back(static_cast<double>(i) * spatium);
            tacet = 0;
        } else {
            tacet += spatium;
        }
    }
    return t;
}

std::vector<Syllaba> confer(std::span<const std::int16_t> soni, const exercitatio::Recitatio& r, double silentium)
{
    const auto t = initia(soni, silentium);
    const auto e = involucrum(soni);
    std::vector<Syllaba> s;
    for (const auto& y : r.syllabae) {
        Syllaba x;
        // Ties keep the earlier onset, since only a strictly smaller distance replaces it; with no
        // onsets at all, initium stays -1 and error stays 0.
        double optimum = std::numeric_limits<double>::infinity();
        for (double u : t) {
            if (std::abs(u - y.initium) < optimum) {
                optimum = std::abs(u - y.initium);
                x.initium = u;
                x.error = u - y.initium;
            }
        }
        // Example: a slot at 100 ms lasting 50 ms scans frames 51 (ceil of 50.11) to 74, the last
        // whose end (75 × 1.9955 = 149.7 ms) is within 150 ms.
        double prima = -1, ultima = -1;
        // the frames that lie wholly within the slot
        for (auto i = static_cast<std::size_t>(std::ceil(y.initium / spatium));
             i < e.size() && static_cast<double>(i + 1) * spatium <= y.initium + y.duratio; ++i) {
            if (e[i] > limen) {
                if (prima < 0)
                    prima = static_cast<double>(i) * spatium;
                ultima = static_cast<double>(i + 1) * spatium;
            }
        }
        // Quiet frames between the first and last sounding ones are counted too; a slot with none
        // sounding gets 0.
        x.sonans = prima < 0 ? 0 : ultima - prima;
        s.push_back(x);
    }
    return s;
}

double ratio(const std::vector<Syllaba>& s, const exercitatio::Recitatio& r)
{
    double longae = 0, breves = 0;
    int nl = 0, nb = 0;
    // Only pairs present in both lists are counted; any quantitas other than '_' counts as short.
    for (std::size_t i = 0; i < s.size() && i < r.syllabae.size(); ++i) {
        if (r.syllabae[i].quantitas == '_') {
            longae += s[i].sonans;
            ++nl;
        } else {
            breves += s[i].sonans;
            ++nb;
        }
    }
    // Example: longs sounding 200 and 300 ms, one short 100 ms, give 250 / 100 = 2.5; with no
    // long, no short, or silent shorts, 0.
    return nl > 0 && nb > 0 && breves > 0 ? (longae / nl) / (breves / nb) : 0;
}

} // namespace auscultatio
