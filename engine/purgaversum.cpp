// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "purgaversum.h"

#include <array>

namespace scansio {

namespace {

constexpr std::string_view maiusculae = "ABCDEFGHIJKLMNOPQRSTUVXYZ";
constexpr std::string_view minusculae = "abcdefghijklmnopqrstuvxyz";
constexpr std::string_view interpunctio = "!\"(),.:;?[]";

// For every byte: what it becomes, or 0 where it is dropped.
constexpr std::array<char, 256> facitabulam()
{
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<char>(c);
    // W is no letter of the Latin alphabet: it keeps its case
    for (std::size_t k = 0; k < maiusculae.size(); ++k)
        t[static_cast<unsigned char>(maiusculae[k])] = minusculae[k];
    for (char c : interpunctio)
        t[static_cast<unsigned char>(c)] = '\0';
    return t;
}
constexpr std::array<char, 256> tabula = facitabulam();

} // namespace

void purgaversum(std::string_view textus, std::string& versus)
{
    textus = textus.substr(0, longitudomaxima);
    versus.resize(textus.size());
    char* scribe = versus.data();
    const char* initium = scribe;
    for (char x : textus) {
        const char c = tabula[static_cast<unsigned char>(x)];
        if (c == '\0' && x != '\0')
            continue; // punctuation
        // Only the plain space counts: no-break spaces and the like stay as they are.
        if (c == ' ' && scribe != initium && scribe[-1] == ' ')
            continue;
        *scribe++ = c;
    }
    versus.resize(static_cast<std::size_t>(scribe - initium));
    if (!versus.empty() && versus.front() == ' ')
        versus.erase(0, 1);
    if (!versus.empty() && versus.back() == ' ')
        versus.pop_back();
}

std::string purgaversum(std::string_view textus)
{
    std::string versus;
    purgaversum(textus, versus);
    return versus;
}

} // namespace scansio
