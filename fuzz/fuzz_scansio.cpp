// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through the normaliser and the engine, as a hexameter and as a
// pentameter, by the rules and read lexicon first: no crash, no read outside
// a line, an accepted verse always comes out well formed in its metre
// (lexicon first: in each foot or unit as many marks as its formula says),
// explained mark by mark and read aloud syllable by syllable.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "cave.h"
#include "explicatio.h"
#include "lexicon.h"
#include "litterae.h"
#include "machina.h"
#include "purgaversum.h"
#include "recitatio.h"
#include "transcriptio.h"

namespace {

// The explanation holds the engine's own lines, and every reason in it stands
// where it says.
void explicatioconstat(const scansio::Explicatio& x, const scansio::Machina& m)
{
    using scansio::Causa;
    const std::string& S = x.versus;
    cave(x.scansiofacta == m.scansiofacta && x.versusmagistri == m.versusmagistri);
    cave(x.exlexico == (m.exlexico && m.scansiofacta));
    cave(x.congruentia == m.congruentia);
    cave(x.litterae.size() == S.size());
    // each elision's letters stand at its position, and each deleted letter belongs to one elision
    std::size_t elisae = 0;
    for (std::size_t e = 0; e < x.elisiones.size(); ++e) {
        const scansio::Elisio& el = x.elisiones[e];
        cave(el.locus >= 0 && S.compare(static_cast<std::size_t>(el.locus), el.litterae.size(), el.litterae) == 0);
        cave(e == 0 || x.elisiones[e - 1].locus < el.locus);
        cave(!scansio::codex(el.causa).empty() && el.causa >= Causa::prodelisio && el.causa <= Causa::elisio);
        for (std::size_t k = 0; k < el.litterae.size(); ++k)
            cave(x.litterae[static_cast<std::size_t>(el.locus) + k].elisio == static_cast<int>(e));
        elisae += el.litterae.size();
        cave(!scansio::ratio(x, el).empty());
    }
    cave(static_cast<std::size_t>(std::count_if(x.litterae.begin(), x.litterae.end(),
             [](const scansio::Littera& l) { return l.elisio >= 0; }))
        == elisae);
    if (!x.scansiofacta) {
        cave(x.congruentes() != 1 && x.syllabae.empty() && x.columnae.empty());
        cave(!scansio::recusatio(x).empty());
        return;
    }
    const std::string& V = x.versusmagistri;
    const std::string& N = x.notaemagistri;
    cave(N == m.notaemagistri && x.columnae.size() == N.size());
    // one syllable for every mark, by column, its vowel in the mark's column
    std::size_t s = 0;
    for (std::size_t c = 0; c < N.size(); ++c) {
        if (!scansio::nota(N[c]))
            continue;
        cave(s < x.syllabae.size());
        const scansio::Syllaba& syl = x.syllabae[s];
        cave(syl.columna == static_cast<std::int32_t>(c) && syl.nota == N[c]);
        cave(syl.locus >= 0 && static_cast<std::size_t>(syl.locus) < S.size() && V[c] == S[static_cast<std::size_t>(syl.locus)]);
        cave(x.columnae[c].syllaba == static_cast<int>(s) && x.litterae[static_cast<std::size_t>(syl.locus)].syllaba == static_cast<int>(s));
        cave(syl.pes == std::count(N.begin(), N.begin() + static_cast<long>(c), '|') && syl.pes >= 1 && syl.pes <= 6);
        switch (syl.causa) {
        case Causa::metrum: cave(syl.nota == '_' || syl.nota == 'U'); break;
        case Causa::media:
            // only a pentameter's middle, always long
            cave(x.metrum == scansio::Metrum::pentametrum && syl.pes == 3 && syl.nota == '_');
            break;
        case Causa::posterior:
            cave(x.metrum == scansio::Metrum::pentametrum && (syl.pes == 4 || syl.pes == 5));
            cave(syl.nota == '_' || syl.nota == 'U');
            break;
        case Causa::anceps: cave(syl.nota == '?' && s + 1 == x.syllabae.size()); break;
        case Causa::synizesis:
            // one long syllable of two vowels, the second silent in the same word
            cave(x.exlexico && syl.nota == '_' && syl.testes[0] == syl.locus && syl.testes[1] > syl.locus);
            cave(x.litterae[static_cast<std::size_t>(syl.testes[1])].secunda);
            break;
        case Causa::lexicon:
        case Causa::longalexico:
        case Causa::brevislexico:
        case Causa::reposita: {
            // only the lexicon-first scan sets them, on a vowel of the word it names
            cave(x.exlexico && (syl.nota == '_' || syl.nota == 'U'));
            cave(scansio::vocalis(S[static_cast<std::size_t>(syl.locus)]));
            const auto [a, b] = syl.testes;
            cave(a >= 0 && a <= syl.locus && syl.locus <= b && static_cast<std::size_t>(b) < S.size());
            const std::string_view verbum = std::string_view(S).substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a + 1));
            cave(verbum.find(' ') == std::string_view::npos);
            cave((a == 0 || S[static_cast<std::size_t>(a - 1)] == ' ') && (static_cast<std::size_t>(b) + 1 == S.size() || S[static_cast<std::size_t>(b) + 1] == ' '));
            break;
        }
        default:
            cave(syl.causa > Causa::nulla && syl.causa < Causa::metrum && syl.nota == scansio::notacausae(syl.causa));
            cave(scansio::vocalis(S[static_cast<std::size_t>(syl.locus)]));
            break;
        }
        cave(!scansio::ratio(x, syl).empty());
        ++s;
    }
    cave(s == x.syllabae.size());
    // each figure stands on a letter of the verse that it explains, in one word
    cave(x.exlexico || x.figurae.empty());
    for (std::size_t f = 0; f < x.figurae.size(); ++f) {
        const scansio::Figura& g = x.figurae[f];
        cave(g.locus >= 0 && g.locus <= g.altera && static_cast<std::size_t>(g.altera) < S.size());
        // two figures may stand on one letter (the e of a hypermetric aer read
        // as two syllables): the letter and its column name the last of them
        const int h = x.litterae[static_cast<std::size_t>(g.altera)].figura;
        cave(h >= static_cast<int>(f) && x.figurae[static_cast<std::size_t>(h)].altera == g.altera);
        cave(g.columna < 0 || x.columnae[static_cast<std::size_t>(g.columna)].figura == h);
        cave(g.verbum[0] <= g.locus && g.altera <= g.verbum[1]);
        cave(!scansio::ratio(x, g).empty() && !scansio::codex(g.causa).empty());
    }
    // every letter kept stands in its column ("#" the engine reads as a space)
    for (std::size_t p = 0; p < S.size(); ++p) {
        const auto c = x.litterae[p].columna;
        cave((c < 0) == (x.litterae[p].elisio >= 0));
        if (c >= 0)
            cave(V[static_cast<std::size_t>(c)] == (S[p] == '#' ? ' ' : S[p]));
    }
    for (std::size_t j = 0; j < x.lineae.size(); ++j) {
        const auto c = x.lineae[j].columna;
        cave(c >= 0 && N[static_cast<std::size_t>(c)] == '|' && (j == 0 || x.lineae[j - 1].columna < c));
        cave(!scansio::ratio(x, x.lineae[j]).empty());
    }
    if (x.caesura.inventa) {
        const auto c = static_cast<std::size_t>(x.caesura.columna);
        cave(N.compare(c - 1, 3, " //") == 0 && (x.caesura.pes == 3 || x.caesura.pes == 4));
        cave((x.caesura.causa == Causa::diaeresis) == (x.metrum == scansio::Metrum::pentametrum));
        cave(x.caesura.locus >= 0 && (S[static_cast<std::size_t>(x.caesura.locus)] == ' ' || S[static_cast<std::size_t>(x.caesura.locus)] == '#'));
    } else {
        cave(N.find('/') == std::string::npos);
    }
    for (std::size_t c = 0; c < N.size(); ++c)
        scansio::ratio(x, static_cast<std::int32_t>(c));
}

// The verse read aloud: every letter the engine kept is spoken once and in
// order, the syllables follow one another in time and along the columns, a
// long lasts two shorts, and the first syllable of each foot has the ictus.
void recitatioconstat(const scansio::Explicatio& x)
{
    const auto r = exercitatio::recitatio(x, 180);
    cave(r.has_value() == x.scansiofacta);
    if (!r)
        return;
    cave(r->syllabae.size() == x.syllabae.size());
    std::string lectae, scriptae;
    for (char c : x.versusmagistri)
        if (c >= 'a' && c <= 'z')
            scriptae += c;
    std::int32_t tempus = 0, ultima = -1;
    int pes = 0;
    for (const auto& s : r->syllabae) {
        lectae += s.litterae;
        cave(s.initium == tempus && s.duratio == (s.quantitas == '_' ? 360 : 180));
        tempus += s.duratio;
        cave(s.ictus == (s.pes != pes) && (s.pes == pes || s.pes == pes + 1));
        pes = s.pes;
        cave(ultima < s.prima && s.prima <= s.columna && s.columna <= s.ultima);
        ultima = s.ultima;
        cave(r->syllabaad(s.initium) == &s - r->syllabae.data());
    }
    cave(lectae == scriptae && pes == 6 && r->duratio() == tempus && r->syllabaad(tempus) == -1);
}

// An accepted verse: two lines of one length, seven bars, 13 to 17 marks
// (read lexicon first, 12 when the fifth foot is a spondee too).
void hexametrum(const scansio::Machina& m, long minimae = 13)
{
    if (!m.scansiofacta)
        return;
    const std::string& v = m.versusmagistri;
    const std::string& n = m.notaemagistri;
    cave(v.size() == n.size());
    // seven bars in the mark line; a "|" typed into the verse stays a character of it
    cave(std::count(n.begin(), n.end(), '|') == 7);
    cave(v.front() == '|' && v.back() == '|');
    const auto notae = std::count_if(n.begin(), n.end(), scansio::nota);
    cave(notae >= minimae && notae <= 17);
    for (std::size_t k = 0; k < v.size(); ++k)
        cave(n[k] != '|' || v[k] == '|');
}

// An accepted pentameter: two lines of one length, seven bars, 12 to 14
// marks, a long at the middle as the third of its five units.
void pentametrum(const scansio::Machina& m)
{
    if (!m.scansiofacta)
        return;
    const std::string& v = m.versusmagistri;
    const std::string& n = m.notaemagistri;
    cave(v.size() == n.size());
    cave(std::count(n.begin(), n.end(), '|') == 7);
    cave(v.front() == '|' && v.back() == '|');
    const auto notae = std::count_if(n.begin(), n.end(), scansio::nota);
    cave(notae >= 12 && notae <= 14);
    cave(m.formulapedum.size() == 5 && m.formulapedum[2] == 'L' && m.formulapedum.substr(3) == "DD");
    for (std::size_t k = 0; k < v.size(); ++k)
        cave(n[k] != '|' || v[k] == '|');
}

// Lexicon first: the first syllable long, only the last one open, and in
// each foot as many marks as its formula says (the sixth: two).
void pedes(const scansio::Machina& m)
{
    if (!m.scansiofacta)
        return;
    const std::string& n = m.notaemagistri;
    cave(n[n.find_first_of("_U?")] == '_' && n.find('?') == n.find_last_of('?'));
    int pes = 0, notae = 0;
    for (std::size_t k = 1; k < n.size(); ++k) {
        if (n[k] == '|') {
            ++pes;
            cave(pes <= 6 && m.formulapedum.size() == 5);
            cave(notae == (pes == 6 ? 2 : m.formulapedum[static_cast<std::size_t>(pes - 1)] == 'D' ? 3 : 2));
            notae = 0;
        } else if (scansio::nota(n[k])) {
            ++notae;
        }
    }
}

// Lexicon first, a pentameter: the first syllable long, only the last one
// open, and in each unit as many marks as its formula says (the final
// syllable: one).
void unitates(const scansio::Machina& m)
{
    if (!m.scansiofacta)
        return;
    const std::string& n = m.notaemagistri;
    cave(n[n.find_first_of("_U?")] == '_' && n.find('?') == n.find_last_of('?'));
    int unitas = 0, notae = 0;
    for (std::size_t k = 1; k < n.size(); ++k) {
        if (n[k] == '|') {
            ++unitas;
            cave(unitas <= 6 && m.formulapedum.size() == 5);
            const char u = unitas == 6 ? 'L' : m.formulapedum[static_cast<std::size_t>(unitas - 1)];
            cave(notae == (u == 'D' ? 3 : u == 'S' ? 2 : 1));
            notae = 0;
        } else if (scansio::nota(n[k])) {
            ++notae;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view textus(reinterpret_cast<const char*>(data), size);
    static scansio::Machina m; // kept between runs, as the window keeps it
    scansio::purgaversum(textus, m.versusmagistri);
    cave(m.versusmagistri.size() <= scansio::longitudomaxima);
    cave(m.versusmagistri.find("  ") == std::string::npos);
    static std::string purgatus;
    purgatus = m.versusmagistri;
    m.scandeversum();
    static scansio::Explicatio x; // its storage reused, too
    scansio::explica(purgatus, x);
    explicatioconstat(x, m);
    hexametrum(m);
    recitatioconstat(x);

    // lexicon first: a well-formed hexameter whose feet hold their marks,
    // explained as it stands
    static scansio::Machina d;
    d.versusmagistri = purgatus;
    d.scandeversumdoctius();
    cave(d.exlexico == d.scansiofacta);
    hexametrum(d, 12);
    pedes(d);
    static scansio::Explicatio xd;
    scansio::explica(purgatus, xd, true);
    explicatioconstat(xd, d);
    recitatioconstat(xd);

    // the same verse as a pentameter, explained as it is scanned
    static scansio::Machina p;
    p.versusmagistri = purgatus;
    p.scandepentametrum();
    pentametrum(p);
    static scansio::Explicatio xp;
    scansio::explica(purgatus, xp, scansio::Metrum::pentametrum);
    explicatioconstat(xp, p);

    // and read lexicon first: a well-formed pentameter whose units hold their
    // marks, explained as it stands
    static scansio::Machina pd;
    pd.versusmagistri = purgatus;
    pd.scandepentametrumdoctius();
    cave(pd.exlexico == pd.scansiofacta);
    pentametrum(pd);
    unitates(pd);
    static scansio::Explicatio xpd;
    scansio::explica(purgatus, xpd, scansio::Metrum::pentametrum, true);
    explicatioconstat(xpd, pd);

    // the lexicon: a form is listed with one code per letter, or not at all
    const std::string_view codices = scansio::lexicon().quantitates(textus);
    cave(codices.empty() || (codices.size() == textus.size() && codices.find_first_not_of("LS.") == std::string_view::npos));
    // pasted text: whatever comes in, the Latin-1 that goes out comes back unchanged
    const std::string latine = scansio::ex_utf8(textus);
    cave(scansio::ex_utf8(scansio::in_utf8(latine)) == latine);
    return 0;
}
