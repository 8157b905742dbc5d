// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Five short lists of words whose letters the rules and the lexicon read
// wrongly (resources/lexicon/doctissima): a diphthong that is two syllables,
// an i or u that is a consonant, two vowels that make one syllable, a vowel
// long or short by nature. They belong to the lexicon and are loaded with it.
//
// Each line of a list is "form TAB letters [TAB flag]", "#" starts a comment.
// The form is written as the lexicon writes its forms (lower case, j as i, v
// as u); a form ending in "*" is a stem, which every longer form that begins
// with it shares. The letters are 0-based places in the form: one, or two
// joined by a comma (a synizesis). The flag "optional" marks a correction
// that a second reading may undo, "alternative" one that only a second
// reading makes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scansio {

enum class Index : std::uint8_t {
    diaeresis, // a diphthong of the rules that is two syllables; its first letter
    consonans, // an i read as j or a u read as v
    synizesis, // two vowels of one syllable, the first long, the second silent
    longa,     // a vowel long by nature
    brevis,    // a vowel short by nature
};
inline constexpr std::size_t numerusindicum = 5;
// The file name of each list, in the order of Index.
inline constexpr std::array<std::string_view, numerusindicum> nominaindicum = {
    "diaeresis", "consonans", "synizesis", "longa", "brevis"};

// How a correction of a list is made.
enum class Modus : std::uint8_t {
    semper,      // always
    optionalis,  // "optional": made, and a second reading may undo it
    alternativa, // "alternative": made only by a second reading
};

// One entry of a list.
struct Lemma {
    std::string forma;                  // without the "*" of a stem
    bool stirps = false;                // a stem: every form that begins with it
    std::array<std::uint8_t, 2> loci{}; // the letters: the first, and a synizesis' second
    Modus modus = Modus::semper;
};

class Indices {
public:
    // Five empty lists.
    Indices() = default;
    // The lists from their texts, in the order of Index. A line whose letters
    // are not places inside its form, or that lacks them, is passed over.
    explicit Indices(const std::array<std::string_view, numerusindicum>& textus);

    // The entries of a list for a word's form (folded as the lexicon's):
    // those of the form itself; else, for a form in que, ne or ue longer than
    // the enclitic and one letter, those of the form without it; else the
    // entry of the longest stem the form begins with. Empty when none.
    std::span<const Lemma> quaere(Index index, std::string_view forma) const;

    // How many entries the five lists hold.
    std::size_t numerus() const;
    // The bytes they hold.
    std::size_t magnitudo() const;

private:
    struct Index_ {
        std::vector<Lemma> formae;   // whole forms, sorted
        std::vector<Lemma> stirpes;  // stems, longest first
        // for each first letter a to z, the second letters an entry may
        // match by (bit 26: a form of one letter): most words need no search
        std::array<std::uint32_t, 26> litterae{};
    };
    std::array<Index_, numerusindicum> indices_;
};

// The lists the program carries, read into a new object (the benchmarks time it).
Indices legeindices();

// The same, made the first time they are asked for and kept for the run.
const Indices& indices();

} // namespace scansio
