// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "transcriptio.h"

#include <optional>
#include <vector>

namespace scansio {

namespace {

// Decodes UTF-8 into code points; nothing when the text is not valid UTF-8.
std::optional<std::vector<char32_t>> decode(std::string_view s)
{
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t cp;
        if (b < 0x80) { extra = 0; cp = b; }
        else if ((b & 0xE0) == 0xC0) { extra = 1; cp = b & 0x1Fu; }
        else if ((b & 0xF0) == 0xE0) { extra = 2; cp = b & 0x0Fu; }
        else if ((b & 0xF8) == 0xF0) { extra = 3; cp = b & 0x07u; }
        else return std::nullopt;
        if (i + static_cast<std::size_t>(extra) >= s.size())
            return std::nullopt; // cut short
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// The vowel under a macron or a breve in Latin Extended-A and -B.
char vocalissine(char32_t cp)
{
    switch (cp) {
    case 0x0100: case 0x0102: return 'A';
    case 0x0101: case 0x0103: return 'a';
    case 0x0112: case 0x0114: return 'E';
    case 0x0113: case 0x0115: return 'e';
    case 0x012A: case 0x012C: return 'I';
    case 0x012B: case 0x012D: return 'i';
    case 0x014C: case 0x014E: return 'O';
    case 0x014D: case 0x014F: return 'o';
    case 0x016A: case 0x016C: return 'U';
    case 0x016B: case 0x016D: return 'u';
    case 0x0232: return 'Y';
    case 0x0233: return 'y';
    case 0x01E2: return 'A'; // Ǣ
    case 0x01E3: return 'a'; // ǣ
    default: return '\0';
    }
}

} // namespace

std::string ex_utf8(std::string_view utf8)
{
    const auto cps = decode(utf8);
    if (!cps)
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (char32_t cp : *cps) {
        if (cp == 0x00C6 || cp == 0x01E2) { out += "Ae"; continue; }
        if (cp == 0x00E6 || cp == 0x01E3) { out += "ae"; continue; }
        if (cp == 0x0152) { out += "Oe"; continue; }
        if (cp == 0x0153) { out += "oe"; continue; }
        if (cp < 0x100) {
            out.push_back(static_cast<char>(cp));
            continue;
        }
        if (char v = vocalissine(cp))
            out.push_back(v);
        // everything else, combining accents included, has no place in the verse
    }
    return out;
}

std::string in_utf8(std::string_view latin1)
{
    std::string out;
    out.reserve(latin1.size() + latin1.size() / 8);
    for (char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace scansio
