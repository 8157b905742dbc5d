// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The recitation as it sounds: written to a WAVE file, read back and listened
// to, against the plan it was made from. Needs no sound server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "aures.h"
#include "liber.h"
#include "purgaversum.h"
#include "vox/tympanum.h"
#include "vox/undae.h"
#include "vox/vox.h"

namespace {

using exercitatio::Recitatio;

Recitatio recitatio(int liber, int numerus, int brevis)
{
    std::string v;
    scansio::purgaversum(scansio::liber(liber).versus(numerus - 1), v);
    const auto r = exercitatio::recitatio(v, false, brevis);
    EXPECT_TRUE(r) << liber << " " << numerus;
    return r.value_or(Recitatio{});
}

// The samples through a WAVE file and back: the header says mono, 16 bit,
// 22050 a second, and the data are what was written.
std::vector<std::int16_t> perundam(const std::vector<std::int16_t>& soni)
{
    const auto via = std::filesystem::temp_directory_path()
        / ("scandor-vox-" + std::to_string(::getpid()) + "-"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".wav");
    std::string error;
    EXPECT_TRUE(vox::scribeundam(via.string(), soni, error)) << error;
    std::ifstream in(via, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::filesystem::remove(via);
    const std::string b = s.str();
    EXPECT_GE(b.size(), 44u);
    if (b.size() < 44)
        return {};
    const auto num = [&](std::size_t at, int n) {
        std::uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
        return v;
    };
    EXPECT_EQ(num(22, 2), 1u);     // mono
    EXPECT_EQ(num(24, 4), 22050u); // samples a second
    EXPECT_EQ(num(34, 2), 16u);    // bits
    EXPECT_EQ(num(40, 4), b.size() - 44);
    std::vector<std::int16_t> x((b.size() - 44) / 2);
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<std::int16_t>(num(44 + 2 * i, 2));
    return x;
}

struct Versus {
    const char* nomen;
    int liber, numerus, brevis;
};

const Versus versus[] = {
    {"dactylic (I 338)", 1, 338, 250},
    {"spondaic (I 53)", 1, 53, 250},
    {"with elisions (I 3)", 1, 3, 250},
    {"with prodelision (I 341)", 1, 341, 250},
    {"I 1, faster", 1, 1, 150},
    {"I 1, slower", 1, 1, 400},
};

// The loudest sample of each syllable's slot.
std::vector<int> apices(const std::vector<std::int16_t>& x, const Recitatio& r)
{
    std::vector<int> a;
    for (const auto& y : r.syllabae) {
        int m = 0;
        for (auto i = vox::locus(y.initium); i < vox::locus(y.initium + y.duratio) && i < std::ssize(x); ++i)
            m = std::max(m, std::abs(int{x[static_cast<std::size_t>(i)]}));
        a.push_back(m);
    }
    return a;
}

// Every syllable is heard within 40 ms of its planned start, the verse lasts
// as planned, a long sounds at least 1.8 times as long as a short, and the
// ictus is louder than the syllables without it.
TEST(Vox, SpeaksEachSyllableAtItsPlaceAndLength)
{
    vox::Vox v;
    ASSERT_TRUE(v.para()) << v.error();
    for (const Versus& c : versus) {
        const Recitatio r = recitatio(c.liber, c.numerus, c.brevis);
        const auto x = perundam(v.recita(r));
        ASSERT_EQ(x.size(), vox::longitudo(r)) << c.nomen;
        EXPECT_NEAR(static_cast<double>(x.size()) * 1000.0 / vox::frequentia, r.duratio(), 0.05 * r.duratio());
        const auto s = auscultatio::confer(x, r);
        for (std::size_t i = 0; i < s.size(); ++i)
            EXPECT_LE(std::abs(s[i].error), 40.0) << c.nomen << ": " << r.syllabae[i].litterae << " planned at "
                                                  << r.syllabae[i].initium << " ms, heard at " << s[i].initium;
        EXPECT_GE(auscultatio::ratio(s, r), 1.8) << c.nomen;
        const auto a = apices(x, r);
        double ictus = 0, ceterae = 0;
        int ni = 0, nc = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            (r.syllabae[i].ictus ? (++ni, ictus) : (++nc, ceterae)) += a[i];
        EXPECT_GE((ictus / ni) / (ceterae / nc), 1.5) << c.nomen;
    }
}

// Tympanum: a stroke heard at every beat of the plan and nowhere else, the
// ictus struck harder; the verse lasts as planned.
TEST(Tympanum, StrikesEachBeatAtItsPlace)
{
    for (const Versus& c : versus) {
        const Recitatio r = recitatio(c.liber, c.numerus, c.brevis);
        const auto x = perundam(vox::tympanum(r));
        ASSERT_EQ(x.size(), vox::longitudo(r)) << c.nomen;
        const auto pulsus = exercitatio::tympanum(r);
        const auto audita = auscultatio::initia(x);
        ASSERT_EQ(audita.size(), pulsus.size()) << c.nomen;
        for (std::size_t i = 0; i < pulsus.size(); ++i)
            EXPECT_LE(std::abs(audita[i] - pulsus[i].tempus), 40.0) << c.nomen << ": beat " << i;
        // syllables: the heard onset nearest each start
        const auto s = auscultatio::confer(x, r);
        for (std::size_t i = 0; i < s.size(); ++i)
            EXPECT_LE(std::abs(s[i].error), 40.0) << c.nomen << ": " << r.syllabae[i].litterae;
        // the loudest sample of each stroke
        for (const auto& p : pulsus) {
            int m = 0;
            for (auto i = vox::locus(p.tempus); i < vox::locus(p.tempus + 30); ++i)
                m = std::max(m, std::abs(int{x[static_cast<std::size_t>(i)]}));
            EXPECT_GT(m, p.fortis ? 22000 : 9000) << c.nomen << " at " << p.tempus;
            EXPECT_LT(m, p.fortis ? 32768 : 16000) << c.nomen << " at " << p.tempus;
        }
    }
}

// A player gets the syllables one by one, in order and end to end, and can
// stop the recitation after any of them.
TEST(Vox, HandsOnEachSyllableAsItIsMadeAndStopsWhenAsked)
{
    vox::Vox v;
    ASSERT_TRUE(v.para()) << v.error();
    const Recitatio r = recitatio(1, 3, 250);
    const std::function<bool(const vox::Accipe&)> modi[] = {
        [&](const vox::Accipe& a) { return v.recita(r, a); },
        [&](const vox::Accipe& a) { return vox::tympanum(r, a); },
    };
    for (const auto& modus : modi) {
        std::int64_t proximus = 0;
        int n = 0;
        EXPECT_TRUE(modus([&](vox::Frustum f) {
            EXPECT_EQ(f.syllaba, n);
            EXPECT_EQ(f.initium, proximus);
            const auto& y = r.syllabae[static_cast<std::size_t>(n)];
            EXPECT_EQ(f.initium + std::ssize(f.soni), vox::locus(y.initium + y.duratio));
            proximus += std::ssize(f.soni);
            ++n;
            return true;
        }));
        EXPECT_EQ(n, std::ssize(r.syllabae));
        int k = 0;
        EXPECT_FALSE(modus([&](vox::Frustum) { return ++k < 3; }));
        EXPECT_EQ(k, 3);
    }
}

// Two voices speaking at once from two threads take turns with the one
// synthesizer: each verse comes out whole and in its metre.
TEST(Vox, SpeaksFromTwoThreadsAtOnce)
{
    const Recitatio r[2] = {recitatio(1, 1, 250), recitatio(1, 53, 200)};
    std::vector<std::int16_t> x[2];
    std::vector<std::thread> fila;
    for (int i = 0; i < 2; ++i)
        fila.emplace_back([&, i] {
            vox::Vox v;
            for (int k = 0; k < 3; ++k)
                x[i] = v.recita(r[i]);
        });
    for (auto& f : fila)
        f.join();
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(x[i].size(), vox::longitudo(r[i]));
        const auto s = auscultatio::confer(x[i], r[i]);
        for (const auto& y : s)
            EXPECT_LE(std::abs(y.error), 40.0) << i;
        EXPECT_GE(auscultatio::ratio(s, r[i]), 1.8) << i;
    }
}

} // namespace
