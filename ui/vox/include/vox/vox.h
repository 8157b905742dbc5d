// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The Latin voice: a verse spoken from its plan, syllable by syllable.
//
// Each syllable is spoken by libespeak-ng's Latin voice ("la") on its own, so
// that its length is ours and not the synthesizer's: left to itself the voice
// makes a long syllable hardly longer than a short one and reads an elided
// vowel aloud. The syllable's sound is placed at its planned start; its vowel
// is drawn out (by libsonic, keeping the pitch) until the sound fills its
// planned length but for a short breath before the next, or the whole
// syllable is hurried when even a short one is too long for the tempo. The
// ictus is spoken higher and louder.
//
// Nothing here plays a sound or needs a sound server: it only makes samples.
#pragma once

#include <string>
#include <vector>

#include "vox/frustum.h"

namespace vox {

class Vox {
public:
    Vox() = default;
    Vox(const Vox&) = delete;
    Vox& operator=(const Vox&) = delete;

    // Loads the Latin voice; the first call in a process takes some tens of
    // ms, later ones nothing. False, with the reason in error(), when the
    // voice's data cannot be had.
    bool para();
    const std::string& error() const { return error_; }

    // Speaks the plan: each syllable is made and handed to `accipe` at once,
    // in order. False when the voice cannot be had or `accipe` stopped it.
    // Any number of Vox may speak from any threads; they take turns with the
    // synthesizer a syllable at a time.
    bool recita(const exercitatio::Recitatio& r, const Accipe& accipe);
    // The whole verse at once; empty when the voice cannot be had.
    std::vector<std::int16_t> recita(const exercitatio::Recitatio& r);

private:
    std::string error_;
};

} // namespace vox
