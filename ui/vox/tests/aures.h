// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Listening to a recitation from the outside: where sounds begin in its energy
// envelope, and how long each syllable's sound lasts, to be set against the
// plan it was made from.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "recitatio.h"

namespace auscultatio {

// The envelope is read in frames of about 2 ms (44 samples); a frame sounds
// when its RMS passes 1/400 of full scale (-52 dB): between the syllables
// there is nothing at all, and an h or an f begins quietly.
inline constexpr double quadrum = 2.0;  // ms
inline constexpr double limen = 81.92; // RMS

// Where a sound begins, in ms: the start of a sounding frame after at least
// `silentium` ms without one (and the first sounding frame of all).
std::vector<double> initia(std::span<const std::int16_t> soni, double silentium = 10.0);

// Each syllable set against what was heard.
struct Syllaba {
    double initium = -1;  // the heard onset nearest to the planned start, in ms (-1: none heard)
    double error = 0;     // heard minus planned, in ms
    double sonans = 0;    // ms from its first to its last sounding frame within its slot
};
std::vector<Syllaba> confer(std::span<const std::int16_t> soni, const exercitatio::Recitatio& r,
    double silentium = 10.0);

// Mean sounding length of the long syllables over that of the short ones.
double ratio(const std::vector<Syllaba>& s, const exercitatio::Recitatio& r);

} // namespace auscultatio
