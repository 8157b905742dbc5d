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

// The plain letter of a letter that Latin writes without its mark: a vowel
// under a macron or a breve (Latin Extended-A and -B), a letter with a
// diaeresis, an acute, a grave or a circumflex (poëta, aër), and the dotted
// capital and dotless small i of Turkish keyboards. Nothing for any other.
char litteraplana(char32_t cp)
{
    switch (cp) {
    case 0x00C0: case 0x00C1: case 0x00C2: case 0x00C4: return 'A';
    case 0x00E0: case 0x00E1: case 0x00E2: case 0x00E4: return 'a';
    case 0x00C8: case 0x00C9: case 0x00CA: case 0x00CB: return 'E';
    case 0x00E8: case 0x00E9: case 0x00EA: case 0x00EB: return 'e';
    case 0x00CC: case 0x00CD: case 0x00CE: case 0x00CF: return 'I';
    case 0x00EC: case 0x00ED: case 0x00EE: case 0x00EF: return 'i';
    case 0x00D2: case 0x00D3: case 0x00D4: case 0x00D6: return 'O';
    case 0x00F2: case 0x00F3: case 0x00F4: case 0x00F6: return 'o';
    case 0x00D9: case 0x00DA: case 0x00DB: case 0x00DC: return 'U';
    case 0x00F9: case 0x00FA: case 0x00FB: case 0x00FC: return 'u';
    case 0x00DD: return 'Y';
    case 0x00FD: case 0x00FF: return 'y';
    case 0x0100: case 0x0102: return 'A';
    case 0x0101: case 0x0103: return 'a';
    case 0x0112: case 0x0114: return 'E';
    case 0x0113: case 0x0115: return 'e';
    case 0x012A: case 0x012C: case 0x0130: return 'I';
    case 0x012B: case 0x012D: case 0x0131: return 'i';
    case 0x014C: case 0x014E: return 'O';
    case 0x014D: case 0x014F: return 'o';
    case 0x016A: case 0x016C: return 'U';
    case 0x016B: case 0x016D: return 'u';
    case 0x0176: case 0x0178: case 0x0232: case 0x1EF2: return 'Y';
    case 0x0177: case 0x0233: case 0x1EF3: return 'y';
    default: return '\0';
    }
}

// A byte of single-byte text as a character. Windows' variant of Latin-1
// fills 0x80 .. 0x9F with signs of its own: the ligatures and Y with a
// diaeresis are kept as letters, the rest (curly quotes, dashes, the euro)
// become a character that is dropped like its UTF-8 form.
char32_t exlatina(unsigned char b)
{
    switch (b) {
    case 0x8C: return 0x0152;
    case 0x9C: return 0x0153;
    case 0x9F: return 0x0178;
    default: return b >= 0x80 && b < 0xA0 ? 0xFFFD : b;
    }
}

void scribe(std::string& out, char32_t cp)
{
    if (cp == 0x00C6 || cp == 0x01E2) { out += "Ae"; return; }
    if (cp == 0x00E6 || cp == 0x01E3) { out += "ae"; return; }
    if (cp == 0x0152) { out += "Oe"; return; }
    if (cp == 0x0153) { out += "oe"; return; }
    if (char v = litteraplana(cp)) {
        out.push_back(v);
        return;
    }
    if (cp < 0x100)
        out.push_back(static_cast<char>(cp));
    // everything else, combining accents included, has no place in the verse
}

} // namespace

namespace {
// The length of the text's leading run of ASCII, which both directions copy as it stands.
std::size_t ascii(std::string_view s)
{
    std::size_t k = 0;
    while (k < s.size() && static_cast<unsigned char>(s[k]) < 0x80)
        ++k;
    return k;
}
} // namespace

std::string ex_utf8(std::string_view utf8)
{
    // a verse typed without a long mark or an accent is most of what comes in
    if (ascii(utf8) == utf8.size())
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    if (const auto cps = decode(utf8)) {
        for (char32_t cp : *cps)
            scribe(out, cp);
    } else {
        for (char b : utf8)
            scribe(out, exlatina(static_cast<unsigned char>(b)));
    }
    return out;
}

void in_utf8(std::string_view latin1, std::string& out)
{
    std::size_t k = ascii(latin1);
    out.append(latin1.substr(0, k));
    for (; k < latin1.size(); ++k) {
        const auto c = static_cast<unsigned char>(latin1[k]);
        if (c < 0x80) {
            out.push_back(latin1[k]);
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
}

std::string in_utf8(std::string_view latin1)
{
    std::string out;
    out.reserve(latin1.size() + latin1.size() / 8);
    in_utf8(latin1, out);
    return out;
}

} // namespace scansio
