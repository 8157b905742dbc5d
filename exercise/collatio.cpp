// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "collatio.h"

#include <algorithm>
#include <array>

#include "numerusromanus.h"

namespace exercitatio {

using scansio::Explicatio;

std::span<const Observatio> Collatio::ad(std::int32_t columna) const
{
    // (std::ranges here would not build with the clang of the fuzz targets)
    struct Ordo {
        bool operator()(const Observatio& o, std::int32_t c) const { return o.columna < c; }
        bool operator()(std::int32_t c, const Observatio& o) const { return c < o.columna; }
    };
    const auto [a, b] = std::equal_range(observationes.begin(), observationes.end(), columna, Ordo{});
    // (a pointer and a count: the libc++ of emscripten has no span from two iterators)
    return {observationes.data() + (a - observationes.begin()), static_cast<std::size_t>(b - a)};
}

std::string sententia(const Observatio& o)
{
    const char* quid = o.status == Status::recta ? "Recte" : o.status == Status::falsa ? "Perperam" : "Deest";
    return o.ratio.empty() ? std::string(quid) : std::string(quid) + " : " + o.ratio;
}

std::string sententia(std::span<const Observatio> observationes)
{
    std::string s;
    for (const Observatio& o : observationes)
        s += (s.empty() ? "" : " ; ") + sententia(o);
    return s;
}

std::string notaeostensae(const scansio::Explicatio& x)
{
    std::string n = x.notaemagistri;
    for (const scansio::Syllaba& s : x.syllabae)
        if (scansio::repugnat(s) && s.columna >= 0 && static_cast<std::size_t>(s.columna) < n.size())
            n[static_cast<std::size_t>(s.columna)] = '?';
    return n;
}

namespace {

bool quantitas(char c) { return c == 'U' || c == '_'; }

std::size_t u(std::int32_t i) { return static_cast<std::size_t>(i); }

// The student's side of one comparison: the lines, and which position stands where.
struct Discipulus {
    std::string_view V, N;
    std::vector<bool> elisa; // per position: the student blanked this letter
};

class Comparatio {
public:
    Comparatio(Collatio& c, const Discipulus& d) : c_(c), x_(c.magister), d_(d) {}

    void quantitates();
    void elisiones();
    void lineae();
    void caesurae();

private:
    Observatio& nova(std::int32_t columna, Signum g, Status s, char discipuli)
    {
        Observatio& o = c_.observationes.emplace_back();
        o.columna = columna;
        o.signum = g;
        o.status = s;
        o.discipuli = discipuli;
        return o;
    }
    void syllaba(Observatio& o, std::int32_t s)
    {
        const scansio::Syllaba& syl = x_.syllabae[u(s)];
        o.syllaba = static_cast<std::int16_t>(s);
        o.columnamagistri = syl.columna;
    }
    // A syllable's reason, after the figure that made it a syllable of its own
    // (a diaeresis, a hiatus, a vocalic u) or that set its foot (a spondaic fifth foot).
    std::string ratio(const scansio::Syllaba& s) const
    {
        const std::int16_t f = x_.litterae[u(s.locus)].figura;
        const std::string r = scansio::rationes(x_, s);
        return f >= 0 ? scansio::ratio(x_, x_.figurae[u(f)]) + " ; " + r : r;
    }
    std::int32_t columna(std::int32_t locus) const
    {
        return locus >= 0 && u(locus) < c_.columnae.size() ? c_.columnae[u(locus)] : -1;
    }

    Collatio& c_;
    const Explicatio& x_;
    const Discipulus& d_;
};

void Comparatio::quantitates()
{
    const auto ultima = static_cast<std::int32_t>(x_.syllabae.size()) - 1;
    for (std::size_t k = 0; k < d_.N.size() && k < c_.loci.size(); ++k) {
        const std::int32_t p = c_.loci[k];
        if (!quantitas(d_.N[k]) || p < 0)
            continue;
        const scansio::Littera& l = x_.litterae[u(p)];
        Observatio& o = nova(static_cast<std::int32_t>(k), Signum::quantitas, Status::falsa, d_.N[k]);
        if (l.syllaba >= 0 && !l.secunda) {
            const scansio::Syllaba& s = x_.syllabae[u(l.syllaba)];
            syllaba(o, l.syllaba);
            o.magistri = s.nota;
            o.ratio = ratio(s);
            // the last syllable is free; an open mark is either quantity; where
            // the engine's mark contradicts its feet, the metre's value is right too
            if (s.nota == d_.N[k] || s.nota == '?' || l.syllaba == ultima
                || (scansio::repugnat(s) && s.metrica == d_.N[k]))
                o.status = Status::recta;
        } else if (l.figura >= 0) {
            // the second vowel of a synizesis, an i or u read as a consonant,
            // a hypermetric last syllable: no syllable of its own
            o.ratio = "nulla syllaba : " + scansio::ratio(x_, x_.figurae[u(l.figura)]);
            if (l.syllaba >= 0)
                syllaba(o, l.syllaba);
        } else if (l.secunda && l.syllaba >= 0) {
            // (a second vowel whose first went with an elision has no syllable to join)
            syllaba(o, l.syllaba);
            o.ratio = "nulla syllaba : altera littera diphthongi ; " + scansio::ratio(x_, x_.syllabae[u(l.syllaba)]);
        } else if (l.elisio >= 0) {
            o.elisio = l.elisio;
            o.columnamagistri = x_.elisiones[u(l.elisio)].columna;
            o.ratio = scansio::ratio(x_, x_.elisiones[u(l.elisio)]);
        } else if (l.consonans) {
            o.ratio = std::string("nulla syllaba : u post ") + (p > 0 ? x_.versus[u(p - 1)] : 'q') + " pro consonante";
        } else {
            o.ratio = "nulla syllaba";
        }
    }
    // the engine's syllables that the student left without a mark (an
    // elided letter is the elision's business)
    for (std::size_t s = 0; s < x_.syllabae.size(); ++s) {
        const scansio::Syllaba& syl = x_.syllabae[s];
        const std::int32_t k = columna(syl.locus);
        if (k < 0 || d_.elisa[u(syl.locus)] || quantitas(d_.N[u(k)]))
            continue;
        Observatio& o = nova(k, Signum::quantitas, Status::omissa, '\0');
        syllaba(o, static_cast<std::int32_t>(s));
        o.magistri = syl.nota;
        o.ratio = ratio(syl);
    }
}

void Comparatio::elisiones()
{
    const auto P = static_cast<std::int32_t>(x_.versus.size());
    for (std::int32_t p = 0; p < P; ++p) {
        if (!d_.elisa[u(p)])
            continue;
        const std::int32_t k = columna(p);
        const scansio::Littera& l = x_.litterae[u(p)];
        Observatio& o = nova(k, Signum::elisio, l.elisio >= 0 ? Status::recta : Status::falsa, d_.V[u(k)]);
        if (l.elisio >= 0) {
            o.elisio = l.elisio;
            o.columnamagistri = x_.elisiones[u(l.elisio)].columna;
            o.ratio = scansio::ratio(x_, x_.elisiones[u(l.elisio)]);
        } else {
            o.magistri = x_.versus[u(p)];
            o.ratio = "non eliditur";
            if (l.syllaba >= 0) {
                syllaba(o, l.syllaba);
                o.ratio += " ; " + scansio::ratio(x_, x_.syllabae[u(l.syllaba)]);
            }
            o.columnamagistri = l.columna; // where the engine keeps the letter
        }
    }
    // the engine's elisions of which the student kept a letter: one finding
    // each, at the first letter kept
    for (std::size_t e = 0; e < x_.elisiones.size(); ++e) {
        for (std::int32_t p = 0; p < P; ++p) {
            if (x_.litterae[u(p)].elisio != static_cast<std::int16_t>(e) || d_.elisa[u(p)] || columna(p) < 0)
                continue;
            Observatio& o = nova(columna(p), Signum::elisio, Status::omissa, '\0');
            o.elisio = static_cast<std::int16_t>(e);
            o.columnamagistri = x_.elisiones[e].columna;
            o.ratio = scansio::ratio(x_, x_.elisiones[e]);
            break;
        }
    }
}

void Comparatio::lineae()
{
    // how many of the engine's syllables have their vowel before a position
    const auto ante = [&](std::int32_t g) {
        return static_cast<int>(std::count_if(x_.syllabae.begin(), x_.syllabae.end(),
            [g](const scansio::Syllaba& s) { return s.locus < g; }));
    };
    std::array<bool, 7> inventa{};
    const auto K = static_cast<std::int32_t>(c_.loci.size());
    for (std::int32_t k = 0; k < K && u(k) < d_.N.size(); ++k) {
        if (d_.N[u(k)] != '|')
            continue;
        // the bar stands before the next character of the verse
        std::int32_t g = static_cast<std::int32_t>(x_.versus.size());
        for (std::int32_t j = k + 1; j < K; ++j) {
            if (c_.loci[u(j)] >= 0) {
                g = c_.loci[u(j)];
                break;
            }
        }
        const int sedes = ante(g);
        Observatio& o = nova(k, Signum::linea, Status::falsa, '|');
        if (sedes == 0) {
            // the opening bar is the verse's start: a bar before the first syllable doubles it
            o.linea = 0;
            o.ratio = scansio::ratio(x_, x_.lineae[0]);
            continue;
        }
        int par = -1;
        for (int j = 1; j <= 6; ++j)
            if (x_.lineae[u(j)].syllabae == sedes)
                par = j;
        if (par >= 0) {
            const scansio::Linea& l = x_.lineae[u(par)];
            o.linea = static_cast<std::int8_t>(par);
            o.columnamagistri = l.columna;
            o.magistri = '|';
            if (inventa[u(par)]) {
                o.ratio = "linea iterata ; " + scansio::ratio(x_, l);
            } else {
                inventa[u(par)] = true;
                o.status = Status::recta;
                o.ratio = scansio::ratio(x_, l);
            }
            continue;
        }
        // inside one of the engine's feet: the one of the syllable after the bar
        const int pes = u(sedes) < x_.syllabae.size() ? x_.syllabae[u(sedes)].pes : 6;
        o.ratio = "intra pedem " + numerusromanus(scansio::numeruspedis(x_, pes)) + " : "
            + std::string(scansio::nomenpedis(x_, pes));
    }
    // the engine's bars after feet I to V that the student did not place: at
    // the column after which the bar goes; the closing bar is not required
    for (int j = 1; j <= 5; ++j) {
        const scansio::Linea& l = x_.lineae[u(j)];
        const std::int32_t k = columna(l.prior);
        if (inventa[u(j)] || k < 0)
            continue;
        Observatio& o = nova(k, Signum::linea, Status::omissa, '\0');
        o.linea = static_cast<std::int8_t>(j);
        o.columnamagistri = l.columna;
        o.magistri = '|';
        o.ratio = scansio::ratio(x_, l);
    }
}

void Comparatio::caesurae()
{
    const scansio::Caesura& c = x_.caesura;
    // no letter that the engine keeps stands between the two places
    const auto eadem = [&](std::int32_t q) {
        if (!c.inventa || c.locus < 0)
            return false;
        for (std::int32_t p = std::min(q, c.locus); p <= std::max(q, c.locus); ++p)
            if (x_.versus[u(p)] != ' ' && x_.litterae[u(p)].elisio < 0)
                return false;
        return true;
    };
    bool inventa = false;
    for (std::size_t k = 0; k < c_.loci.size() && k < d_.N.size(); ++k) {
        const std::int32_t q = c_.loci[k];
        if (d_.N[k] != '/' || q < 0)
            continue; // the second "/" of a caesura stands for no letter
        Observatio& o = nova(static_cast<std::int32_t>(k), Signum::caesura, Status::falsa, '/');
        o.ratio = scansio::ratio(x_, c);
        if (!c.inventa)
            continue;
        o.caesura = true;
        o.columnamagistri = c.columna;
        if (!inventa && eadem(q)) {
            inventa = true;
            o.status = Status::recta;
            o.magistri = '/';
        } else {
            o.ratio = "non hic ; " + o.ratio;
        }
    }
    const std::int32_t k = c.inventa ? columna(c.locus) : -1;
    if (!inventa && k >= 0) {
        Observatio& o = nova(k, Signum::caesura, Status::omissa, '\0');
        o.caesura = true;
        o.columnamagistri = c.columna;
        o.magistri = '/';
        o.ratio = scansio::ratio(x_, c);
    }
}

} // namespace

void confer(std::string_view versus, std::string_view versusdiscipuli, std::string_view notaediscipuli, Collatio& c,
    bool doctior, scansio::Metrum metrum)
{
    scansio::explica(versus, c.magister, metrum, doctior);
    c.observationes.clear();
    c.loci.clear();
    c.columnae.assign(versus.size(), -1);

    // Where each position of the verse stands in the student's lines: a bar
    // is a column of its own, and of the two "/" of a caesura the first
    // stands on the space (or blanked letter) it replaced.
    Discipulus d{versusdiscipuli, notaediscipuli.substr(0, versusdiscipuli.size()), {}};
    d.V = d.V.substr(0, d.N.size());
    std::size_t i = 0;
    bool secunda = false;
    for (char n : d.N) {
        std::int32_t locus = -1;
        if (n == '/' && secunda)
            secunda = false;
        else if (n != '|') {
            secunda = n == '/';
            if (i < versus.size())
                locus = static_cast<std::int32_t>(i++);
        }
        c.loci.push_back(locus);
        if (locus >= 0)
            c.columnae[u(locus)] = static_cast<std::int32_t>(c.loci.size() - 1);
    }
    if (!c.magister.scansiofacta)
        return;

    // the letters the student blanked: a blank or a caesura where the verse has a letter
    d.elisa.assign(versus.size(), false);
    for (std::size_t p = 0; p < versus.size(); ++p) {
        const std::int32_t k = c.columnae[p];
        if (k < 0 || versus[p] == ' ')
            continue;
        const char v = d.V[u(k)];
        d.elisa[p] = v != versus[p] && (v == ' ' || v == '/');
    }

    Comparatio comparatio(c, d);
    comparatio.quantitates();
    comparatio.lineae();
    comparatio.elisiones();
    comparatio.caesurae();
    std::stable_sort(c.observationes.begin(), c.observationes.end(), [](const Observatio& a, const Observatio& b) {
        return a.columna != b.columna ? a.columna < b.columna : a.signum < b.signum;
    });
}

Collatio confer(const Exercitium& e)
{
    Collatio c;
    // explained as it was scanned, whatever the setting is now, in its metre
    confer(e.versuspurgatus, e.versusdiscipuli, e.notaediscipuli, c, e.exlexico, e.metrum);
    return c;
}

} // namespace exercitatio
