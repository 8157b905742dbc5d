// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Why the engine decided what it did: one cause for every quantity mark, every
// elision and the caesura, each with the short code of the machine format.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace scansio {

enum class Causa : std::uint8_t {
    nulla, // no rule decided (stage 3 left the syllable open)

    // a syllable's quantity
    positioduplex,  // long by position: j, x or z follows
    positio,        // long by position: two consonants follow (not a mute and a liquid)
    positiotrans,   // long by position: a consonant, the word end, a consonant
    positiovocales, // long by position: two vowels follow, the first read as a consonant
    antevocalem,    // short: a vowel follows
    anteh,          // short: h and a vowel, or h and the word end, follow
    naturas,        // long by nature: a word ending in as, es, os
    naturao,        // long by nature: a word ending in o (not modo)
    diphthongus,    // long by nature: a diphthong
    metrum,         // no rule: the one fitting pattern, or the close of the verse, gave the mark
    anceps,         // the last syllable, left free
    lexicon,        // long or short by nature: the lexicon of natural lengths knows the vowel the rules left open
    media,          // no rule: the pentameter's syllable at the middle, always long, gave the mark
    posterior,      // no rule: the pentameter's fixed second half, two dactyls, gave the mark

    // an elision
    prodelisio,        // the e of est or es after a vowel or m
    elisiodiphthongus, // a final ae, oe, au, eu (ee, ou) before a vowel or h
    ecthlipsis,        // a vowel and its final m (or a lone m) before a vowel or h
    elisio,            // a final vowel before a vowel or h

    // the caesura
    penthemimeres,  // after the first syllable of the third foot
    hephthemimeres, // after the first syllable of the fourth foot
    diaeresis,      // the pentameter's: a word end between its two halves

    // "Machina doctior", a syllable's quantity
    synizesis,    // two vowels of a listed word make one long syllable
    longalexico,  // long by nature: the lexicon (or its lists) against a rule that shortens it
    brevislexico, // short by nature: the lexicon (or its lists) against a rule that lengthens it
    reposita,     // a second reading put back the rules' mark (or took the lexicon's away): the metre decides

    // "Machina doctior", letters read otherwise than by the rules
    diaeresisverbi,    // a listed diphthong of the rules is two syllables (a figure; the pentameter's diaeresis is a caesura)
    hiatuslexico,      // the lexicon gives a letter of a diphthong of the rules a length: two syllables
    diphthonguslexico, // eu of a Greek name (Tydeus, Eumenides) is one syllable
    vocalislexico,     // a u after g that the lexicon gives a length is a vowel (exiguus)
    consonans,         // a listed i or u is a consonant (conubio, suadent)
    consonansinter,    // an i between vowels is a consonant (Troia)
    hypermetrus,       // the last syllable stands outside the metre
    spondiacus,        // the fifth foot is a spondee

    numerus // the number of causes, nulla included
};

namespace detail {
inline constexpr std::array<std::string_view, static_cast<std::size_t>(Causa::numerus)> codices = {
    "",
    "positio-duplex", "positio", "positio-trans", "positio-vocales", "ante-vocalem", "ante-h",
    "natura-s", "natura-o", "diphthongus", "metrum", "anceps", "lexicon", "media", "posterior",
    "prodelisio", "elisio-diphthongus", "ecthlipsis", "elisio",
    "penthemimeres", "hephthemimeres", "diaeresis",
    "synizesis", "longa-lexico", "brevis-lexico", "reposita",
    "diaeresis", "hiatus-lexico", "diphthongus-lexico", "vocalis-lexico", "consonans", "consonans-inter",
    "hypermetrus", "spondiacus",
};
} // namespace detail

// The code of the machine format ("positio", "ecthlipsis", ...); empty for nulla.
constexpr std::string_view codex(Causa c)
{
    const auto i = static_cast<std::size_t>(c);
    return i < detail::codices.size() ? detail::codices[i] : std::string_view{};
}

// The mark a cause of stage 3 gives its syllable: long, short, or open when none applied.
constexpr char notacausae(Causa c)
{
    switch (c) {
    case Causa::antevocalem:
    case Causa::anteh: return 'U';
    case Causa::nulla: return '?';
    default: return '_';
    }
}

} // namespace scansio
