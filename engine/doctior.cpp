// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The second opinion: where the rules leave a vowel open, a dictionary of
// natural lengths often knows it. Only the verses the rules refuse are asked
// about again, and only the marks the rules left open are filled.
#include <algorithm>
#include <array>
#include <string_view>

#include "lexicon.h"
#include "litterae.h"
#include "machina.h"

namespace scansio {

namespace {

// The longest form the lexicon can hold, and so the longest word looked up.
constexpr std::size_t litteraeplurimae = 255;
using Verbum = std::array<char, litteraeplurimae>;

// A letter as the lexicon writes it: lower case, j as i, v as u; 0 for
// anything that is not a letter (it has no place in the form).
constexpr char forma(char c)
{
    if (c >= 'A' && c <= 'Z')
        c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z')
        return '\0';
    return c == 'j' ? 'i' : c == 'v' ? 'u' : c;
}

// The codes of a word's form, one per letter, into `codices`; empty when the
// lexicon knows neither the form nor, for a form with an enclitic, its base.
// A form in que, ne or ve is read both whole and as its base with the
// enclitic (whose e is short); where the two readings differ, the vowel is
// left unknown.
std::string_view codicesverbi(const Lexicon& lex, std::string_view clavis, Verbum& codices)
{
    const std::string_view tota = lex.quantitates(clavis);
    std::string_view basis;
    std::size_t encliticae = 0;
    for (const std::string_view enclitica : {"que", "ne", "ue"}) {
        if (clavis.size() > enclitica.size() + 1 && clavis.ends_with(enclitica)) {
            basis = lex.quantitates(clavis.substr(0, clavis.size() - enclitica.size()));
            if (!basis.empty()) {
                encliticae = enclitica.size();
                break;
            }
        }
    }
    if (basis.empty())
        return tota;
    // the base, then the enclitic: its consonants (and the u of que), then a short e
    std::copy(basis.begin(), basis.end(), codices.begin());
    std::fill_n(codices.begin() + static_cast<std::ptrdiff_t>(basis.size()), encliticae - 1, '.');
    codices[clavis.size() - 1] = 'S';
    if (!tota.empty()) {
        for (std::size_t j = 0; j < clavis.size(); ++j)
            if (codices[j] != tota[j])
                codices[j] = '.';
    }
    return {codices.data(), clavis.size()};
}

// A short vowel at index i of the working line does not make a short
// syllable where a mute and a liquid follow, or where the word ends and a
// consonant follows, then a consonant, the word end or the end of the line:
// the syllable may be long by position. The line's guards and its closing
// NUL keep every read inside it.
bool brevisincerta(const std::string& q, std::size_t i)
{
    const char n1 = q[i + 1], n2 = q[i + 2], n3 = q[i + 3];
    if (muta(n1) && liquida(n2))
        return true;
    const bool finislineae = i + 3 >= q.size() - 2;
    return n1 == ' ' && consonans(n2) && (consonans(n3) || n3 == ' ' || finislineae);
}

} // namespace

int Machina::implelexico(Testimonium& t)
{
    const std::string& v = t.versus;
    const std::vector<std::int32_t>& origo = t.origo;
    std::string& q = quantitates;
    // the elided verse stands in quantitates between the two guards
    const std::size_t n = std::min(origo.size(), q.size() >= 4 ? q.size() - 4 : std::size_t{0});
    const Lexicon* lex = nullptr; // loaded when a word first needs it
    Verbum clavis, codices;
    int impletae = 0;

    std::size_t k = 0; // the first character of the elided verse not yet reached
    for (std::size_t a = 0; a < v.size();) {
        const std::size_t b = std::min(v.find(' ', a), v.size()); // the word is v[a, b)
        const auto ante = [&](std::size_t p) { return k < n && static_cast<std::size_t>(origo[k]) < p; };
        while (ante(a))
            ++k;
        const std::size_t k0 = k;
        while (ante(b))
            ++k;
        // what stage 1 kept of the word must be its start: a prodelided est
        // or es (st, s) is passed over, as is a word elided whole
        const bool initium = k > k0 && static_cast<std::size_t>(origo[k0]) == a
            && static_cast<std::size_t>(origo[k - 1]) == a + (k - k0) - 1;
        const bool aperta = initium
            && std::any_of(q.begin() + static_cast<std::ptrdiff_t>(k0 + 2),
                q.begin() + static_cast<std::ptrdiff_t>(k + 2), [](char c) { return c == '?'; });
        const std::size_t sequens = b + 1;
        if (!aperta) {
            a = sequens;
            continue;
        }
        // the form: the word's letters, as the lexicon writes them
        std::size_t m = 0;
        bool nimislongum = false;
        for (std::size_t p = a; p < b && !nimislongum; ++p) {
            if (const char f = forma(v[p])) {
                nimislongum = m == clavis.size();
                if (!nimislongum)
                    clavis[m++] = f;
            }
        }
        if (!lex && !nimislongum && m > 0)
            lex = &lexicon();
        const std::string_view c = nimislongum || m == 0 ? std::string_view{}
                                                         : codicesverbi(*lex, {clavis.data(), m}, codices);
        // each open vowel of the kept letters takes its letter's code
        std::size_t littera = 0;
        for (std::size_t j = k0; j < k && !c.empty(); ++j) {
            const std::size_t p = a + (j - k0);
            if (!forma(v[p]))
                continue;
            const std::size_t i = j + 2;
            const char signum = littera < c.size() ? c[littera] : '.';
            ++littera;
            if (q[i] != '?')
                continue;
            if (signum == 'L')
                q[i] = '_';
            else if (signum == 'S' && !brevisincerta(q, i))
                q[i] = 'U';
            else
                continue;
            ++impletae;
            t.metire(j, Causa::lexicon);
        }
        a = sequens;
    }
    return impletae;
}

bool Machina::secundasententia(Testimonium& t)
{
    // Filling an open mark can only take patterns away: a verse that no
    // pattern fitted stays refused, and it is not asked about again.
    if (scansiofacta || std::none_of(congruentia.begin(), congruentia.end(), [](bool c) { return c; }))
        return false;
    if (implelexico(t) == 0)
        return false;
    conferschemata();
    return scansiofacta;
}

void Machina::scandeversumdoctius()
{
    elide(&testimonium_);
    notadiphthongos();
    metiresyllabas();
    conferschemata();
    exlexico = secundasententia(testimonium_);
    if (scansiofacta)
        dividepedes();
}

} // namespace scansio
