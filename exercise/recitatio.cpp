// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recitatio.h"

#include <algorithm>

#include "litterae.h"

namespace exercitatio {

namespace {

using scansio::Explicatio;

// One character of the verse as it is read: a letter kept after elision, or
// a word space. Elided letters, foot bars and the caesura are not read.
struct Signum {
    std::int32_t locus = -1;   // position in the normalised verse
    std::int32_t columna = -1; // column in the engine's lines
    char littera = 0;          // 0 for a word space
    int syllaba = -1;          // the syllable whose vowel it is
    bool iunctura = false;     // a word space beside elided letters: the words are read as one
    bool consonans = false;    // a u after q or g, read as a consonant
};

bool elisa(const Explicatio& x, std::size_t p) { return x.litterae[p].elisio >= 0; }

std::vector<Signum> signa(const Explicatio& x)
{
    std::vector<Signum> s;
    const std::size_t n = x.versus.size();
    for (std::size_t p = 0; p < n; ++p) {
        if (elisa(x, p))
            continue;
        const char c = x.versus[p];
        const scansio::Littera& l = x.litterae[p];
        Signum g;
        g.locus = static_cast<std::int32_t>(p);
        g.columna = l.columna;
        if (c == ' ' || c == '#') { // the engine reads a "#" as a word space
            g.iunctura = (p > 0 && elisa(x, p - 1)) || (p + 1 < n && elisa(x, p + 1));
        } else if ((c >= 'a' && c <= 'z') || l.syllaba >= 0) {
            // a letter, or what the engine took for a syllable's vowel: a "_"
            // typed into the verse counts as a long mark, and is not spoken
            g.littera = c;
            g.syllaba = l.syllaba;
            g.consonans = l.consonans;
        } else {
            continue; // a no-break space, a hyphen: not read, and no word space
        }
        s.push_back(g);
    }
    return s;
}

// The consonants between two vowels of one word (or of words read as one
// across an elision), in groups that stay together: qu and gu, an aspirate
// with its mute (ch, ph, th, rh), and a lone h with whatever follows it.
std::vector<std::vector<const Signum*>> coniunge(const std::vector<const Signum*>& litterae)
{
    std::vector<std::vector<const Signum*>> g;
    bool aspirata = false; // a lone h waits for the next group
    for (const Signum* s : litterae) {
        const bool adhaeret = !g.empty() && !aspirata && g.back().back()->locus + 1 == s->locus;
        if (s->consonans && adhaeret) {
            g.back().push_back(s);
        } else if (s->littera == 'h' && adhaeret && std::string_view("cptr").find(g.back().back()->littera)
                                                        != std::string_view::npos) {
            g.back().push_back(s);
        } else if (aspirata) {
            g.back().push_back(s);
            aspirata = s->littera == 'h';
        } else {
            g.push_back({s});
            aspirata = s->littera == 'h';
        }
    }
    return g;
}

// Where a run of consonants inside a word is divided: one consonant goes
// with the next vowel, a mute and a liquid go together, of more the last one
// goes (with a mute before a liquid, the last two); x, a double consonant,
// closes the syllable before it. Returns how many letters stay behind.
std::size_t divide(const std::vector<const Signum*>& litterae)
{
    auto g = coniunge(litterae);
    // an h that no consonant follows is no consonant: it goes with the one before it
    if (g.size() >= 2
        && std::all_of(g.back().begin(), g.back().end(), [](const Signum* s) { return s->littera == 'h'; })) {
        g[g.size() - 2].insert(g[g.size() - 2].end(), g.back().begin(), g.back().end());
        g.pop_back();
    }
    if (g.empty())
        return 0;
    std::size_t sequentes = g.back().size();
    if (g.size() == 1 && g.back().size() == 1 && g.back().front()->littera == 'x')
        sequentes = 0;
    else if (g.size() >= 2 && scansio::muta(g[g.size() - 2].front()->littera)
        && scansio::liquida(g.back().front()->littera))
        sequentes += g[g.size() - 2].size();
    return litterae.size() - sequentes;
}

} // namespace

std::int32_t Recitatio::duratio() const
{
    return syllabae.empty() ? 0 : syllabae.back().initium + syllabae.back().duratio;
}

int Recitatio::syllabaad(std::int32_t t) const
{
    const auto post = std::upper_bound(syllabae.begin(), syllabae.end(), t,
        [](std::int32_t v, const Syllaba& s) { return v < s.initium; });
    if (post == syllabae.begin())
        return -1;
    const auto i = static_cast<int>(post - syllabae.begin()) - 1;
    const Syllaba& s = syllabae[static_cast<std::size_t>(i)];
    return t < s.initium + s.duratio ? i : -1;
}

std::optional<Recitatio> recitatio(const Explicatio& x, int brevis)
{
    if (!x.scansiofacta || x.syllabae.empty())
        return std::nullopt;
    Recitatio r;
    r.brevis = std::clamp(brevis, brevisminima, brevismaxima);
    r.syllabae.resize(x.syllabae.size());

    // Which letters each syllable speaks: its vowel (both letters of a
    // diphthong) and the consonants that the division gives it.
    std::vector<std::vector<const Signum*>> partes(x.syllabae.size());
    const std::vector<Signum> s = signa(x);
    std::vector<const Signum*> inter; // what stands between the last vowel and the next
    int prior = -1;                   // the syllable of the last vowel
    const auto distribue = [&](int sequens) {
        std::vector<const Signum*> ante, post;
        const auto spatium = [](const Signum* g) { return g->littera == 0 && !g->iunctura; };
        const auto primum = std::find_if(inter.begin(), inter.end(), spatium);
        if (prior < 0 || sequens < 0) {
            // before the first vowel, or after the last: all goes to the one syllable there
            for (const Signum* g : inter)
                if (g->littera != 0)
                    (prior < 0 ? post : ante).push_back(g);
        } else if (primum != inter.end()) {
            // a word ends here: each word keeps its letters; a word of
            // consonants alone (the st of a prodelided est) goes with the one before
            const auto ultimum = std::find_if(inter.rbegin(), inter.rend(), spatium).base();
            for (auto i = inter.begin(); i != inter.end(); ++i)
                if ((*i)->littera != 0)
                    (i < ultimum ? ante : post).push_back(*i);
        } else {
            // inside a word, or across an elision
            std::vector<const Signum*> litterae;
            for (const Signum* g : inter)
                if (g->littera != 0)
                    litterae.push_back(g);
            const std::size_t k = divide(litterae);
            ante.assign(litterae.begin(), litterae.begin() + static_cast<std::ptrdiff_t>(k));
            post.assign(litterae.begin() + static_cast<std::ptrdiff_t>(k), litterae.end());
        }
        if (prior >= 0)
            partes[static_cast<std::size_t>(prior)].insert(partes[static_cast<std::size_t>(prior)].end(), ante.begin(), ante.end());
        if (sequens >= 0)
            partes[static_cast<std::size_t>(sequens)] = post;
        inter.clear();
    };
    for (const Signum& g : s) {
        if (g.syllaba < 0) {
            inter.push_back(&g);
            continue;
        }
        if (g.syllaba != prior) {
            distribue(g.syllaba);
            prior = g.syllaba;
        } else {
            // two vowels of one syllable with letters between them (the h of a
            // dehinc read as one syllable): the letters are spoken in their place
            for (const Signum* h : inter)
                if (h->littera != 0)
                    partes[static_cast<std::size_t>(prior)].push_back(h);
            inter.clear();
        }
        partes[static_cast<std::size_t>(g.syllaba)].push_back(&g);
    }
    distribue(-1);

    std::int32_t tempus = 0;
    int pes = 0;
    for (std::size_t i = 0; i < x.syllabae.size(); ++i) {
        const scansio::Syllaba& e = x.syllabae[i];
        Recitatio::Syllaba& y = r.syllabae[i];
        for (const Signum* g : partes[i]) {
            if (g->littera >= 'a' && g->littera <= 'z')
                y.litterae += g->littera;
            y.prima = y.prima < 0 ? g->columna : std::min(y.prima, g->columna);
            y.ultima = std::max(y.ultima, g->columna);
        }
        y.anceps = e.nota == '?';
        y.quantitas = e.nota == 'U' ? 'U' : '_';
        y.pes = e.pes;
        y.ictus = e.pes != pes;
        pes = e.pes;
        y.columna = e.columna;
        y.initium = tempus;
        y.duratio = y.quantitas == '_' ? 2 * r.brevis : r.brevis;
        tempus += y.duratio;
    }
    return r;
}

std::optional<Recitatio> recitatio(std::string_view versus, scansio::Metrum metrum, bool doctior, int brevis)
{
    return recitatio(scansio::explica(versus, metrum, doctior), brevis);
}

std::optional<Recitatio> recitatio(std::string_view versus, bool doctior, int brevis)
{
    return recitatio(versus, scansio::Metrum::hexametrum, doctior, brevis);
}

std::vector<Pulsus> tympanum(const Recitatio& r)
{
    std::vector<Pulsus> p;
    for (std::size_t i = 0; i < r.syllabae.size(); ++i) {
        const Recitatio::Syllaba& s = r.syllabae[i];
        p.push_back({s.initium, s.ictus, static_cast<int>(i)});
        if (s.quantitas == '_')
            p.push_back({s.initium + r.brevis, false, static_cast<int>(i)});
    }
    return p;
}

} // namespace exercitatio
