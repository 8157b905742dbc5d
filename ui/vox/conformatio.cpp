// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conformatio.h"

#include <sonic.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "vox/frustum.h"

namespace vox {

namespace {

// Below this share of its loudest sample the syllable counts as silent at
// either end: the closure of a t before its burst, the voice's own pauses.
constexpr double limen = 0.02;
// A vowel shorter than this (in samples) is too short to be drawn out by
// itself: sonic repeats pitch periods, and needs a few of them.
constexpr std::size_t vocalisminima = frequentia * 30 / 1000;
constexpr std::size_t introitus = frequentia * 2 / 1000; // fade in
constexpr std::size_t exitus = frequentia * 8 / 1000;    // fade out
constexpr double celeritasminima = 0.05;

int apex(std::span<const std::int16_t> s)
{
    int a = 0;
    for (std::int16_t x : s)
        a = std::max(a, std::abs(int{x}));
    return a;
}

} // namespace

std::vector<std::int16_t> extende(std::span<const std::int16_t> soni, double celeritas)
{
    std::vector<std::int16_t> out;
    if (soni.empty())
        return out;
    const std::unique_ptr<std::remove_pointer_t<sonicStream>, void (*)(sonicStream)> s(
        sonicCreateStream(frequentia, 1), sonicDestroyStream);
    if (!s)
        return {soni.begin(), soni.end()};
    sonicSetSpeed(s.get(), static_cast<float>(std::max(celeritas, celeritasminima)));
    // sonic reads from a non-const buffer but does not write to it
    std::vector<short> in(soni.begin(), soni.end());
    sonicWriteShortToStream(s.get(), in.data(), static_cast<int>(in.size()));
    sonicFlushStream(s.get());
    out.resize(static_cast<std::size_t>(sonicSamplesAvailable(s.get())));
    const int n = sonicReadShortFromStream(s.get(), out.data(), static_cast<int>(out.size()));
    out.resize(static_cast<std::size_t>(std::max(n, 0)));
    return out;
}

std::vector<std::int16_t> conforma(const Sonitus& s, std::size_t longitudo, std::size_t sonans, double ap)
{
    std::vector<std::int16_t> slot(longitudo, 0);
    sonans = std::min(sonans, longitudo);
    const int maximum = apex(s.soni);
    if (maximum == 0 || sonans == 0)
        return slot;
    const auto limes = static_cast<int>(limen * maximum);
    std::size_t a = 0, b = s.soni.size();
    while (a < b && std::abs(int{s.soni[a]}) <= limes)
        ++a;
    while (b > a && std::abs(int{s.soni[b - 1]}) <= limes)
        --b;
    const std::span<const std::int16_t> sonus(s.soni.data() + a, b - a);

    // the vowel within what is left
    std::size_t v0 = std::clamp(s.vocalis, a, b) - a, v1 = std::clamp(s.finisvocalis, a, b) - a;
    std::vector<std::int16_t> x;
    if (sonus.size() < sonans && v1 >= v0 + vocalisminima) {
        const std::size_t additum = sonans - sonus.size();
        const double celeritas = static_cast<double>(v1 - v0) / static_cast<double>(v1 - v0 + additum);
        x.assign(sonus.begin(), sonus.begin() + static_cast<std::ptrdiff_t>(v0));
        const auto vocalis = extende(sonus.subspan(v0, v1 - v0), celeritas);
        x.insert(x.end(), vocalis.begin(), vocalis.end());
        x.insert(x.end(), sonus.begin() + static_cast<std::ptrdiff_t>(v1), sonus.end());
    } else if (sonus.size() != sonans) {
        x = extende(sonus, static_cast<double>(sonus.size()) / static_cast<double>(sonans));
    } else {
        x.assign(sonus.begin(), sonus.end());
    }
    x.resize(std::min(x.size(), sonans));

    const int m = apex(x);
    const double factor = m > 0 ? ap * 32767.0 / m : 0.0;
    const std::size_t n = x.size();
    for (std::size_t i = 0; i < n; ++i) {
        double g = factor;
        if (i < introitus)
            g *= static_cast<double>(i) / introitus;
        if (n - i <= exitus)
            g *= static_cast<double>(n - i - 1) / exitus;
        slot[i] = static_cast<std::int16_t>(std::lround(std::clamp(x[i] * g, -32767.0, 32767.0)));
    }
    return slot;
}

} // namespace vox
