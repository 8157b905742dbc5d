// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Recitatio: the verse read aloud in its metre, as the engine scanned it.
//
// The plan says, syllable by syllable, what is spoken and when: the letters
// heard (an elided vowel is silent, and what is left of its syllable is read
// with the next one, "multum ille et" as mul-til-let; the e of a prodelided
// est is silent and its st closes the syllable before, "longa est" as
// lon-gast), the quantity, the start and the length at a steady tempo (a long
// lasts two shorts), the ictus on the first syllable of each foot, and the
// columns of the engine's lines the syllable covers, so that a window can
// light it up while it sounds. Tympanum reads the same plan as a drum: a beat
// per short, two per long, the ictus struck harder.
//
// Nothing here makes a sound; the voice (ui/vox) turns a plan into samples.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "explicatio.h"

namespace exercitatio {

// The tempo: how many milliseconds a short syllable lasts. Four shorts a
// second by default; a window may offer anything between the two bounds.
inline constexpr int brevisdefalta = 250;
inline constexpr int brevisminima = 100;
inline constexpr int brevismaxima = 1000;

struct Recitatio {
    struct Syllaba {
        std::string litterae;   // the letters spoken, in the verse's own single-byte letters ("quim")
        char quantitas = 'U';   // "_" long or "U" short, as it is read
        bool anceps = false;    // the free last syllable: the engine left it open, it is read long
        bool ictus = false;     // the first syllable of its foot, struck harder
        std::int8_t pes = 0;    // its foot, 1 to 6 (a pentameter's unit, 1 to 6)
        std::int32_t initium = 0; // ms from the start of the verse
        std::int32_t duratio = 0; // ms
        // Columns of the engine's lines (versusmagistri, notaemagistri): that
        // of its mark, and the first and the last of its letters. A syllable
        // read across an elision may reach over a foot bar or the caesura.
        std::int32_t columna = -1;
        std::int32_t prima = -1;
        std::int32_t ultima = -1;
    };

    std::vector<Syllaba> syllabae;
    std::int32_t brevis = brevisdefalta; // ms of a short syllable

    // The whole verse, in ms.
    std::int32_t duratio() const;
    // The syllable sounding at ms `t` from the start, or -1 before the first
    // and from the end of the last on.
    int syllabaad(std::int32_t t) const;
};

// One beat of Tympanum.
struct Pulsus {
    std::int32_t tempus = 0; // ms from the start of the verse
    bool fortis = false;     // the ictus
    int syllaba = 0;         // the syllable it belongs to
};

// The plan of an accepted verse, at a short of `brevis` ms (held within
// brevisminima .. brevismaxima); nothing for a verse the engine refused. A
// pentameter is read by its units as the engine counts them (explicatio.h):
// each of its two feet, the long at the middle, the two dactyls and the last
// syllable open with the ictus: the six longs that carry its beat.
std::optional<Recitatio> recitatio(const scansio::Explicatio& x, int brevis = brevisdefalta);
// The same for a normalised verse (purgaversum's output) in its metre,
// scanned as the trainer scans it, read lexicon first when `doctior` is set.
std::optional<Recitatio> recitatio(std::string_view versus, scansio::Metrum metrum, bool doctior,
    int brevis = brevisdefalta);
// A hexameter.
std::optional<Recitatio> recitatio(std::string_view versus, bool doctior, int brevis = brevisdefalta);

// Tympanum: a beat at the start of every syllable and one more in the middle
// of a long; the first beat of a syllable with the ictus is struck harder.
std::vector<Pulsus> tympanum(const Recitatio& r);

} // namespace exercitatio
