// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pronuntiatio.h"

#include <array>

namespace vox {

namespace {

constexpr std::string_view vocales = "aeiouy";
// a, e, i, o, u, y with a macron and with a breve, in UTF-8; Unicode has no
// y with a breve of one character, so a short y stays plain
constexpr std::array<std::string_view, 6> longae = {"\u0101", "\u0113", "\u012b", "\u014d", "\u016b", "\u0233"};
constexpr std::array<std::string_view, 6> breves = {"\u0103", "\u0115", "\u012d", "\u014f", "\u016d", "y"};

bool vocalis(char c) { return vocales.find(c) != std::string_view::npos; }

} // namespace

std::string scriptura(std::string_view l, char quantitas)
{
    std::size_t a = 0;
    while (a < l.size() && !vocalis(l[a]))
        ++a;
    // the u of qu and gu is a consonant when a vowel follows it
    if (a + 1 < l.size() && l[a] == 'u' && a > 0 && (l[a - 1] == 'q' || l[a - 1] == 'g') && vocalis(l[a + 1]))
        ++a;
    std::size_t b = a;
    while (b < l.size() && vocalis(l[b]))
        ++b;
    if (b != a + 1 || l.size() == 1)
        return std::string(l); // a diphthong, no vowel, or a vowel alone
    const bool aperta = b == l.size();
    const bool numeralis = l.find_first_not_of("ivxlcdm") == std::string_view::npos;
    const auto k = vocales.find(l[a]);
    std::string_view signum;
    if (quantitas == '_' && aperta)
        signum = longae[k];
    else if (quantitas == 'U' || numeralis)
        signum = breves[k];
    else
        return std::string(l); // long by position: the vowel's own length is not known
    std::string s(l.substr(0, a));
    s += signum;
    s += l.substr(b);
    return s;
}

std::string phonemata(std::string_view p)
{
    std::string s = "[[";
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p.compare(i, 2, "@-") == 0) {
            ++i;
            continue;
        }
        s += p[i];
    }
    while (s.size() > 2 && (s.back() == '_' || s.back() == ' ' || s.back() == '\n'))
        s.pop_back();
    return s + "]]";
}

} // namespace vox
