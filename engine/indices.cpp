// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "indices.h"

#include <algorithm>
#include <charconv>

// The five lists as the build embeds them from resources/lexicon/doctissima.
namespace scansio::lexici {
// Declares, for each list, the embedded bytes and their length, which the build defines elsewhere.
#define SCANSIO_INDEX(nomen)                                                                                          \
    extern const unsigned char nomen[];                                                                               \
    extern const std::size_t nomen##_size;
SCANSIO_INDEX(diaeresis)
SCANSIO_INDEX(consonans)
SCANSIO_INDEX(synizesis)
SCANSIO_INDEX(longa)
SCANSIO_INDEX(brevis)
#undef SCANSIO_INDEX
} // namespace scansio::lexici

namespace scansio {

namespace {

// Trims spaces and carriage returns at both ends, so "  ab \r" gives "ab". A text of only those
// characters gives an empty view.
std::string_view purga(std::string_view s)
{
    const auto a = s.find_first_not_of(" \r");
    if (a == std::string_view::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \r") - a + 1);
}

// The next field of a line split at tabs; empty when there is none.
std::string_view campus(std::string_view& linea)
{
    const auto t = linea.find('\t');
    const std::string_view c = linea.substr(0, t);
    linea = t == std::string_view::npos ? std::string_view{} : linea.substr(t + 1);
    return purga(c);
}

// Accepts only a whole decimal number from 0 to 255. An empty text, trailing characters or a
// larger value fail and leave l unchanged.
bool littera(std::string_view s, std::uint8_t& l)
{
    unsigned n = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc{} || p != s.data() + s.size() || s.empty() || n > 0xff)
        return false;
    l = static_cast<std::uint8_t>(n);
    return true;
}

// One line of a list as its entry; false for a line that is no entry.
bool legelemma(std::string_view linea, Index index, Lemma& l)
{
    // Everything from "#" on is ignored. The fields are form, positions and an optional mode; a
    // fourth field rejects the line.
    linea = linea.substr(0, linea.find('#'));
    std::string_view forma = campus(linea);
    const std::string_view loci = campus(linea);
    const std::string_view modus = campus(linea);
    if (forma.empty() || loci.empty() || !purga(linea).empty())
        return false;
    // A trailing "*" marks a stem, which is matched as a prefix rather than as a whole form.
    l.stirps = forma.back() == '*';
    if (l.stirps)
        forma.remove_suffix(1);
    if (forma.empty() || !std::all_of(forma.begin(), forma.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return false;
    l.forma.assign(forma);
    const auto comma = loci.find(',');
    // A synizesis entry names two positions separated by a comma; every other list names exactly
    // one. For example, "deinde\t1,2" names the e and the i: the second must follow the first, and
    // both must lie inside the form.
    const bool duo = index == Index::synizesis;
    if ((comma != std::string_view::npos) != duo)
        return false;
    if (!littera(purga(loci.substr(0, comma)), l.loci[0]) || l.loci[0] >= forma.size())
        return false;
    if (duo && (!littera(purga(loci.substr(comma + 1)), l.loci[1]) || l.loci[1] >= forma.size()
            || l.loci[1] <= l.loci[0]))
        return false;
    // a diaeresis names the first of two letters
    if (index == Index::diaeresis && l.loci[0] + 1u >= forma.size() && !l.stirps)
        return false;
    // An empty mode means the reading always applies; any word other than the two listed rejects
    // the line.
    if (modus.empty())
        l.modus = Modus::semper;
    else if (modus == "optional")
        l.modus = Modus::optionalis;
    else if (modus == "alternative")
        l.modus = Modus::alternativa;
    else
        return false;
    return true;
}

std::string_view textus(const unsigned char* p, std::size_t n) { return {reinterpret_cast<const char*>(p), n}; }

} // namespace

// Each embedded list is split at newlines, and its valid lines are kept with whole forms apart
// from stems. Forms are sorted by spelling for equal_range in quaere. Stems are sorted longest
// first, so the first stem that prefixes a word is its longest. Stable sorts keep file order among
// equals.
Indices::Indices(const std::array<std::string_view, numerusindicum>& textus)
{
    for (std::size_t k = 0; k < numerusindicum; ++k) {
        Index_& x = indices_[k];
        std::string_view t = textus[k];
        while (!t.empty()) {
            const auto n = t.find('\n');
            Lemma l;
            if (legelemma(t.substr(0, n), static_cast<Index>(k), l))
                (l.stirps ? x.stirpes : x.formae).push_back(std::move(l));
            t = n == std::string_view::npos ? std::string_view{} : t.substr(n + 1);
        }
        std::stable_sort(x.formae.begin(), x.formae.end(),
            [](const Lemma& a, const Lemma& b) { return a.forma < b.forma; });
        std::stable_sort(x.stirpes.begin(), x.stirpes.end(),
            [](const Lemma& a, const Lemma& b) { return a.forma.size() > b.forma.size(); });
        // a form matches by its first two letters (its base has them too); a
        // stem of one letter by its first only
        for (const auto* v : {&x.formae, &x.stirpes}) {
            for (const Lemma& l : *v) {
                // For each first letter, litterae holds one bit per possible second letter, plus
                // bit 26 for a one-letter form. A one-letter stem sets bits 0 to 26, so every word
                // starting with that letter passes.
                std::uint32_t& m = x.litterae[static_cast<std::size_t>(l.forma[0] - 'a')];
                if (l.forma.size() >= 2)
                    m |= 1u << (l.forma[1] - 'a');
                else
                    m |= v == &x.stirpes ? 0x7ffffffu : 1u << 26;
            }
        }
    }
}

// The bit filter runs only when the word is one letter or starts with two letters from a to z. For
// example, "arma" goes on only if some entry starts with "ar" or a one-letter stem "a" exists.
// After the filter, whole forms are tried, then the form without an enclitic, then stems.
std::span<const Lemma> Indices::quaere(Index index, std::string_view forma) const
{
    const Index_& x = indices_[static_cast<std::size_t>(index)];
    const auto littera = [](char c) { return c >= 'a' && c <= 'z'; };
    if (!forma.empty() && littera(forma[0]) && (forma.size() == 1 || littera(forma[1]))) {
        const std::uint32_t secunda = forma.size() == 1 ? 1u << 26 : 1u << (forma[1] - 'a');
        if ((x.litterae[static_cast<std::size_t>(forma[0] - 'a')] & secunda) == 0)
            return {};
    }
    const auto formae = [&](std::string_view f) -> std::span<const Lemma> {
        struct Ordo {
            bool operator()(const Lemma& l, std::string_view s) const { return l.forma < s; }
            bool operator()(std::string_view s, const Lemma& l) const { return s < l.forma; }
        };
        const auto [a, b] = std::equal_range(x.formae.begin(), x.formae.end(), f, Ordo{});
        // a pointer and a count: the browser's libc++ has no span from two iterators
        return {x.formae.data() + (a - x.formae.begin()), static_cast<std::size_t>(b - a)};
    };
    if (const auto s = formae(forma); !s.empty())
        return s;
    // a form with an enclitic: the entries of the form without it
    for (const std::string_view enclitica : {"que", "ne", "ue"}) {
        // The length check leaves at least two letters before the enclitic, so "armaque" tries
        // "arma". Only the first enclitic the word ends with is tried, and a miss goes on to the
        // stems.
        if (forma.size() > enclitica.size() + 1 && forma.ends_with(enclitica)) {
            if (const auto s = formae(forma.substr(0, forma.size() - enclitica.size())); !s.empty())
                return s;
            break;
        }
    }
    // Stems are tested against the whole word, enclitic included, and only the first match is
    // returned.
    for (const Lemma& l : x.stirpes)
        if (forma.starts_with(l.forma))
            return {&l, 1};
    return {};
}

std::size_t Indices::numerus() const
{
    std::size_t n = 0;
    for (const Index_& x : indices_)
        n += x.formae.size() + x.stirpes.size();
    return n;
}

std::size_t Indices::magnitudo() const
{
    // Gives an estimate: the object itself, the vectors' reserved entries, and, for spellings with
    // capacity over 15, that capacity plus one counted as separate storage.
    std::size_t n = sizeof(*this);
    for (const Index_& x : indices_) {
        n += (x.formae.capacity() + x.stirpes.capacity()) * sizeof(Lemma);
        for (const auto* v : {&x.formae, &x.stirpes})
            for (const Lemma& l : *v)
                n += l.forma.capacity() > 15 ? l.forma.capacity() + 1 : 0; // beyond the string's own buffer
    }
    return n;
}

Indices legeindices()
{
    return Indices({textus(lexici::diaeresis, lexici::diaeresis_size), textus(lexici::consonans, lexici::consonans_size),
        textus(lexici::synizesis, lexici::synizesis_size), textus(lexici::longa, lexici::longa_size),
        textus(lexici::brevis, lexici::brevis_size)});
}

const Indices& indices()
{
    // Built once, on the first call, from the embedded lists. Later calls share the same object,
    // and C++ runs that initialisation once even with concurrent callers.
    static const Indices i = legeindices();
    return i;
}

} // namespace scansio
