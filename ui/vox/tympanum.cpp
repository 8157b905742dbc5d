// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vox/tympanum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vox {

namespace {

// One stroke on the drum: a tone that falls in pitch as the skin settles and
// a burst of noise for the stick, both dying away. The ictus is struck
// harder: louder, deeper and ringing a little longer.
void percute(std::vector<std::int16_t>& soni, std::size_t initium, std::size_t spatium, bool fortis)
{
    const double amplitudo = fortis ? 0.9 : 0.45;
    const double tonus = fortis ? 95.0 : 140.0;     // Hz at rest
    const double tau = fortis ? 0.060 : 0.040;      // s: the tone's decay
    const double taustrepitus = 0.006;              // s: the noise's decay
    const std::size_t n = std::min(spatium, static_cast<std::size_t>(locus(fortis ? 220 : 160)));
    std::uint32_t semen = fortis ? 0x5eed1u : 0x5eed2u; // the same noise for every stroke
    double phasis = 0;
    for (std::size_t i = 0; i < n && initium + i < soni.size(); ++i) {
        const double t = static_cast<double>(i) / frequentia;
        const double f = tonus * (1.0 + 0.6 * std::exp(-t / 0.015));
        phasis += 2 * std::numbers::pi * f / frequentia;
        semen = semen * 1664525u + 1013904223u;
        const double strepitus = static_cast<double>(semen >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        // the last ms fade to nothing, so a stroke cut short by the next does not click
        const double finis = std::min(1.0, static_cast<double>(n - i) / static_cast<double>(locus(3)));
        const double x = amplitudo * finis
            * (0.75 * std::sin(phasis) * std::exp(-t / tau) + 0.25 * strepitus * std::exp(-t / taustrepitus));
        soni[initium + i] = static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0));
    }
}

} // namespace

bool tympanum(const exercitatio::Recitatio& r, const Accipe& accipe)
{
    const auto pulsus = exercitatio::tympanum(r);
    std::size_t k = 0;
    for (std::size_t i = 0; i < r.syllabae.size(); ++i) {
        const auto& y = r.syllabae[i];
        Frustum f;
        f.syllaba = static_cast<int>(i);
        f.initium = locus(y.initium);
        const std::int64_t finis = locus(y.initium + y.duratio);
        f.soni.assign(static_cast<std::size_t>(finis - f.initium), 0);
        for (; k < pulsus.size() && pulsus[k].syllaba == static_cast<int>(i); ++k) {
            const std::int64_t a = locus(pulsus[k].tempus);
            // a stroke rings until the next beat at most: short beats stay apart
            const std::int64_t b = k + 1 < pulsus.size() ? locus(pulsus[k + 1].tempus) : finis;
            const auto spatium = static_cast<std::size_t>(std::max<std::int64_t>(b - a - locus(20), 0));
            percute(f.soni, static_cast<std::size_t>(a - f.initium), spatium, pulsus[k].fortis);
        }
        if (!accipe(std::move(f)))
            return false;
    }
    return true;
}

std::vector<std::int16_t> tympanum(const exercitatio::Recitatio& r)
{
    std::vector<std::int16_t> soni;
    soni.reserve(longitudo(r));
    tympanum(r, [&](Frustum f) {
        soni.insert(soni.end(), f.soni.begin(), f.soni.end());
        return true;
    });
    return soni;
}

} // namespace vox
