// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A syllable's sound, as the voice made it, fitted to its place in the verse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vox {

// What the voice made of one syllable.
struct Sonitus {
    std::vector<std::int16_t> soni; // its samples, the pause after them cut off
    // its vowel: the samples [vocalis, finisvocalis) of soni; both 0 when the
    // voice did not tell where it is
    std::size_t vocalis = 0, finisvocalis = 0;
};

// Draws speech out (celeritas below 1) or hurries it (above 1) without
// changing its pitch: about soni.size() / celeritas samples come out.
std::vector<std::int16_t> extende(std::span<const std::int16_t> soni, double celeritas);

// The syllable in its slot of `longitudo` samples: the silence before and
// after its sound cut away, its vowel drawn out until the sound lasts
// `sonans` samples (or the whole hurried when it is longer), its loudest
// sample brought to `apex` (a share of full scale, 0 to 1), faded in and out
// over a few ms against clicks, and silence after it to the end of the slot.
std::vector<std::int16_t> conforma(const Sonitus& s, std::size_t longitudo, std::size_t sonans, double apex);

} // namespace vox
