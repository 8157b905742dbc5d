// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Stage 1: prodelision and elision, on the verse as the caller left it.
#include <algorithm>

#include "explicatio.h"
#include "litterae.h"
#include "machina.h"

namespace scansio {

namespace {

// Is there a word est or es whose space stands at 0-based index i?
bool estvelesad(const std::string& v, std::size_t i)
{
    const std::size_t n = v.size();
    if (i + 2 >= n || v[i] != ' ' || v[i + 1] != 'e' || v[i + 2] != 's')
        return false;
    const std::size_t post = (i + 3 < n && v[i + 3] == 't') ? i + 4 : i + 3;
    return post == n || v[post] == ' ';
}

} // namespace

void Machina::elide(Testimonium* testis)
{
    std::string& v = versusmagistri;
    if (testis)
        testis->incipe(v);

    // Prodelision: after a vowel or an m, est and es lose their e. An occurrence
    // left alone is passed by; only the characters before a space are read, and
    // a space passed by reads the same as any other non-letter.
    for (std::size_t i = v.find(' '); i != std::string::npos; i = v.find(' ', i + 1)) {
        if (!estvelesad(v, i))
            continue;
        const char ante = i > 0 ? v[i - 1] : '\0';
        if (vocalis(ante) || ante == 'm') {
            if (testis)
                testis->dele(i + 1, 1, Causa::prodelisio, i - 1);
            v.erase(i + 1, 1);
        }
    }
    // The step ends by turning every "#" of the line into a space. The
    // occurrences passed by carry no mark here, so only a "#" that the verse
    // itself holds is changed.
    if (v.find('#') != std::string::npos)
        std::replace(v.begin(), v.end(), '#', ' ');

    // Elision before a word that begins with a vowel or h. Every space is dealt
    // with once, leftmost first; the space itself stays, so a one-letter word
    // elided whole leaves two spaces side by side.
    for (std::size_t i = v.find(' '); i != std::string::npos; i = v.find(' ', i + 1)) {
        const char n = i + 1 < v.size() ? v[i + 1] : '\0';
        if (!vocalis(n) && n != 'h')
            continue;
        const char c = i >= 1 ? v[i - 1] : '\0';
        const char b = i >= 2 ? v[i - 2] : '\0';
        if ((c == 'e' || c == 'u') && vocalisprima(b)) {
            if (testis)
                testis->dele(i - 2, 2, Causa::elisiodiphthongus, i + 1);
            v.erase(i - 2, 2); // a final ae, oe, au, eu
            i -= 2;
        } else if (c == 'm') {
            // a vowel and its final m; at the very start there is only the m
            const std::size_t a = i >= 2 ? i - 2 : i - 1;
            if (testis)
                testis->dele(a, i - a, Causa::ecthlipsis, i + 1);
            v.erase(a, i - a);
            i = a;
        } else if (vocalis(c)) {
            if (testis)
                testis->dele(i - 1, 1, Causa::elisio, i + 1);
            v.erase(i - 1, 1);
            i -= 1;
        }
    }
}

} // namespace scansio
