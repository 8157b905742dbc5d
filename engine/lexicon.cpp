// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lexicon.h"

#include <algorithm>
#include <bit>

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

// FNV-1a over a form's bytes.
std::uint32_t hash(std::string_view f)
{
    std::uint32_t h = 2166136261u;
    for (const char c : f) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}
} // namespace

Lexicon::Lexicon(std::string textus) : textus_(std::move(textus))
{
    const std::string_view t = textus_;
    const auto lineae = static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n')) + 1;
    tabula_.assign(std::bit_ceil(2 * lineae), 0);
    const std::size_t mensura = tabula_.size() - 1;
    for (std::size_t a = 0; a < t.size() && a <= initiummaximum;) {
        std::size_t b = t.find('\n', a);
        if (b == std::string_view::npos)
            b = t.size();
        const std::size_t tab = t.find('\t', a);
        // form TAB codes, the codes one per letter of the form; a form listed
        // twice keeps its first line
        if (tab < b && tab > a && tab - a <= longitudomaxima && b - tab - 1 == tab - a) {
            const std::string_view forma = t.substr(a, tab - a);
            std::size_t k = hash(forma) & mensura;
            while (tabula_[k] != 0 && verbum(tabula_[k]) != forma)
                k = (k + 1) & mensura;
            if (tabula_[k] == 0) {
                tabula_[k] = static_cast<std::uint32_t>(a << 8 | (tab - a));
                ++numerus_;
            }
        }
        a = b + 1;
    }
}

std::string_view Lexicon::verbum(std::uint32_t locus) const
{
    return std::string_view(textus_).substr(locus >> 8, locus & 0xff);
}

std::string_view Lexicon::quantitates(std::string_view forma) const
{
    if (tabula_.empty() || forma.empty() || forma.size() > longitudomaxima)
        return {};
    const std::size_t mensura = tabula_.size() - 1;
    for (std::size_t k = hash(forma) & mensura; tabula_[k] != 0; k = (k + 1) & mensura) {
        // the length first: it is in the slot, the letters are in the text
        const std::uint32_t l = tabula_[k];
        if ((l & 0xff) == forma.size() && verbum(l) == forma)
            return std::string_view(textus_).substr((l >> 8) + forma.size() + 1, forma.size()); // the codes follow
    }
    return {};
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
