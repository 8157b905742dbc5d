// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The reasons of the scansion in a teacher's Latin words.
#include <string>

#include "explicatio.h"
#include "litterae.h"
#include "numerusromanus.h"
#include "schematapentametri.h"

namespace scansio {

namespace {

// The letter at a position of the normalised verse; empty where there is none.
std::string littera(const Explicatio& x, std::int32_t p)
{
    // A negative position, which a rule leaves where it read no letter, and any position past the
    // verse's end both give the empty string, so callers can join the result without checking it
    // first.
    if (p < 0 || static_cast<std::size_t>(p) >= x.versus.size())
        return {};
    return std::string(1, x.versus[static_cast<std::size_t>(p)]);
}

// A letter a rule read after a vowel: an i or a u read as a consonant is named j or v.
std::string testis(const Explicatio& x, std::int32_t p)
{
    std::string l = littera(x, p);
    // The emptiness test also guards the lookup: a letter exists only when p lies inside versus,
    // and litterae is then read at that same position.
    if (!l.empty() && x.litterae[static_cast<std::size_t>(p)].consonans && (l == "i" || l == "u"))
        l = l == "i" ? "j" : "v";
    return l;
}

// Builds a unit's heading for the rules that quote a foot. Pentameter unit 4 gives foot number 3,
// so it reads "pes III dactylus" with the numeral as numerusromanus spells it. Unit 3 gives 0, so
// it reads only "syllaba media".
std::string pes(const Explicatio& x, int j)
{
    // a pentameter's long at the middle and final syllable are no feet
    const int n = numeruspedis(x, j);
    return n > 0 ? "pes " + numerusromanus(n) + " " + std::string(nomenpedis(x, j)) : std::string(nomenpedis(x, j));
}

// What opens the next word: "vocalem i" or "h".
std::string sequens(const Explicatio& x, std::int32_t p)
{
    const std::string l = littera(x, p);
    // An h is named bare. Any other letter, for example a, becomes "vocalem a".
    return l == "h" ? l : "vocalem " + l;
}

// The word of the normalised verse between two positions.
std::string verbum(const Explicatio& x, std::array<std::int32_t, 2> fines)
{
    // Both ends are inclusive. A negative start, a reversed pair or an end past the verse gives
    // the empty string. With fines {4, 7}, the four letters at 4 to 7 are returned.
    if (fines[0] < 0 || fines[1] < fines[0] || static_cast<std::size_t>(fines[1]) >= x.versus.size())
        return {};
    return x.versus.substr(static_cast<std::size_t>(fines[0]), static_cast<std::size_t>(fines[1] - fines[0] + 1));
}

// What the rule would have said of a vowel whose length the lexicon knows better.
std::string quamquam(const Explicatio& x, const Syllaba& s)
{
    // Only a cause the rules could have given adds a concession. Any other earlier cause, none
    // included, adds nothing.
    switch (s.prior) {
    case Causa::antevocalem: return ", quamquam vocalis sequitur";
    case Causa::anteh: return ", quamquam h et vocalis sequuntur";
    // The vowel at s.locus is named before the s, so an a there reads "in as desinit".
    case Causa::naturas: return ", quamquam verbum in " + littera(x, s.locus) + "s desinit";
    case Causa::naturao: return ", quamquam verbum in o desinit";
    case Causa::positioduplex:
    case Causa::positio:
    case Causa::positiotrans:
    case Causa::positiovocales: return ", quamquam consonantes sequuntur";
    default: return {};
    }
}

// A mark that a second reading put back: what was said of it, and what the metre needs.
std::string reposita(const Explicatio& x, const Syllaba& s)
{
    // The mark is the one the metre put back, so the two halves name opposite quantities. With
    // 'U', the earlier reading said long and the verse asks for short.
    const bool brevis = s.nota == 'U';
    std::string dicit;
    switch (s.prior) {
    case Causa::naturas: dicit = "verbum in " + littera(x, s.locus) + "s desinit"; break;
    case Causa::naturao: dicit = "verbum in o desinit"; break;
    default: dicit = std::string("lexicon dicit ") + (brevis ? "longam" : "brevem"); break;
    }
    return "ex metro : " + dicit + ", sed versus " + (brevis ? "brevem" : "longam") + " poscit";
}

} // namespace

// Any formula letter other than D or L is named a spondee. A unit past the formula's end, such as
// 6, names what follows the fifth unit.
std::string_view nomenpedis(const Explicatio& x, int pes)
{
    if (pes >= 1 && static_cast<std::size_t>(pes) <= x.formulapedum.size()) {
        switch (x.formulapedum[static_cast<std::size_t>(pes - 1)]) {
        case 'D': return "dactylus";
        case 'L': return "syllaba media";
        default: return "spondeus";
        }
    }
    return x.metrum == Metrum::pentametrum ? "syllaba ultima" : "spondeus"; // what follows the fifth unit
}

// Turns a unit number into the foot number that is shown. A hexameter's units are its feet. In the
// pentameter, units 1 and 2 keep their number and units 4 and 5 become feet 3 and 4. Unit 3, the
// long at the middle, and any other number give 0, meaning the unit is no foot.
int numeruspedis(const Explicatio& x, int pes)
{
    if (x.metrum != Metrum::pentametrum)
        return pes;
    switch (pes) {
    case 1:
    case 2: return pes;
    case 4:
    case 5: return pes - 1;
    default: return 0;
    }
}

std::string_view formulacongruens(const Explicatio& x, std::size_t k)
{
    // Only the feet that vary between patterns are shown: "DS" of "DSLDD", or "DDSS" of "DDSSD".
    // An index outside the table gives nothing.
    if (x.metrum == Metrum::pentametrum)
        return k < formulaepentametri.size() ? formulaepentametri[k].substr(0, 2) : std::string_view{};
    return k < formulae.size() ? formulae[k].substr(0, 4) : std::string_view{};
}

std::string ratio(const Explicatio& x, const Syllaba& s)
{
    // The two positions the rule read are named as letters, with an i or u read as a consonant
    // named j or v.
    const std::string a = testis(x, s.testes[0]);
    const std::string b = testis(x, s.testes[1]);
    switch (s.causa) {
    case Causa::positioduplex: return "longa positione : sequitur consonans duplex " + a;
    case Causa::positio: return "longa positione : sequuntur " + a + " et " + b;
    case Causa::positiotrans: return "longa positione : sequuntur " + a + " et " + b + " trans finem verbi";
    case Causa::positiovocales: return "longa positione : sequuntur " + a + " et " + b + ", " + a + " pro consonante";
    case Causa::antevocalem: return "brevis : vocalis ante vocalem " + a;
    case Causa::anteh:
        // When the h ends the word, the second witness is a space or nothing, so the wording drops
        // the following vowel.
        return b == " " || b.empty() ? "brevis : vocalis ante h in fine verbi" : "brevis : vocalis ante h et vocalem " + b;
    case Causa::naturas: return "longa natura : verbum in " + littera(x, s.locus) + a + " desinit";
    case Causa::naturao: return "longa natura : verbum in o desinit";
    case Causa::diphthongus: return "longa natura : diphthongus " + littera(x, s.locus) + a;
    case Causa::lexicon: {
        // The word is cut straight from versus between the two witnesses. A negative or reversed
        // pair leaves empty parentheses.
        const std::string verbum = s.testes[0] >= 0 && s.testes[1] >= s.testes[0]
            ? x.versus.substr(static_cast<std::size_t>(s.testes[0]), static_cast<std::size_t>(s.testes[1] - s.testes[0] + 1))
            : std::string();
        return std::string(s.nota == 'U' ? "brevis" : "longa") + " natura : ex lexico (" + verbum + ")";
    }
    // A synizesis figure recorded at the same place is preferred, since its wording names the
    // word. Without one, the text falls back on the two letters.
    case Causa::synizesis:
        for (const Figura& f : x.figurae)
            if (f.causa == Causa::synizesis && f.locus == s.locus)
                return ratio(x, f);
        return "synizesis : " + a + " et " + b + " unam syllabam faciunt";
    case Causa::longalexico: return "longa natura : ex lexico (" + verbum(x, s.testes) + ")" + quamquam(x, s);
    case Causa::brevislexico: return "brevis natura : ex lexico (" + verbum(x, s.testes) + ")" + quamquam(x, s);
    case Causa::reposita: return reposita(x, s);
    case Causa::metrum: return "ex metro : " + pes(x, s.pes);
    case Causa::media: return "ex metro : syllaba media semper longa";
    case Causa::posterior: return "ex metro : pars posterior fixa, " + pes(x, s.pes);
    case Causa::anceps: return "syllaba anceps";
    default: return {};
    }
}

std::string ratio(const Explicatio& x, const Elisio& e)
{
    switch (e.causa) {
    case Causa::prodelisio: {
        const std::string ante = littera(x, e.testis);
        // The elided word is taken as est when the letter two places after the elision is t, and
        // as es otherwise.
        const bool est = littera(x, e.locus + 2) == "t";
        return "prodelisio : e verbi " + std::string(est ? "est" : "es") + " post "
            + (ante == "m" ? ante : "vocalem " + ante);
    }
    case Causa::elisiodiphthongus: return "elisio : diphthongus " + e.litterae + " ante " + sequens(x, e.testis);
    case Causa::ecthlipsis: return "ecthlipsis : " + e.litterae + " ante " + sequens(x, e.testis);
    case Causa::elisio: return "elisio : " + e.litterae + " ante " + sequens(x, e.testis);
    default: return {};
    }
}

std::string ratio(const Explicatio& x, const Caesura& c)
{
    // The pentameter's break between its halves is always called a diaeresis, never a caesura.
    if (x.metrum == Metrum::pentametrum)
        return c.inventa ? "diaeresis : post syllabam mediam, inter partes versus" : "nulla diaeresis";
    if (!c.inventa)
        return "nulla caesura";
    return "caesura " + std::string(codex(c.causa)) + " : post primam syllabam pedis " + numerusromanus(c.pes);
}

std::string ratio(const Explicatio& x, const Linea& l)
{
    if (l.pes == 0)
        return "initium versus";
    // A pentameter bar whose unit is no foot closes the first half after unit 3. Every other such
    // bar is reported as the end of the verse.
    if (x.metrum == Metrum::pentametrum && numeruspedis(x, l.pes) == 0)
        return l.pes == 3 ? "finis partis prioris : syllaba media" : "finis versus : syllaba ultima";
    const std::string r = "finis pedis " + numerusromanus(numeruspedis(x, l.pes)) + " : " + std::string(nomenpedis(x, l.pes));
    // Only a hexameter flagged spondaic adds the note, and only on the bar after foot 5.
    return x.spondiacus && l.pes == 5 ? r + " (versus spondiacus)" : r;
}

std::string ratio(const Explicatio& x, const Figura& f)
{
    const std::string a = littera(x, f.locus);
    const std::string b = littera(x, f.altera);
    const std::string in = " in " + verbum(x, f.verbum);
    switch (f.causa) {
    case Causa::synizesis: return "synizesis : " + a + " et " + b + in + " unam syllabam faciunt";
    case Causa::diaeresisverbi: return "diaeresis : " + a + " et " + b + in + " duas syllabas faciunt";
    case Causa::hiatuslexico: return "hiatus ex lexico : " + a + " et " + b + in + " duas syllabas faciunt";
    case Causa::diphthonguslexico: return "diphthongus ex lexico : " + a + " et " + b + in + " unam syllabam faciunt";
    case Causa::vocalislexico: return "vocalis ex lexico : " + a + " post g" + in;
    case Causa::consonans: return "consonans : " + a + in + " pro consonante";
    case Causa::consonansinter: return "consonans : " + a + " inter vocales" + in;
    case Causa::hypermetrus: return "syllaba hypermetra : " + a + in + " extra metrum";
    case Causa::spondiacus: return "versus spondiacus : pes V spondeus";
    default: return {};
    }
}

// When the mark disagrees with the rule, the rule's verdict before " : " is dropped and the
// metre's quantity leads. For example, "brevis : vocalis ante vocalem a" with metrica '_' and nota
// 'U' becomes "ex metro longa ; regula brevem dat : vocalis ante vocalem a".
std::string rationes(const Explicatio& x, const Syllaba& s)
{
    std::string r = ratio(x, s);
    if (!repugnat(s))
        return r;
    // the rule's own words follow its verdict ("brevis : ...")
    const auto post = r.find(" : ");
    if (post != std::string::npos)
        r.erase(0, post + 3);
    return std::string("ex metro ") + (s.metrica == '_' ? "longa" : "brevis") + " ; regula "
        + (s.nota == 'U' ? "brevem" : "longam") + " dat : " + r;
}

std::string ratio(const Explicatio& x, std::int32_t columna)
{
    // A column outside the table has no explanation.
    if (columna < 0 || static_cast<std::size_t>(columna) >= x.columnae.size())
        return {};
    const Columna& c = x.columnae[static_cast<std::size_t>(columna)];
    std::string r;
    const auto adde = [&](const std::string& s) {
        if (!r.empty())
            r += " ; ";
        r += s;
    };
    // The parts are joined in a fixed order: elision, figure, syllable, bar, then caesura. Each
    // part is added only when the column refers to it, and parts are separated by " ; ".
    if (c.elisio >= 0)
        adde(ratio(x, x.elisiones[static_cast<std::size_t>(c.elisio)]));
    if (c.figura >= 0)
        adde(ratio(x, x.figurae[static_cast<std::size_t>(c.figura)]));
    if (c.syllaba >= 0)
        adde(rationes(x, x.syllabae[static_cast<std::size_t>(c.syllaba)]));
    if (c.linea >= 0)
        adde(ratio(x, x.lineae[static_cast<std::size_t>(c.linea)]));
    if (c.caesura)
        adde(ratio(x, x.caesura));
    return r;
}

// Gives the reason a verse is refused. It names the number of fitting patterns, and when there are
// some, the varying feet of each. A pentameter where patterns 2 and 3 tie ends in ": DS, SD",
// after the count in Roman numerals.
std::string recusatio(const Explicatio& x)
{
    std::string r = "Difficilior quam ut scandam : ";
    const int n = x.congruentes();
    if (n == 0)
        return r + "nullum schema congruit";
    r += numerusromanus(n) + " schemata congruunt :";
    // The separator is a single space before the first pattern and ", " before each later one.
    const char* inter = " ";
    for (std::size_t k = 0; k < x.congruentia.size(); ++k) {
        if (x.congruentia[k]) {
            r += inter;
            r += formulacongruens(x, k);
            inter = ", ";
        }
    }
    return r;
}

} // namespace scansio
