// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Gradus: how hard a verse is, from the rules its scansion needs.
//
// Every rule a student must know has a level, I to VI, in one table
// (`regulae` below), and a verse's level is the highest its scansion needs.
// The engine's reasons ("Cur ?") name the rules behind every mark; of these
//   - the rules that make the syllables, the elisions, the caesura and the
//     close (a diphthong, an elision, a figure read from the lexicon, the
//     hephthemimeral caesura, a spondaic fifth foot) are always needed;
//   - a rule of length is needed only where the metre cannot stand in for
//     it: a student who knows the rules of a level marks what they decide,
//     leaves every other syllable open and lets the one pattern that fits
//     give the rest, as the engine does. The verse's level is the lowest
//     from which such a student finds the engine's scansion;
//   - two consonants that do not make position deceive a student who does
//     not yet know why (a mute and a liquid, qu, an h): where the syllable
//     before them is short, he marks it long until he learns that rule.
// So a level-I verse asks for nothing but lengths by position inside a word,
// diphthongs, the endings the rules know and the metre, and the
// penthemimeral caesura; a level-II verse also for position across a word
// end where the metre does not give it; and so on.
//
// A pentameter is judged by the same table. Its own features are its metre:
// the long at the middle and the fixed second half are filled in from the
// metre as a hexameter's open syllables are (level I), and its diaeresis is
// its usual caesura as the penthemimeral is the hexameter's (level I); a
// pentameter whose word runs on past the middle has no diaeresis, which is
// unusual (level V, as a hexameter without a caesura).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "causae.h"
#include "explicatio.h"
#include "metrum.h"

namespace exercitatio {

enum class Regula : std::uint8_t {
    // I
    positio, // long by position inside a word
    diphthongus, // long by nature: a diphthong
    finis, // long by nature: a final o, as, es, os
    metrum, // what the metre decides: the open syllables, the free last one
    pentameter, // the pentameter's long at the middle and its fixed second half
    pedes, // the foot bars
    penthemimeres, // the caesura after the first syllable of the third foot
    diaeresis, // the pentameter's word end between its halves
    // II
    positiotrans, // long by position across a word end
    // III
    elisio, // a final vowel or diphthong before a vowel or h
    ecthlipsis, // a final m with its vowel
    prodelisio, // the e of es and est
    // IV
    mutacumliquida, // a mute and a liquid, which need not make position
    h, // h: no consonant, it neither makes position nor stops an elision
    qu, // the u of qu and gu, a consonant
    duplex, // x, z and consonantal i: a double consonant
    antevocalem, // a vowel before a vowel is short
    // V
    hephthemimeres, // the caesura after the first syllable of the fourth foot
    sinecaesura, // a verse without its caesura
    spondiacus, // a spondaic fifth foot
    hypermetrus, // a last syllable outside the metre
    // VI
    lexicon, // a length only the lexicon knows (Greek names, lengths against the rules)
    synizesis, // two vowels read as one syllable
    lectio, // letters the lexicon reads otherwise: hiatus, diaeresis in a word, consonantal i and u

    numerus
};

inline constexpr int numerusregularum = static_cast<int>(Regula::numerus);
inline constexpr int gradusmaximus = 6;

// The three counts of the judging, as bits: a rule is right when the counts it
// belongs to are.
enum Numerus : std::uint8_t { prosodia = 1, pedes = 2, caesura = 4 };

struct DescriptioRegulae {
    Regula regula;
    int gradus; // I to VI
    // How the student is told of it (Progressus, the drill): Latin.
    std::string_view nomen;
    // The engine's reasons that call for it ("Cur ?"); a syllable, an elision,
    // the caesura or a figure with one of them needs the rule.
    std::array<scansio::Causa, 6> causae;
    // The codes under which the history files a mistake on it, beyond its
    // reasons' own: "linea" for a foot bar, "caesura" for a caesura where the
    // engine has none, "nota" for a quantity mark where the engine has no
    // syllable (the history writes it "linea" under "quantitas").
    std::array<std::string_view, 2> codices;
    std::uint8_t numeri; // the counts it is judged on (Numerus)
};

namespace detail {
using C = scansio::Causa;
} // namespace detail

// The rules and their levels: the one table the levels come from.
inline constexpr std::array<DescriptioRegulae, numerusregularum> regulae = {{
    {Regula::positio, 1, "positio intra verbum", {detail::C::positio}, {}, prosodia},
    {Regula::diphthongus, 1, "diphthongus", {detail::C::diphthongus}, {"nota"}, prosodia},
    {Regula::finis, 1, "syllaba finalis natura longa (o, as, es, os)", {detail::C::naturas, detail::C::naturao}, {},
        prosodia},
    {Regula::metrum, 1, "ex metro", {detail::C::metrum, detail::C::anceps}, {}, prosodia},
    {Regula::pentameter, 1, "pentameter : syllaba media, pars posterior", {detail::C::media, detail::C::posterior}, {},
        prosodia},
    {Regula::pedes, 1, "lineae pedum", {}, {"linea"}, pedes},
    {Regula::penthemimeres, 1, "caesura penthemimeres", {detail::C::penthemimeres}, {}, caesura},
    {Regula::diaeresis, 1, "diaeresis pentametri", {detail::C::diaeresis}, {}, caesura},
    {Regula::positiotrans, 2, "positio trans finem verbi", {detail::C::positiotrans}, {}, prosodia},
    {Regula::elisio, 3, "elisio", {detail::C::elisio, detail::C::elisiodiphthongus}, {}, prosodia | pedes},
    {Regula::ecthlipsis, 3, "ecthlipsis", {detail::C::ecthlipsis}, {}, prosodia | pedes},
    {Regula::prodelisio, 3, "prodelisio", {detail::C::prodelisio}, {}, prosodia | pedes},
    {Regula::mutacumliquida, 4, "muta cum liquida", {}, {"metrum"}, prosodia},
    {Regula::h, 4, "h", {detail::C::anteh}, {}, prosodia | pedes},
    {Regula::qu, 4, "qu et gu", {}, {"nota"}, prosodia},
    {Regula::duplex, 4, "consonans duplex (x, z, j)", {detail::C::positioduplex, detail::C::positiovocales}, {},
        prosodia},
    {Regula::antevocalem, 4, "vocalis ante vocalem", {detail::C::antevocalem}, {}, prosodia},
    {Regula::hephthemimeres, 5, "caesura hephthemimeres", {detail::C::hephthemimeres}, {}, caesura},
    {Regula::sinecaesura, 5, "versus sine caesura", {}, {"caesura"}, caesura},
    {Regula::spondiacus, 5, "versus spondiacus", {detail::C::spondiacus}, {"metrum"}, prosodia | pedes},
    {Regula::hypermetrus, 5, "syllaba hypermetra", {detail::C::hypermetrus}, {"nota"}, prosodia | pedes},
    {Regula::lexicon, 6, "longitudo ex lexico",
        {detail::C::lexicon, detail::C::longalexico, detail::C::brevislexico, detail::C::reposita}, {}, prosodia},
    {Regula::synizesis, 6, "synizesis", {detail::C::synizesis}, {"nota"}, prosodia | pedes},
    {Regula::lectio, 6, "syllabae ex lexico (hiatus, diaeresis, i et u consonantes)",
        {detail::C::diaeresisverbi, detail::C::hiatuslexico, detail::C::diphthonguslexico, detail::C::vocalislexico,
            detail::C::consonans, detail::C::consonansinter},
        {"nota"}, prosodia | pedes},
}};

namespace detail {
constexpr bool ordinata()
{
    for (std::size_t k = 0; k < regulae.size(); ++k)
        if (static_cast<std::size_t>(regulae[k].regula) != k || regulae[k].gradus < 1 || regulae[k].gradus > 6)
            return false;
    return true;
}
static_assert(ordinata(), "the table lists every rule once, in the order of Regula, each with a level I to VI");
} // namespace detail

constexpr const DescriptioRegulae& descriptio(Regula r) { return regulae[static_cast<std::size_t>(r)]; }
constexpr int gradus(Regula r) { return descriptio(r).gradus; }

// A set of rules, one bit each.
using Regulae = std::uint32_t;
static_assert(numerusregularum <= 32);
constexpr Regulae signum(Regula r) { return Regulae {1} << static_cast<unsigned>(r); }
constexpr bool habet(Regulae s, Regula r) { return (s & signum(r)) != 0; }

// What a verse needs: its level (0 for a verse the engine refuses) and the rules.
struct Requisita {
    std::uint8_t gradus = 0;
    Regulae regulae = 0;
    friend bool operator==(const Requisita&, const Requisita&) = default;
};

// The rule an engine's reason calls for; nothing (numerus) for Causa::nulla.
Regula regula(scansio::Causa c);

// The rules a mistake filed under a history code counts against: those the
// code names that the verse needs, or, when the verse is unknown (0) or
// needs none of them, the first the code names. A quantity mark where the
// engine has no syllable is filed as "linea" under "quantitas": pass "nota".
Regulae regulaeerrati(std::string_view codex, Regulae versus);

// The rules and the level of an accepted verse, from its explanation.
Requisita requisita(const scansio::Explicatio& x);
// The same for a normalised verse in its metre, as scanned by the rules or lexicon first.
Requisita requisita(std::string_view versus, scansio::Metrum metrum, bool doctior);

// The level of a set of rules: the highest of theirs (0 for none).
int gradus(Regulae r);

} // namespace exercitatio
