// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Alea by level and within a pensum.
#include <gtest/gtest.h>

#include <set>

#include "gradus_libri.h"
#include "pensum.h"
#include "sortitio.h"

namespace {

using exercitatio::Exercitium;
using scansio::Opus;

// Each level's draws are that level's verses only, ready for the exercise,
// by the rules and read lexicon first, in a book of hexameters and one of couplets.
TEST(Sortitio, AleaDrawsVersesOfTheChosenLevelOnly)
{
    for (const bool doctior : {false, true})
        for (const auto& [opus, n] : {std::pair {Opus::aeneis, 4}, std::pair {Opus::amores, 1}}) {
            const auto& liber = scansio::liber(opus, n);
            const auto& g = exercitatio::gradus(opus, n, doctior);
            for (int gradus = 1; gradus <= exercitatio::gradusmaximus; ++gradus) {
                SCOPED_TRACE(liber.nomen() + " gradus " + std::to_string(gradus) + (doctior ? " doctior" : ""));
                const int habet = exercitatio::numerigraduum(g)[static_cast<std::size_t>(gradus)];
                std::set<int> tracti;
                for (std::uint64_t semen = 0; semen < 60; ++semen) {
                    Exercitium e;
                    e.doctior = doctior;
                    const bool factum = exercitatio::sortireversum(e, liber, semen, gradus, nullptr);
                    ASSERT_EQ(factum, habet > 0);
                    if (!factum)
                        continue;
                    EXPECT_EQ(g[static_cast<std::size_t>(e.numerusversus)].gradus, gradus);
                    EXPECT_EQ(e.metrum, liber.metrum(e.numerusversus));
                    EXPECT_EQ(e.liber, liber.nomen());
                    tracti.insert(e.numerusversus);
                }
                // uniformly among them: sixty draws do not keep to a few verses
                if (habet >= 20) {
                    EXPECT_GT(tracti.size(), 20u);
                }
            }
        }
}

TEST(Sortitio, AleaWithinAPensum)
{
    const auto p = exercitatio::pensumap();
    const auto& liber = scansio::liber(Opus::aeneis, 4);
    for (std::uint64_t semen = 0; semen < 50; ++semen) {
        Exercitium e;
        ASSERT_TRUE(exercitatio::sortireversum(e, liber, semen, 0, &p));
        EXPECT_TRUE(p.continet({Opus::aeneis, 4, e.numerusversus + 1})) << e.numerusversus + 1;
        Exercitium f;
        if (exercitatio::sortireversum(f, liber, semen, 3, &p)) {
            EXPECT_TRUE(p.continet({Opus::aeneis, 4, f.numerusversus + 1}));
            EXPECT_EQ(exercitatio::gradus(Opus::aeneis, 4, false)[static_cast<std::size_t>(f.numerusversus)].gradus, 3);
        }
    }
    // a book the pensum does not reach into, and a teacher's text, have none of its verses
    Exercitium e;
    e.scansiofacta = true;
    EXPECT_FALSE(exercitatio::sortireversum(e, scansio::liber(Opus::aeneis, 3), 1, 0, &p));
    EXPECT_FALSE(e.scansiofacta);
    const auto textus = scansio::Liber::extextu("locus.txt", std::string(scansio::textuslibri(4)));
    EXPECT_FALSE(exercitatio::sortireversum(e, textus, 1, 0, &p));
    // but a teacher's text draws by level
    EXPECT_TRUE(exercitatio::sortireversum(e, textus, 1, 2, nullptr));
}

TEST(Sortitio, WhyNothingWasDrawn)
{
    EXPECT_EQ(exercitatio::nuntiussortis(6, false), "Nullus versus gradus VI in hoc libro ! Alium elige.");
    EXPECT_EQ(exercitatio::nuntiussortis(3, true), "Nullus versus gradus III pensi in hoc libro ! Alium elige.");
    EXPECT_EQ(exercitatio::nuntiussortis(0, true), "Nullus versus pensi in hoc libro ! Alium elige.");
    // by the rules no verse needs the lexicon
    Exercitium e;
    EXPECT_FALSE(exercitatio::sortireversum(e, scansio::liber(Opus::aeneis, 6), 1, 6, nullptr));
}

} // namespace
