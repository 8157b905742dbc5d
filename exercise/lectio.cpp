// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lectio.h"

#include <vector>

namespace exercitatio::lectio {

namespace {

// Reads past the end as '\0', so a caller may ask for any column of a mark line and a verse line
// of different lengths.
char at(std::string_view s, std::size_t k) { return k < s.size() ? s[k] : '\0'; }

bool littera(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Every byte from 0xc0 upward counts as a letter, so the accented letters of Latin-1 are read
    // as letters.
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0xc0;
}

// The name of a mark of quantity, empty for anything else.
std::string_view quantitas(char nota)
{
    switch (nota) {
    case 'U': return "brevis";
    case '_': return "longa";
    case '?': return "anceps";
    default: return {};
    }
}

// White space of Latin-1: the controls from tab to carriage return, the
// blank, the next-line control and the no-break space.
bool spatium(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 0x09 && u <= 0x0d) || u == ' ' || u == 0x85 || u == 0xa0;
}

// Runs of white space folded into one blank, none at either end.
std::string simplex(const std::string& s)
{
    std::string r;
    for (const char c : s) {
        if (spatium(c)) {
            // A blank is added only after a non-blank, so runs fold to one and leading white space
            // is dropped.
            if (!r.empty() && r.back() != ' ')
                r += ' ';
        } else {
            r += c;
        }
    }
    if (!r.empty() && r.back() == ' ')
        r.pop_back();
    return r;
}

std::string iunge(const std::vector<std::string>& partes)
{
    std::string r;
    for (const auto& p : partes) {
        if (!r.empty())
            r += ", ";
        r += p;
    }
    return r;
}

} // namespace

std::string originales(std::string_view versus, std::string_view purgatus)
{
    // Each column starts as '\0', which tells columna there is no original letter; bars and second
    // slashes are skipped below and keep it.
    std::string o(versus.size(), '\0');
    if (purgatus.empty())
        return o;
    std::size_t j = 0;
    bool secunda = false; // the slashes of a caesura come in pairs, the second inserted
    // Each column that is neither a bar nor the second slash of a pair takes the next byte of the
    // original. Example: original "a b" and verse "a//b" give 'a', then ' ' under the first slash,
    // '\0' under the second, then 'b'.
    for (std::size_t k = 0; k < versus.size(); ++k) {
        const char c = versus[k];
        if (c == '|')
            continue;
        if (c == '/') {
            secunda = !secunda;
            if (!secunda)
                continue;
        }
        // Once the original runs out, the remaining columns stay '\0'.
        o[k] = at(purgatus, j++);
    }
    return o;
}

std::string columna(std::string_view notae, std::string_view versus, std::string_view originales, std::size_t k)
{
    const char v = at(versus, k);
    const char n = at(notae, k);
    // The verse line decides first; past its end, a bar or slash left in the mark line still names
    // the column.
    if (v == '|' || (v == '\0' && n == '|'))
        return "linea pedis";
    if (v == '/' || (v == '\0' && n == '/'))
        return "caesura";
    if (v == ' ' || static_cast<unsigned char>(v) == 0xa0) { // the no-break space looks like one
        const char o = at(originales, k);
        // A blank over an original letter is elided ("littera elisa, e"); over an original space,
        // or with no original, it is a word space.
        return littera(o) ? std::string("littera elisa, ") + o : std::string("spatium");
    }
    if (v == '\0')
        return {};
    const auto u = static_cast<unsigned char>(v);
    if (u < 0x20 || u == 0x7f) // a control character, which no reader can say
        return "signum";
    // Only U, _ and ? add a quantity, so "littera a" over a blank mark and "littera a, longa"
    // under a '_'.
    std::string s = (littera(v) ? "littera " : "signum ") + std::string(1, v);
    const std::string_view q = quantitas(n);
    if (!q.empty())
        s.append(", ").append(q);
    return s;
}

std::string versus(std::string_view versus)
{
    std::vector<std::string> partes;
    std::string verba;
    // Flushes the words gathered since the last mark; an empty run between two marks adds nothing.
    auto claude = [&] {
        std::string s = simplex(verba);
        if (!s.empty())
            partes.push_back(std::move(s));
        verba.clear();
    };
    for (std::size_t k = 0; k < versus.size(); ++k) {
        const char c = versus[k];
        if (c == '|') {
            claude();
            partes.emplace_back("linea pedis");
        } else if (c == '/') {
            claude();
            // Only the first slash of "//" is spoken, so "a//b" reads "a, caesura, b".
            if (k == 0 || versus[k - 1] != '/') // the pair is one caesura
                partes.emplace_back("caesura");
        } else {
            verba += c;
        }
    }
    claude();
    return iunge(partes);
}

std::string notae(std::string_view notae, std::string_view versus, std::string_view originales)
{
    std::vector<std::string> partes;
    for (std::size_t k = 0; k < notae.size(); ++k) {
        const char n = notae[k];
        const char v = at(versus, k);
        // The student's bars stand in both lines, so a bar in either names the column.
        if (n == '|' || v == '|') {
            partes.emplace_back("linea pedis");
        } else if (n == '/' || v == '/') {
            // A slash counts only if neither line has one in the column before, so a pair in
            // either line is spoken once.
            if (k == 0 || (notae[k - 1] != '/' && at(versus, k - 1) != '/'))
                partes.emplace_back("caesura");
        } else if (const std::string_view q = quantitas(n); !q.empty()) {
            // Over a blank verse column, an elided vowel, the original letter names it; when
            // neither is a letter, only the quantity is said, e.g. "longa".
            const char l = v != ' ' ? v : at(originales, k);
            partes.push_back(littera(l) ? std::string(1, l) + ' ' + std::string(q) : std::string(q));
        }
    }
    return partes.empty() ? std::string("nihil notatum") : iunge(partes);
}

} // namespace exercitatio::lectio
