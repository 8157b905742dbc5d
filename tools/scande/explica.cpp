// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "explica.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "numerusromanus.h"
#include "purgaversum.h"
#include "transcriptio.h"

namespace scande {

using scansio::Explicatio;

namespace {

// The letters of a figure: its first, and its second where it has two.
std::string litterae(const Explicatio& x, const scansio::Figura& f)
{
    // A figure on one letter (locus equal to altera) yields that single letter; otherwise it
    // yields both letters, first then second.
    std::string s(1, x.versus[static_cast<std::size_t>(f.locus)]);
    if (f.altera != f.locus)
        s += x.versus[static_cast<std::size_t>(f.altera)];
    return s;
}

} // namespace

// Writes tab-separated rows, each led by the verse number. A refused verse gets one row: the count
// of matching schemes and their formulas, space-separated. An accepted verse gets one row per
// syllable, then one per elision, then one per figure, then the caesura if one was found.
void explicatsv(std::ostream& out, long numerus, const Explicatio& x)
{
    if (!x.scansiofacta) {
        out << numerus << "\trecusatio\t" << x.congruentes() << '\t';
        // Empty before the first formula, so the list has no leading space.
        const char* inter = "";
        for (std::size_t k = 0; k < x.congruentia.size(); ++k) {
            if (x.congruentia[k]) {
                out << inter << scansio::formulacongruens(x, k);
                inter = " ";
            }
        }
        out << '\n';
        return;
    }
    for (const auto& s : x.syllabae)
        out << numerus << "\tsyllaba\t" << s.columna << '\t' << s.locus << '\t' << s.nota << '\t'
            << scansio::codex(s.causa) << '\n';
    for (const auto& e : x.elisiones)
        out << numerus << "\telisio\t" << e.locus << '\t' << e.litterae << '\t' << scansio::codex(e.causa) << '\n';
    for (const auto& f : x.figurae)
        out << numerus << "\tfigura\t" << f.locus << '\t' << litterae(x, f) << '\t' << scansio::codex(f.causa) << '\n';
    if (x.caesura.inventa)
        out << numerus << "\tcaesura\t" << x.caesura.columna << '\t' << scansio::codex(x.caesura.causa) << '\n';
}

// Normalises the raw text before explaining it, so callers may pass the verse as typed.
void explicatsv(std::ostream& out, long numerus, std::string_view textus, bool doctior, scansio::Metrum metrum)
{
    explicatsv(out, numerus, scansio::explica(scansio::purgaversum(textus), metrum, doctior));
}

namespace {

// The word of the normalised verse around a position, as a reader sees it:
// the letters at the positions `magna` (a syllable's vowel or diphthong) in
// capitals, the elided letters in parentheses.
std::string verbum(const Explicatio& x, std::int32_t circa, std::array<std::int32_t, 2> magna = {-1, -1})
{
    const std::string& v = x.versus;
    // Widens [a, b) from the position out to the nearest spaces or the ends of the verse, giving
    // the whole word.
    std::size_t a = static_cast<std::size_t>(circa), b = a;
    while (a > 0 && v[a - 1] != ' ')
        --a;
    while (b < v.size() && v[b] != ' ')
        ++b;
    std::string r;
    // `clausa` is true while no parenthesis is open. One opens at the first elided letter of a run
    // and closes at the next kept letter or at the word's end. For example, atque with its final e
    // elided and magna on the a prints "Atqu(e)".
    bool clausa = true;
    for (std::size_t p = a; p < b; ++p) {
        const bool elisa = x.litterae[p].elisio >= 0;
        if (elisa && clausa)
            r += '(';
        if (!elisa && !clausa)
            r += ')';
        clausa = !elisa;
        char c = v[p];
        // Only a to z are raised to capitals. A -1 in `magna` never matches, since p is never
        // negative.
        if (std::find(magna.begin(), magna.end(), static_cast<std::int32_t>(p)) != magna.end() && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        r += c;
    }
    if (!clausa)
        r += ')';
    return r;
}

// Maps each formula letter to a foot name with a leading space: D to dactylus, any other letter to
// spondeus. For example, "DS" gives " dactylus spondeus".
std::string pedes(std::string_view formula)
{
    std::string s;
    for (char c : formula)
        s += c == 'D' ? " dactylus" : " spondeus";
    return s;
}

} // namespace

// Prints a heading (a Roman number, or "Versus scriptus" when numerus is 0 or less) and the text
// as typed, in UTF-8. For a refused verse it lists the matching schemes with their feet. For an
// accepted verse it prints the mark and verse lines, then the syllables grouped by foot, then the
// elisions, the figures and the caesura.
void explicahumane(std::ostream& out, int numerus, std::string_view textus, bool doctior, scansio::Metrum metrum)
{
    using scansio::in_utf8;
    const Explicatio x = scansio::explica(scansio::purgaversum(textus), metrum, doctior);
    const bool pentameter = metrum == scansio::Metrum::pentametrum;
    if (numerus > 0)
        out << "Versus " << numerusromanus(numerus) << '\n';
    else
        out << "Versus scriptus\n";
    out << "  " << in_utf8(textus) << "\n\n";

    if (!x.scansiofacta) {
        out << (pentameter ? "  Difficilior quam ut scandam (pentameter)" : "  Difficilior quam ut scandam");
        const int n = x.congruentes();
        if (n == 0) {
            out << " : nullum schema congruit.\n\n";
            return;
        }
        out << " : " << numerusromanus(n) << " schemata congruunt :\n";
        for (std::size_t k = 0; k < x.congruentia.size(); ++k)
            if (x.congruentia[k])
                out << "    " << scansio::formulacongruens(x, k) << " " << pedes(scansio::formulacongruens(x, k))
                    << '\n';
        out << '\n';
        return;
    }

    out << "  " << in_utf8(x.notaemagistri) << "\n  " << in_utf8(x.versusmagistri) << "\n\n";
    std::vector<std::string> verba;
    std::size_t latitudo = 0;
    // All the words are built first so that `latitudo` holds the widest one. Each row is then
    // padded to that width plus two spaces: with words of 5 and 8 letters, the first gets 5
    // spaces.
    for (const auto& s : x.syllabae) {
        // the second letter of a diphthong or of a synizesis
        std::int32_t alterum = -1;
        // The second letter sits in testes[0] for a diphthong and in testes[1] for a synizesis.
        if (s.causa == scansio::Causa::diphthongus)
            alterum = s.testes[0];
        else if (s.causa == scansio::Causa::synizesis)
            alterum = s.testes[1];
        verba.push_back(verbum(x, s.locus, {s.locus, alterum}));
        latitudo = std::max(latitudo, verba.back().size());
    }
    int pes = 0;
    for (std::size_t k = 0; k < x.syllabae.size(); ++k) {
        const auto& s = x.syllabae[k];
        // A heading is printed whenever the foot number changes. Because `pes` starts at 0, the
        // first syllable always gets one.
        if (s.pes != pes) {
            pes = s.pes;
            // a pentameter's long at the middle and final syllable are no feet
            if (const int n = scansio::numeruspedis(x, pes); n > 0)
                out << "  Pes " << numerusromanus(n) << " : " << scansio::nomenpedis(x, pes) << '\n';
            else
                out << "  " << static_cast<char>(scansio::nomenpedis(x, pes)[0] - 'a' + 'A')
                    << scansio::nomenpedis(x, pes).substr(1) << '\n';
        }
        out << "    " << in_utf8(verba[k]) << std::string(latitudo - verba[k].size() + 2, ' ') << s.nota << "  "
            << in_utf8(scansio::ratio(x, s)) << '\n';
    }
    if (x.elisiones.empty()) {
        out << "  Elisiones : nullae\n";
    } else {
        out << "  Elisiones :\n";
        verba.clear();
        latitudo = 0;
        for (const auto& e : x.elisiones) {
            verba.push_back(verbum(x, e.locus));
            latitudo = std::max(latitudo, verba.back().size());
        }
        for (std::size_t k = 0; k < x.elisiones.size(); ++k)
            out << "    " << in_utf8(verba[k]) << std::string(latitudo - verba[k].size() + 2, ' ')
                << in_utf8(scansio::ratio(x, x.elisiones[k])) << '\n';
    }
    if (!x.figurae.empty()) {
        // letters read otherwise than by the rules, lexicon first
        out << "  Figurae :\n";
        verba.clear();
        latitudo = 0;
        for (const auto& f : x.figurae) {
            verba.push_back(verbum(x, f.altera, {f.locus, f.altera}));
            latitudo = std::max(latitudo, verba.back().size());
        }
        for (std::size_t k = 0; k < x.figurae.size(); ++k)
            out << "    " << in_utf8(verba[k]) << std::string(latitudo - verba[k].size() + 2, ' ')
                << in_utf8(scansio::ratio(x, x.figurae[k])) << '\n';
    }
    // Printed whether or not a caesura was found, in the words `ratio` gives, with the first
    // letter capitalised.
    std::string caesura = scansio::ratio(x, x.caesura);
    caesura[0] = static_cast<char>(caesura[0] - 'a' + 'A');
    out << "  " << caesura << "\n\n";
}

} // namespace scande
