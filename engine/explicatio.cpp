// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "explicatio.h"

#include <algorithm>
#include <numeric>

#include "doctissima.h"
#include "litterae.h"
#include "machina.h"

namespace scansio {

// Resets the record for a new verse. origo starts as the identity, so "arma" gives {0, 1, 2, 3},
// and no position is marked as elided. causae is left empty until the caller sizes it.
void Testimonium::incipe(std::string_view v)
{
    versus.assign(v);
    const std::size_t longitudo = v.size();
    origo.resize(longitudo);
    std::iota(origo.begin(), origo.end(), 0);
    elisiones.clear();
    elisa.assign(longitudo, -1);
    causae.clear();
}

// Removes n characters at index a of the verse as elided so far, using origo to turn those indices
// into positions of the original verse. A call that would run past the current end records
// nothing.
void Testimonium::dele(std::size_t a, std::size_t n, Causa c, std::size_t testis)
{
    if (a + n > origo.size())
        return;
    Elisio e;
    e.locus = origo[a];
    // the letters as the verse had them (a "#" that stage 1 read as a space stays a "#")
    for (std::size_t k = a; k < a + n; ++k)
        e.litterae.push_back(versus[static_cast<std::size_t>(origo[k])]);
    e.causa = c;
    // testis is an index of the elided verse before this deletion, so it is translated while origo
    // still holds it. An index at or past the end gives -1.
    e.testis = testis < origo.size() ? origo[testis] : -1;
    const auto index = static_cast<std::int32_t>(elisiones.size());
    // Every deleted position points at the new elision's index in making order, which
    // ordinaelisiones later renumbers by position.
    for (std::size_t k = a; k < a + n; ++k)
        elisa[static_cast<std::size_t>(origo[k])] = index;
    elisiones.push_back(std::move(e));
    // Erasing comes last so the indices used above stay valid. Afterwards later characters move
    // down: origo {0..9} with dele(3, 2, ...) becomes {0, 1, 2, 5, 6, 7, 8, 9}, so a second
    // dele(3, 1, ...) deletes position 5.
    origo.erase(origo.begin() + static_cast<std::ptrdiff_t>(a), origo.begin() + static_cast<std::ptrdiff_t>(a + n));
}

// Records stage 3's rule for a character of the elided verse. Indices outside causae are ignored,
// so causae must be sized before stage 3 runs.
void Testimonium::metire(std::size_t index, Causa c)
{
    if (index < causae.size())
        causae[index] = c;
}

int Explicatio::congruentes() const
{
    return static_cast<int>(std::count(congruentia.begin(), congruentia.end(), true));
}

namespace {

// The letters a rule of stage 3 read after the vowel at index k of the elided
// verse, as positions of the normalised verse.
std::array<std::int32_t, 2> testes(const Testimonium& t, std::size_t k, Causa c)
{
    // Maps an index of the elided verse to its position, or -1 past the end, so a vowel near the
    // end yields -1 for a missing neighbour.
    const auto ad = [&](std::size_t j) { return j < t.origo.size() ? t.origo[j] : -1; };
    switch (c) {
    case Causa::positioduplex:
    case Causa::antevocalem:
    case Causa::naturas:
    case Causa::diphthongus: return {ad(k + 1), -1};
    case Causa::positio:
    case Causa::positiovocales:
    case Causa::anteh: return {ad(k + 1), ad(k + 2)};
    case Causa::positiotrans: return {ad(k + 1), ad(k + 3)}; // the word space between them
    case Causa::lexicon:
    case Causa::longalexico:
    case Causa::brevislexico:
    case Causa::reposita: {
        // the word around the vowel, in the verse before elision
        const std::string& v = t.versus;
        const std::int32_t p = ad(k);
        if (p < 0)
            return {-1, -1};
        // The search runs back from the vowel itself and forward from it. For example, in "arma
        // virum" the i at 6 finds the space at 4 and none after, so the word is {5, 9}.
        const std::size_t a = v.find_last_of(' ', static_cast<std::size_t>(p));
        const std::size_t b = std::min(v.find(' ', static_cast<std::size_t>(p)), v.size());
        return {a == std::string::npos ? 0 : static_cast<std::int32_t>(a + 1), static_cast<std::int32_t>(b - 1)};
    }
    default: return {-1, -1};
    }
}

// Stage 1's elisions, sorted by position, and each deleted letter's elision.
void ordinaelisiones(Testimonium& t, Explicatio& x)
{
    // Elisions are stored in the order stage 1 made them. A stable sort by locus gives verse order
    // and keeps making order for equal positions.
    std::vector<std::int32_t> ordo(t.elisiones.size());
    std::iota(ordo.begin(), ordo.end(), 0);
    std::stable_sort(ordo.begin(), ordo.end(), [&](std::int32_t a, std::int32_t b) {
        return t.elisiones[static_cast<std::size_t>(a)].locus < t.elisiones[static_cast<std::size_t>(b)].locus;
    });
    // novus maps an elision's making index to its sorted one: loci 12 then 4 give ordo {1, 0} and
    // novus {1, 0}. The elisions are moved out of t and appended, so x.elisiones must already be
    // empty.
    std::vector<std::int16_t> novus(ordo.size());
    for (std::size_t j = 0; j < ordo.size(); ++j) {
        novus[static_cast<std::size_t>(ordo[j])] = static_cast<std::int16_t>(j);
        x.elisiones.push_back(std::move(t.elisiones[static_cast<std::size_t>(ordo[j])]));
    }
    // x.litterae must hold one entry per position of the verse, as t.elisa does.
    for (std::size_t p = 0; p < t.elisa.size(); ++p)
        if (t.elisa[p] >= 0)
            x.litterae[p].elisio = novus[static_cast<std::size_t>(t.elisa[p])];
}

// Why the metre gave a syllable the mark the rules left open: a foot of the
// fitted pattern; in a pentameter also the long at the middle (unit 3) and
// the fixed second half (units 4 and 5).
Causa exmetro(Metrum metrum, int unitas)
{
    if (metrum != Metrum::pentametrum)
        return Causa::metrum;
    switch (unitas) {
    case 3: return Causa::media;
    case 4:
    case 5: return Causa::posterior;
    default: return Causa::metrum;
    }
}

// Reads the engine's final lines column by column: every column that is not
// a bar or part of " //" holds the next character of the elided verse.
void legecolumnas(const Testimonium& t, Explicatio& x, const std::vector<Causa>* priores = nullptr)
{
    // k walks the elided verse and advances only on columns that hold a verse character, so
    // columns and characters stay paired one to one.
    const std::string& W = x.notaemagistri;
    const std::size_t L = W.size();
    const std::size_t n = t.origo.size();
    x.columnae.assign(L, Columna{});
    std::size_t k = 0;
    int lineae = 0, syllabae = 0;
    for (std::size_t c = 0; c < L; ++c) {
        const char ch = W[c];
        const auto columna = static_cast<std::int32_t>(c);
        // lineae counts bars seen so far, the opening one included, so syllables after the bar
        // that closes foot 2 get pes 3. Only the first seven bars are recorded, matching the size
        // of x.lineae.
        if (ch == '|') {
            if (lineae < 7) {
                Linea& l = x.lineae[static_cast<std::size_t>(lineae)];
                l.columna = columna;
                l.pes = static_cast<std::int8_t>(lineae);
                l.syllabae = static_cast<std::int8_t>(syllabae);
                x.columnae[c].linea = static_cast<std::int8_t>(lineae);
            }
            ++lineae;
            continue;
        }
        // The space just before a "/" counts as part of " //", so none of the three caesura
        // columns consumes a verse character.
        if (ch == '/' || (ch == ' ' && c + 1 < L && W[c + 1] == '/')) {
            x.columnae[c].caesura = true;
            if (ch == '/' && !x.caesura.inventa) {
                x.caesura.inventa = true;
                x.caesura.columna = columna;
                x.caesura.pes = static_cast<std::int8_t>(lineae);
                // With the opening bar counted, lineae is 3 inside foot 3, which gives the
                // penthemimeres. A caesura in any other foot gives the hephthemimeres.
                x.caesura.causa = x.metrum == Metrum::pentametrum ? Causa::diaeresis
                    : lineae == 3                                ? Causa::penthemimeres
                                                                 : Causa::hephthemimeres;
            }
            continue;
        }
        if (k >= n)
            continue; // the lines never hold more than the elided verse
        const std::int32_t locus = t.origo[k];
        x.columnae[c].locus = locus;
        x.litterae[static_cast<std::size_t>(locus)].columna = columna;
        if (nota(ch)) {
            Syllaba s;
            s.columna = columna;
            s.locus = locus;
            s.nota = ch;
            // A character beyond causae, or one stage 3 left without a rule, takes its reason from
            // its mark: "?" is anceps, and any other mark takes the metre at this foot.
            s.causa = k < t.causae.size() ? t.causae[k] : Causa::nulla;
            if (s.causa == Causa::nulla)
                s.causa = ch == '?' ? Causa::anceps : exmetro(x.metrum, lineae);
            s.pes = static_cast<std::int8_t>(lineae);
            s.testes = testes(t, k, s.causa);
            // priores is passed only by the lexicon-first scan.
            if (priores && k < priores->size())
                s.prior = (*priores)[k];
            const auto index = static_cast<std::int16_t>(x.syllabae.size());
            x.columnae[c].syllaba = index;
            x.litterae[static_cast<std::size_t>(locus)].syllaba = index;
            x.syllabae.push_back(s);
            ++syllabae;
        }
        ++k;
    }
    // notaemetri keeps W's length, so a syllable's column indexes straight into it.
    const std::string metrica = notaemetri(W);
    for (Syllaba& s : x.syllabae)
        s.metrica = metrica[static_cast<std::size_t>(s.columna)];
}

// The verse characters on either side of each bar, the word space after the
// caesura, and the column where each elision's letters stood.
void confinia(Explicatio& x)
{
    // For each recorded bar, finds the nearest verse character on its left and on its right. With
    // none on the right, sequens stays the verse's length.
    const auto L = static_cast<std::int32_t>(x.columnae.size());
    const auto locus = [&](std::int32_t c) { return x.columnae[static_cast<std::size_t>(c)].locus; };
    for (Linea& l : x.lineae) {
        if (l.columna < 0)
            continue;
        for (std::int32_t c = l.columna - 1; c >= 0 && l.prior < 0; --c)
            l.prior = locus(c);
        l.sequens = static_cast<std::int32_t>(x.versus.size());
        for (std::int32_t c = l.columna + 1; c < L; ++c) {
            if (locus(c) >= 0) {
                l.sequens = locus(c);
                break;
            }
        }
    }
    // columna is the first "/", so two columns on is the character after " //".
    if (x.caesura.inventa && x.caesura.columna + 2 < L)
        x.caesura.locus = locus(x.caesura.columna + 2);

    // For each elision, a scan of every letter finds its last deleted position. The first later
    // letter that kept a column then gives where the letters stood, or the last column if there is
    // none. For example, deleted positions 10 and 11 with position 12 in column 14 give column 14.
    const auto P = static_cast<std::int32_t>(x.litterae.size());
    for (std::size_t e = 0; e < x.elisiones.size(); ++e) {
        std::int32_t ultima = -1;
        for (std::int32_t p = 0; p < P; ++p)
            if (x.litterae[static_cast<std::size_t>(p)].elisio == static_cast<std::int16_t>(e))
                ultima = p;
        std::int32_t columna = L - 1;
        for (std::int32_t p = ultima + 1; p < P; ++p) {
            if (x.litterae[static_cast<std::size_t>(p)].columna >= 0) {
                columna = x.litterae[static_cast<std::size_t>(p)].columna;
                break;
            }
        }
        x.elisiones[e].columna = columna;
        // When several elisions fall before the same column, the column keeps the first of them in
        // verse order.
        if (columna >= 0 && x.columnae[static_cast<std::size_t>(columna)].elisio < 0)
            x.columnae[static_cast<std::size_t>(columna)].elisio = static_cast<std::int16_t>(e);
    }
}

// The same for the lexicon-first scan, in the verse's metre, from what it
// tells of the reading it took.
void explicadocte(std::string_view versus, Explicatio& x)
{
    // docte::scande fills the machine's lines, the record t and the report r. Elisions are sorted
    // before the refusal check, so a refused verse still keeps them.
    Machina m;
    Testimonium t;
    docte::Relatio r;
    m.versusmagistri.assign(versus);
    docte::scande(m, x.metrum, &t, &r);
    ordinaelisiones(t, x);
    x.scansiofacta = m.scansiofacta;
    x.exlexico = m.exlexico;
    x.congruentia = m.congruentia;
    if (!x.scansiofacta) {
        x.versusmagistri = m.versusmagistri;
        return;
    }
    x.versusmagistri = m.versusmagistri;
    x.notaemagistri = m.notaemagistri;
    x.formulapedum = m.formulapedum;
    x.spondiacus = r.spondiacus;
    // The report's rules are padded with nulla to the elided verse's length, so characters without
    // a rule fall back to anceps or the metre in legecolumnas.
    t.causae = r.causae;
    t.causae.resize(t.origo.size(), Causa::nulla);
    legecolumnas(t, x, &r.priores);

    const auto locus = [&](std::int32_t k) {
        return k >= 0 && static_cast<std::size_t>(k) < t.origo.size() ? t.origo[static_cast<std::size_t>(k)] : -1;
    };
    // letters without a syllable of their own
    for (std::size_t k = 0; k < r.tacitae.size() && k < t.origo.size(); ++k) {
        Littera& l = x.litterae[static_cast<std::size_t>(t.origo[k])];
        switch (r.tacitae[k]) {
        case '#':
            if (const std::int32_t prima = locus(r.primae[k]); prima >= 0) {
                l.secunda = true;
                l.syllaba = x.litterae[static_cast<std::size_t>(prima)].syllaba;
            }
            break;
        case 'w':
        case 'j': l.consonans = true; break;
        default: break;
        }
    }
    // the figures, by the letter they explain
    const auto verbum = [&](std::int32_t p) -> std::array<std::int32_t, 2> {
        const std::size_t a = x.versus.find_last_of(' ', static_cast<std::size_t>(p));
        const std::size_t b = std::min(x.versus.find(' ', static_cast<std::size_t>(p)), x.versus.size());
        return {a == std::string::npos ? 0 : static_cast<std::int32_t>(a + 1), static_cast<std::int32_t>(b) - 1};
    };
    for (const docte::FiguraLecta& f : r.figurae) {
        Figura g;
        g.causa = f.causa;
        g.locus = locus(static_cast<std::int32_t>(f.prima));
        g.altera = locus(static_cast<std::int32_t>(f.altera));
        // A figure whose index lies outside the elided verse has no position and is dropped.
        if (g.locus < 0 || g.altera < 0)
            continue;
        g.verbum = verbum(g.locus);
        x.figurae.push_back(g);
    }
    if (x.spondiacus) {
        // the fifth foot's second syllable, long where a dactyl has a short one
        int n = 0;
        for (const Syllaba& s : x.syllabae) {
            if (s.pes == 5 && ++n == 2) {
                Figura g;
                g.causa = Causa::spondiacus;
                g.locus = g.altera = s.locus;
                g.verbum = verbum(s.locus);
                x.figurae.push_back(g);
            }
        }
    }
    // Sorting by altera makes each figure's index follow verse order. The stable sort keeps the
    // report's order for figures on the same letter.
    std::stable_sort(x.figurae.begin(), x.figurae.end(),
        [](const Figura& a, const Figura& b) { return a.altera < b.altera; });
    for (std::size_t j = 0; j < x.figurae.size(); ++j) {
        Figura& g = x.figurae[j];
        Littera& l = x.litterae[static_cast<std::size_t>(g.altera)];
        l.figura = static_cast<std::int16_t>(j);
        g.columna = l.columna;
        if (g.columna >= 0)
            x.columnae[static_cast<std::size_t>(g.columna)].figura = static_cast<std::int16_t>(j);
    }
    // a synizesis is explained by its two vowels
    for (Syllaba& s : x.syllabae) {
        if (s.causa != Causa::synizesis)
            continue;
        for (const Figura& g : x.figurae)
            if (g.causa == Causa::synizesis && g.locus == s.locus)
                s.testes = {g.locus, g.altera};
    }
    // confinia comes last because it needs every column and letter set above.
    confinia(x);
}

} // namespace

// Rewrites each foot's marks from how many it holds. Taking "_" and "U" as marks, "|_UU|__|"
// becomes "|_UU|_?|": the first foot of three gets "_", "U", "U", the second of two gets "_", "_",
// and then the verse's last mark becomes "?". Bars and other characters are copied unchanged.
std::string notaemetri(std::string_view notaemagistri)
{
    std::string m(notaemagistri);
    std::size_t ultima = m.size();
    std::size_t pedis[3] = {}; // the columns of the foot's first three syllables
    std::size_t n = 0;         // syllables of the foot so far
    const auto claude = [&] {
        if (n >= 1)
            m[pedis[0]] = '_';
        if (n == 2)
            m[pedis[1]] = '_';
        if (n == 3)
            m[pedis[1]] = m[pedis[2]] = 'U';
        n = 0;
    };
    for (std::size_t c = 0; c < m.size(); ++c) {
        if (m[c] == '|') {
            claude();
        } else if (nota(m[c])) {
            if (n < 3)
                pedis[n] = c;
            ++n;
            ultima = c;
        }
    }
    // A closing call handles marks after the last bar. With no marks at all, ultima stays past the
    // end and nothing becomes "?".
    claude();
    if (ultima < m.size())
        m[ultima] = '?';
    return m;
}

// A "?" on either side never counts as a contradiction.
bool repugnat(const Syllaba& s) { return (s.nota == 'U' && s.metrica == '_') || (s.nota == '_' && s.metrica == 'U'); }

void explica(std::string_view versus, Explicatio& x, bool doctior)
{
    explica(versus, x, Metrum::hexametrum, doctior);
}

// x may be reused, so every field is reset before either path runs. litterae gets one entry per
// verse position.
void explica(std::string_view versus, Explicatio& x, Metrum metrum, bool doctior)
{
    const bool pentameter = metrum == Metrum::pentametrum;
    x.versus.assign(versus);
    x.metrum = metrum;
    x.scansiofacta = false;
    x.exlexico = false;
    x.spondiacus = false;
    x.congruentia.fill(false);
    x.versusmagistri.clear();
    x.notaemagistri.clear();
    x.formulapedum.clear();
    x.syllabae.clear();
    x.elisiones.clear();
    x.lineae = {};
    x.caesura = {};
    x.litterae.assign(versus.size(), Littera{});
    x.columnae.clear();
    x.figurae.clear();
    if (doctior)
        return explicadocte(versus, x);

    // The engine's own stages, asked for their reasons.
    Machina m;
    Testimonium t;
    m.versusmagistri.assign(versus);
    // elide records each deletion in t. causae is sized to the elided verse before metiresyllabas
    // because metire ignores indices outside it.
    m.elide(&t);
    m.notadiphthongos();
    t.causae.assign(t.origo.size(), Causa::nulla);
    m.metiresyllabas(&t);
    // stage 3 leaves a "#" on the second letter of each diphthong and the w
    // of stage 2 on a u read as a consonant
    std::vector<std::pair<std::size_t, std::size_t>> diphthongi; // second letter, first letter
    // The loop bound keeps k + 2 inside quantitates, the entry read for elided character k. A "#"
    // at k = 0 has no preceding letter and is skipped.
    for (std::size_t k = 0; k < t.origo.size() && k + 2 < m.quantitates.size(); ++k) {
        const auto p = static_cast<std::size_t>(t.origo[k]);
        const char c = m.quantitates[k + 2];
        if (c == '#' && k > 0) {
            x.litterae[p].secunda = true;
            diphthongi.emplace_back(p, static_cast<std::size_t>(t.origo[k - 1]));
        } else if (c == 'w' && versus[p] == 'u')
            x.litterae[p].consonans = true;
    }
    // Elisions are sorted before the refusal check so a refused verse keeps them and its elided
    // line.
    ordinaelisiones(t, x);
    if (pentameter)
        m.conferpentametrum();
    else
        m.conferschemata();
    x.scansiofacta = m.scansiofacta;
    x.congruentia = m.congruentia;
    if (!x.scansiofacta) {
        x.versusmagistri = m.versusmagistri;
        return;
    }
    // The feet are divided only for an accepted verse.
    if (pentameter)
        m.dividepentametrum();
    else
        m.dividepedes();
    x.versusmagistri = m.versusmagistri;
    x.notaemagistri = m.notaemagistri;
    x.formulapedum = m.formulapedum;
    legecolumnas(t, x);
    // a diphthong's second letter belongs to its syllable
    for (const auto& [secunda, prima] : diphthongi)
        x.litterae[secunda].syllaba = x.litterae[prima].syllaba;
    confinia(x);
}

Explicatio explica(std::string_view versus, bool doctior)
{
    return explica(versus, Metrum::hexametrum, doctior);
}

// Builds a fresh explanation and fills it through the reference overload.
Explicatio explica(std::string_view versus, Metrum metrum, bool doctior)
{
    Explicatio x;
    explica(versus, x, metrum, doctior);
    return x;
}

} // namespace scansio
