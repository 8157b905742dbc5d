// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Tympanum: the verse as a drum, without speech: a beat per short, two per
// long, the ictus struck harder and deeper. The drum is synthesized (a
// falling tone and a burst of noise, dying away), nothing is recorded.
#pragma once

#include <vector>

#include "vox/frustum.h"

namespace vox {

// The beats of the plan (exercitatio::tympanum), a syllable at a time, in
// order; false when `accipe` stopped it.
bool tympanum(const exercitatio::Recitatio& r, const Accipe& accipe);
// The whole verse at once.
std::vector<std::int16_t> tympanum(const exercitatio::Recitatio& r);

} // namespace vox
