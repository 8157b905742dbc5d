// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradus.h"

#include <algorithm>
#include <string>
#include <vector>

#include "litterae.h"
#include "schemata.h"
#include "schematapentametri.h"

namespace exercitatio {

namespace {

using scansio::Causa;

constexpr std::array<Regula, static_cast<std::size_t>(Causa::numerus)> perlegeregulas()
{
    std::array<Regula, static_cast<std::size_t>(Causa::numerus)> t {};
    t.fill(Regula::numerus);
    for (const DescriptioRegulae& d : regulae)
        for (Causa c : d.causae)
            if (c != Causa::nulla)
                t[static_cast<std::size_t>(c)] = d.regula;
    return t;
}
constexpr auto regulacausae = perlegeregulas();

// Does a rule name a history code, by its reasons or beyond them?
bool nominat(const DescriptioRegulae& d, std::string_view codex)
{
    return !codex.empty() && (std::any_of(d.causae.begin(), d.causae.end(), [&](Causa c) {
        return c != Causa::nulla && scansio::codex(c) == codex;
    }) || std::find(d.codices.begin(), d.codices.end(), codex) != d.codices.end());
}

// A syllable that no rule decided, whose vowel two consonants follow that do
// not make position: a mute and a liquid, the q and the u of qu, a consonant
// and h. A student who does not know better takes them for position and
// marks the syllable long: inside a word once he knows position, across a
// word end once he knows position across a word end.
struct Insidiae {
    Regula regula = Regula::numerus; // mutacumliquida, qu, h; numerus for none
    Regula per = Regula::positio; // the rule he misapplies
};

// The metre gives the mark: no rule decided it.
bool apertus(Causa c) { return c == Causa::metrum || c == Causa::anceps || c == Causa::media || c == Causa::posterior; }

Insidiae insidiae(const scansio::Explicatio& x, const scansio::Syllaba& s)
{
    if (!apertus(s.causa) && s.causa != Causa::reposita && s.causa != Causa::lexicon)
        return {}; // a rule decided
    const std::string& v = x.versus;
    const auto p = static_cast<std::size_t>(s.locus);
    if (s.locus < 0 || p + 2 >= v.size())
        return {};
    const char a = v[p + 1], b = v[p + 2];
    if (scansio::muta(a) && scansio::liquida(b))
        return {Regula::mutacumliquida}; // patris, volucres
    if ((a == 'q' || a == 'g') && b == 'u' && x.litterae[p + 2].consonans)
        return {Regula::qu}; // aqua
    if (scansio::consonans(a) && b == 'h')
        return {Regula::h}; // inhumatus
    if (scansio::consonans(a) && b == ' ' && p + 3 < v.size() && v[p + 3] == 'h')
        return {Regula::h, Regula::positiotrans}; // et haec
    return {};
}

// The marks of a hexameter's close (the fifth and sixth feet) and of a
// pentameter's second half, which never vary.
std::string_view clausula(scansio::Metrum m)
{
    return m == scansio::Metrum::pentametrum ? scansio::clausulapentametri : scansio::clausula;
}

// Every rule up to a level.
Regulae usque(int g)
{
    Regulae r = 0;
    for (const DescriptioRegulae& d : regulae)
        if (d.gradus <= g)
            r |= signum(d.regula);
    return r;
}

// Does a student who knows the rules `notae` find the engine's scansion? He
// marks what his rules decide, takes two consonants he does not know better
// for position, applies a rule he knows where the verse overrides it, and
// leaves every other syllable to the metre: exactly one pattern must fit his
// marks, the engine's, and his marks in the close must be the engine's.
bool invenit(const scansio::Explicatio& x, const std::vector<Insidiae>& laquei, Regulae notae)
{
    const auto novit = [&](Regula r) { return r != Regula::numerus && habet(notae, r); };
    std::string signa;
    for (std::size_t k = 0; k < x.syllabae.size(); ++k) {
        const scansio::Syllaba& s = x.syllabae[k];
        const Insidiae& l = laquei[k];
        char n = '?';
        if (l.regula != Regula::numerus && !novit(l.regula) && novit(l.per))
            n = '_';
        else if (!apertus(s.causa) && novit(regula(s.causa)))
            n = s.nota;
        else if (novit(regula(s.prior)))
            n = scansio::notacausae(s.prior);
        signa.push_back(n);
    }
    const std::string_view c = clausula(x.metrum);
    if (signa.size() < c.size())
        return false;
    const std::size_t n = signa.size() - c.size();
    // the close is the metre's, but where a rule decided a mark there the
    // engine keeps it: the student must have the engine's mark
    for (std::size_t k = n; k + 1 < signa.size(); ++k)
        if (signa[k] != '?' && signa[k] != x.syllabae[k].nota)
            return false;
    if (n > 0)
        signa[0] = '_'; // every verse opens with a long syllable
    int congruentes = 0;
    bool suum = false;
    const auto confer = [&](std::string_view schema, std::string_view formula) {
        if (schema.size() != n)
            return;
        for (std::size_t k = 0; k < n; ++k)
            if (signa[k] != '?' && signa[k] != schema[k])
                return;
        ++congruentes;
        suum = suum || x.formulapedum.starts_with(formula);
    };
    if (x.metrum == scansio::Metrum::pentametrum)
        for (std::size_t k = 0; k < scansio::schematapentametri.size(); ++k)
            confer(scansio::schematapentametri[k], scansio::formulaepentametri[k].substr(0, 2));
    else
        for (std::size_t k = 0; k < scansio::schemata.size(); ++k)
            confer(scansio::schemata[k], scansio::formulae[k].substr(0, 4));
    return congruentes == 1 && suum;
}

} // namespace

Regula regula(Causa c)
{
    const auto i = static_cast<std::size_t>(c);
    return i < regulacausae.size() ? regulacausae[i] : Regula::numerus;
}

int gradus(Regulae r)
{
    int g = 0;
    for (const DescriptioRegulae& d : regulae)
        if (habet(r, d.regula))
            g = std::max(g, d.gradus);
    return g;
}

Regulae regulaeerrati(std::string_view codex, Regulae versus)
{
    Regulae omnes = 0;
    for (const DescriptioRegulae& d : regulae)
        if (nominat(d, codex))
            omnes |= signum(d.regula);
    if ((omnes & versus) != 0)
        return omnes & versus;
    // the first the code names: the lowest bit
    return omnes & (~omnes + 1);
}

Requisita requisita(const scansio::Explicatio& x)
{
    if (!x.scansiofacta)
        return {};
    // What the verse asks for whatever its lengths: its syllables (a
    // diphthong, a figure), elisions, caesura and close, and the metre.
    Regulae formae = signum(Regula::pedes) | signum(Regula::metrum);
    const auto adde = [&](Regula g) {
        if (g != Regula::numerus)
            formae |= signum(g);
    };
    // The rules of length its syllables name, and the consonants that would
    // deceive a student where the syllable is short.
    Regulae longitudines = 0;
    std::vector<Insidiae> laquei;
    laquei.reserve(x.syllabae.size());
    for (const scansio::Syllaba& s : x.syllabae) {
        if (s.causa == Causa::diphthongus || s.causa == Causa::synizesis)
            adde(regula(s.causa));
        else if (!apertus(s.causa) && regula(s.causa) != Regula::numerus)
            longitudines |= signum(regula(s.causa));
        const Insidiae l = s.nota == 'U' ? insidiae(x, s) : Insidiae {};
        if (l.regula != Regula::numerus)
            longitudines |= signum(l.regula);
        if (apertus(s.causa))
            adde(regula(s.causa)); // the metre, or the pentameter's fixed parts
        laquei.push_back(l);
    }
    const std::string& v = x.versus;
    for (const scansio::Elisio& e : x.elisiones) {
        adde(regula(e.causa));
        // an h between the vowels does not stop the elision
        if (e.testis >= 0 && static_cast<std::size_t>(e.testis) < v.size()
            && v[static_cast<std::size_t>(e.testis)] == 'h')
            adde(Regula::h);
    }
    adde(x.caesura.inventa ? regula(x.caesura.causa) : Regula::sinecaesura);
    bool clausulamutata = x.spondiacus;
    for (const scansio::Figura& f : x.figurae) {
        adde(regula(f.causa));
        clausulamutata = clausulamutata || f.causa == Causa::hypermetrus;
    }
    if (x.spondiacus)
        adde(Regula::spondiacus);

    // A verse that closes otherwise than the metre is learnt (a spondaic
    // fifth foot, a syllable outside the metre) needs every rule it names.
    if (clausulamutata) {
        const Regulae omnes = formae | longitudines;
        return {static_cast<std::uint8_t>(gradus(omnes)), omnes};
    }
    // The level: the lowest from which a student finds the scansion at every
    // level on. (Knowing more may mislead: one who knows position across a
    // word end and not yet that h is no consonant takes "fuit hoc" for position.)
    int g = gradusmaximus;
    while (g > gradus(formae) && invenit(x, laquei, usque(g - 1)))
        --g;
    // A rule of length up to that level is needed where a student of the
    // level who did not know it would not find the scansion: the metre cannot
    // give what it decides. Two rules that the metre could each do without
    // may be needed together: the level's own then count as needed.
    Regulae necessariae = formae;
    for (const DescriptioRegulae& d : regulae)
        if (d.gradus <= g && habet(longitudines, d.regula) && !invenit(x, laquei, usque(g) & ~signum(d.regula)))
            necessariae |= signum(d.regula);
    if (gradus(necessariae) < g)
        for (const DescriptioRegulae& d : regulae)
            if (d.gradus == g && habet(longitudines, d.regula))
                necessariae |= signum(d.regula);
    return {static_cast<std::uint8_t>(g), necessariae};
}

Requisita requisita(std::string_view versus, scansio::Metrum metrum, bool doctior)
{
    scansio::Explicatio x;
    scansio::explica(versus, x, metrum, doctior);
    return requisita(x);
}

} // namespace exercitatio
