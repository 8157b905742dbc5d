// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// How a syllable is put to the Latin voice.
#pragma once

#include <string>
#include <string_view>

namespace vox {

// The syllable's letters as text for the voice (UTF-8), its vowel's length
// written where the syllable tells it: an open long syllable has a long
// vowel (a macron), a short syllable a short one (a breve). Besides, a
// syllable of the letters i v x l c d m alone always has its vowel marked:
// unmarked, the voice would read "li", "di" or "mix" as a Roman numeral.
// A diphthong, and a vowel that stands alone, are left as they are.
std::string scriptura(std::string_view litterae, char quantitas);

// The voice's phonemes for a syllable (espeak_TextToPhonemes) as phoneme
// input for it ("[[...]]"): without the pauses at the end, and without the
// schwa the voice puts between a consonant and r ("pri" is p@-*'i:).
std::string phonemata(std::string_view voxphonemata);

} // namespace vox
