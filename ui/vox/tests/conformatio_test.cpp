// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A syllable's sound fitted to its slot, on sounds made here (no voice).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "conformatio.h"
#include "vox/frustum.h"

namespace {

constexpr std::size_t ms(double t) { return static_cast<std::size_t>(t * vox::frequentia / 1000.0); }

// 50 ms of silence, 30 ms of a quiet consonant, an 80 ms vowel at 150 Hz,
// 20 ms of consonant, 30 ms of silence: as the voice makes a syllable.
vox::Sonitus syllaba(bool vocalisnota)
{
    vox::Sonitus s;
    const auto adde = [&](double longitudo, auto f) {
        for (std::size_t i = 0; i < ms(longitudo); ++i)
            s.soni.push_back(static_cast<std::int16_t>(f(i)));
    };
    adde(50, [](std::size_t) { return 0; });
    adde(30, [](std::size_t i) { return i % 2 ? 3000 : -3000; });
    const std::size_t v = s.soni.size();
    adde(80, [](std::size_t i) { return 20000 * std::sin(2 * std::numbers::pi * 150.0 * static_cast<double>(i) / vox::frequentia); });
    if (vocalisnota) {
        s.vocalis = v;
        s.finisvocalis = s.soni.size();
    }
    adde(20, [](std::size_t i) { return i % 2 ? 2000 : -2000; });
    adde(30, [](std::size_t) { return 0; });
    return s;
}

struct Mensura {
    std::size_t prima = 0, ultima = 0; // first and last sample that is not 0
    int apex = 0;
    std::size_t validi = 0;            // samples above half the peak: within the vowel
};

Mensura metire(const std::vector<std::int16_t>& x)
{
    Mensura m;
    bool inventa = false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] != 0) {
            if (!inventa)
                m.prima = i;
            inventa = true;
            m.ultima = i;
        }
        m.apex = std::max(m.apex, std::abs(int{x[i]}));
    }
    for (std::int16_t s : x)
        if (std::abs(int{s}) > m.apex / 2)
            ++m.validi;
    return m;
}

// The sound begins at the slot's start, lasts what it is given, peaks where
// it is told, and leaves silence to the slot's end.
TEST(Conforma, FitsTheSoundToItsSlot)
{
    const struct {
        const char* nomen;
        bool vocalisnota;
        double sonans, longitudo, apex;
        double vocalis; // ms the vowel lasts then: what the consonants (50 ms) leave, or its share when all is drawn out
    } casus[] = {
        {"a long syllable: its vowel drawn out", true, 450, 500, 0.85, 400},
        {"a short one that fits: its vowel drawn out a little", true, 200, 250, 0.5, 150},
        {"the vowel not known: the whole drawn out", false, 450, 500, 0.5, 80 * 450 / 130.0},
        {"too long for its place: hurried", true, 80, 100, 0.5, 80 * 80 / 130.0},
        {"more sound asked for than the slot holds: the slot", true, 900, 300, 0.5, 250},
    };
    for (const auto& c : casus) {
        const auto x = vox::conforma(syllaba(c.vocalisnota), ms(c.longitudo), ms(c.sonans), c.apex);
        ASSERT_EQ(x.size(), ms(c.longitudo)) << c.nomen;
        const Mensura m = metire(x);
        const double sonans = std::min(c.sonans, c.longitudo);
        EXPECT_LE(m.prima, ms(1)) << c.nomen;                 // the silence before is cut
        EXPECT_GE(m.ultima + 1, ms(sonans - 10)) << c.nomen;  // the fade-out ends it a few ms early
        EXPECT_LT(m.ultima, ms(sonans)) << c.nomen;
        EXPECT_NEAR(m.apex, c.apex * 32767, 2) << c.nomen;
        // a sine is above half its peak two thirds of the time
        EXPECT_NEAR(static_cast<double>(m.validi), 2.0 / 3.0 * static_cast<double>(ms(c.vocalis)),
            static_cast<double>(ms(0.1 * c.vocalis + 5)))
            << c.nomen;
    }
}

TEST(Conforma, LeavesSilenceSilent)
{
    vox::Sonitus s;
    s.soni.assign(ms(100), 0);
    for (const auto& x : {vox::conforma(s, ms(250), ms(200), 0.5), vox::conforma({}, ms(250), ms(200), 0.5)}) {
        ASSERT_EQ(x.size(), ms(250));
        EXPECT_EQ(metire(x).apex, 0);
    }
    EXPECT_TRUE(vox::conforma(syllaba(true), 0, 0, 0.5).empty());
}

// Drawn out or hurried, a tone keeps its pitch: as many zero crossings a second.
TEST(Extende, ChangesTheLengthAndKeepsThePitch)
{
    std::vector<std::int16_t> tonus;
    for (std::size_t i = 0; i < ms(500); ++i)
        tonus.push_back(static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * 180.0 * static_cast<double>(i) / vox::frequentia)));
    const auto transitus = [](const std::vector<std::int16_t>& x) {
        int n = 0;
        for (std::size_t i = 1; i < x.size(); ++i)
            n += (x[i - 1] < 0) != (x[i] < 0);
        return n * 1000.0 / (2.0 * static_cast<double>(x.size()) * 1000.0 / vox::frequentia); // Hz
    };
    for (const double celeritas : {0.5, 0.25, 2.0}) {
        const auto x = vox::extende(tonus, celeritas);
        EXPECT_NEAR(static_cast<double>(x.size()), static_cast<double>(tonus.size()) / celeritas,
            0.05 * static_cast<double>(tonus.size()) / celeritas)
            << celeritas;
        EXPECT_NEAR(transitus(x), 180.0, 9.0) << celeritas;
    }
    EXPECT_TRUE(vox::extende({}, 0.5).empty());
}

} // namespace
