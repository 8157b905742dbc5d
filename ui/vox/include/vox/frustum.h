// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice and the drum hand on: the samples of one syllable at a time,
// mono, 16 bit, 22050 a second (the rate espeak-ng speaks at), so that a
// player can start on the first syllable while the rest is still being made.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "recitatio.h"

namespace vox {

inline constexpr int frequentia = 22050;

// The sample at which a moment of the plan falls, in ms from its start.
constexpr std::int64_t locus(std::int64_t ms) { return (ms * frequentia + 500) / 1000; }

// One syllable's samples: exactly its planned length, from the sample at
// which it starts (its sound first, then silence to the next syllable).
struct Frustum {
    int syllaba = 0;          // its index in the plan
    std::int64_t initium = 0; // its first sample, counted from the verse's start
    std::vector<std::int16_t> soni;
};

// Takes each syllable as soon as it is made, in the plan's order; returns
// false to stop the recitation there.
using Accipe = std::function<bool(Frustum)>;

// The samples of a whole verse: locus(r.duratio()) of them.
std::size_t longitudo(const exercitatio::Recitatio& r);

} // namespace vox
