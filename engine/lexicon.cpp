// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon.h"

#include <algorithm>

#ifndef SCANDOR_LEXICON_EXTERNUM
#define ZLIB_CONST
#include <zlib.h>

// The lexicon as the build embeds it from resources/lexicon, gzip-compressed.
namespace scansio::lexici {
extern const unsigned char quantitates[];
extern const std::size_t quantitates_size;
} // namespace scansio::lexici
#endif

namespace scansio {

namespace {
constexpr std::size_t longitudomaxima = 0xff;    // the longest form the index can hold
constexpr std::size_t initiummaximum = 0xffffff; // the last line start it can hold
} // namespace

Lexicon::Lexicon(std::string textus) : textus_(std::move(textus))
{
    const std::string_view t = textus_;
    loci_.reserve(static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n')) + 1);
    for (std::size_t a = 0; a < t.size() && a <= initiummaximum;) {
        std::size_t b = t.find('\n', a);
        if (b == std::string_view::npos)
            b = t.size();
        const std::size_t tab = t.find('\t', a);
        // form TAB codes, the codes one per letter of the form
        if (tab < b && tab > a && tab - a <= longitudomaxima && b - tab - 1 == tab - a)
            loci_.push_back(static_cast<std::uint32_t>(a << 8 | (tab - a)));
        a = b + 1;
    }
    const auto ordo = [this](std::uint32_t x, std::uint32_t y) { return verbum(x) < verbum(y); };
    if (!std::is_sorted(loci_.begin(), loci_.end(), ordo))
        std::stable_sort(loci_.begin(), loci_.end(), ordo);
    loci_.shrink_to_fit();
}

std::string_view Lexicon::verbum(std::uint32_t locus) const
{
    return std::string_view(textus_).substr(locus >> 8, locus & 0xff);
}

std::string_view Lexicon::quantitates(std::string_view forma) const
{
    const auto l = std::lower_bound(loci_.begin(), loci_.end(), forma,
        [this](std::uint32_t locus, std::string_view f) { return this->verbum(locus) < f; });
    if (l == loci_.end() || this->verbum(*l) != forma)
        return {};
    // the codes follow the form and its tab, as long as the form
    return std::string_view(textus_).substr((*l >> 8) + forma.size() + 1, forma.size());
}

#ifdef SCANDOR_LEXICON_EXTERNUM
namespace {
std::string externus; // the text the face handed over, until it is indexed
bool factum = false;
} // namespace

bool ponelexicon(std::string textus)
{
    if (factum)
        return false;
    externus = std::move(textus);
    return true;
}

Lexicon legelexicon()
{
    factum = true;
    return Lexicon(std::move(externus));
}
#else
Lexicon legelexicon()
{
    const unsigned char* const p = lexici::quantitates;
    const std::size_t n = lexici::quantitates_size;
    if (n < 18)
        return {};
    // the last four bytes of a gzip stream: the size of what it holds (little-endian)
    const std::size_t magnitudo = std::size_t{p[n - 4]} | std::size_t{p[n - 3]} << 8 | std::size_t{p[n - 2]} << 16
        | std::size_t{p[n - 1]} << 24;
    std::string textus(magnitudo, '\0');
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) // 16: a gzip header, not zlib's own
        return {};
    z.next_in = p;
    z.avail_in = static_cast<uInt>(n);
    z.next_out = reinterpret_cast<Bytef*>(textus.data());
    z.avail_out = static_cast<uInt>(magnitudo);
    const int r = inflate(&z, Z_FINISH);
    const bool integer = r == Z_STREAM_END && z.total_out == magnitudo;
    inflateEnd(&z);
    if (!integer)
        return {};
    return Lexicon(std::move(textus));
}
#endif

const Lexicon& lexicon()
{
    static const Lexicon l = legelexicon();
    return l;
}

} // namespace scansio
