// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// One reading of a verse, lexicon first: stage 1 and the words looked up
// once, then for each reading stage 2 with the devices that mend its
// diphthongs and consonants, and stage 3 with the lists' and the lexicon's
// lengths.
#include <algorithm>
#include <array>
#include <tuple>

#include "doctissima.h"
#include "lexicon.h"
#include "litterae.h"

namespace scansio::docte {

namespace {

constexpr std::size_t npos = std::string::npos;

// The longest form the lexicon can hold, and so the longest word looked up.
constexpr std::size_t litteraeplurimae = 255;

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

bool nota(char c) { return c == '_' || c == 'U' || c == '?'; }
bool certa(char c) { return c == 'L' || c == 'S'; }

// The codes of a word's form, one per letter. A form in que, ne or ve whose
// base the lexicon lists is read both whole and as its base with the
// enclitic (whose e is short); where the two readings differ, the vowel is
// left unknown. `basis` is then the length of the base.
void codicesverbi(const Lexicon& lex, const std::string& clavis, std::string& codices, std::size_t& basis)
{
    const std::string_view tota = lex.quantitates(clavis);
    std::string_view radix;
    std::size_t encliticae = 0;
    for (const std::string_view enclitica : {"que", "ne", "ue"}) {
        if (clavis.size() > enclitica.size() + 1 && clavis.ends_with(enclitica)) {
            radix = lex.quantitates(std::string_view(clavis).substr(0, clavis.size() - enclitica.size()));
            if (!radix.empty()) {
                encliticae = enclitica.size();
                break;
            }
        }
    }
    basis = clavis.size() - encliticae;
    if (radix.empty()) {
        if (tota.empty())
            codices.assign(clavis.size(), '.');
        else
            codices.assign(tota);
        return;
    }
    // the base, then the enclitic: its consonants (and the u of que), then a short e
    codices.assign(radix);
    codices.append(encliticae - 1, '.');
    codices.push_back('S');
    if (!tota.empty())
        for (std::size_t j = 0; j < clavis.size(); ++j)
            if (codices[j] != tota[j])
                codices[j] = '.';
}

// A short vowel at index i does not make a short syllable where a mute and a
// liquid follow (also with an h between: th, ch, ph before l or r), or where
// the word ends and a consonant follows, then a consonant, the word end or
// the end of the line: the syllable may be long by position. The guards and
// the closing NUL keep every read inside the line.
bool brevisincerta(const std::string& q, std::size_t i)
{
    const char n1 = q[i + 1], n2 = q[i + 2], n3 = q[i + 3];
    if (muta(n1) && (liquida(n2) || (n2 == 'h' && liquida(n3))))
        return true;
    const bool finislineae = i + 3 >= q.size() - 2;
    return n1 == ' ' && consonans(n2) && (consonans(n3) || n3 == ' ' || finislineae);
}

// Is index i the first letter of a diphthong that stage 2 wrote in capitals?
// Its capitals come in pairs, counted from the first of a run.
bool parcapitalium(const std::string& q, std::size_t i)
{
    if (!diphthongus(q[i]) || !diphthongus(q[i + 1]))
        return false;
    std::size_t ante = 0;
    while (i - ante > 0 && diphthongus(q[i - ante - 1]))
        ++ante;
    return ante % 2 == 0;
}

} // namespace

void Lector::incipe(Machina& m, Testimonium* testis)
{
    numerusverborum_ = 0;
    purgatus_ = m.versusmagistri; // the normalised verse, before stage 1 changes it
    const std::string& purgatus = purgatus_;
    m.elide(testis);
    elisus_ = m.versusmagistri;
    hypermetrum_ = false;

    const Lexicon* lex = nullptr;
    const Indices* ind = nullptr;
    // The verse after stage 1 and the normalised verse have the same word
    // spaces: their words are taken pairwise.
    for (std::size_t a = 0, b = 0;;) {
        const std::size_t ea = std::min(elisus_.find(' ', a), elisus_.size());
        const std::size_t eb = std::min(purgatus.find(' ', b), purgatus.size());
        if (numerusverborum_ == verba_.size())
            verba_.emplace_back();
        Verbum& w = verba_[numerusverborum_];
        ++numerusverborum_;
        w.initium = a;
        w.longitudo = ea - a;
        w.locus = b;
        w.clavis.clear();
        w.loci.clear();
        for (std::size_t p = b; p < eb; ++p) {
            if (const char f = forma(purgatus[p])) {
                w.clavis.push_back(f);
                w.loci.push_back(static_cast<std::uint32_t>(p - b));
            }
        }
        // what stage 1 kept of the word must be its start: a prodelided est
        // or es (st, s) is read by the rules alone, as is a word elided whole
        w.omissum = w.longitudo == 0 || w.longitudo > eb - b || w.clavis.empty()
            || purgatus.compare(b, w.longitudo, elisus_, a, w.longitudo) != 0;
        w.lemmata = {};
        if (w.omissum || w.clavis.size() > litteraeplurimae) {
            w.codices.assign(w.clavis.size(), '.');
            w.basis = w.clavis.size();
        } else {
            if (!lex) {
                lex = &lexicon();
                ind = &indices();
            }
            codicesverbi(*lex, w.clavis, w.codices, w.basis);
            for (std::size_t k = 0; k < numerusindicum; ++k)
                w.lemmata[k] = ind->quaere(static_cast<Index>(k), w.clavis);
        }
        if (ea >= elisus_.size() || eb >= purgatus.size()) {
            // the last word: may its last syllable stand outside the metre?
            std::size_t z = eb;
            while (z > b && forma(purgatus[z - 1]) == '\0')
                --z;
            const char ultima = z > b ? purgatus[z - 1] : '\0';
            const char paenultima = z > b + 1 ? purgatus[z - 2] : '\0';
            hypermetrum_ = vocalis(ultima) || (ultima == 'm' && vocalis(paenultima));
            break;
        }
        a = ea + 1;
        b = eb + 1;
    }
}

std::size_t Lector::locus(const Verbum& w, std::size_t n) const
{
    if (n >= w.loci.size() || w.loci[n] >= w.longitudo)
        return npos;
    return 2 + w.initium + w.loci[n];
}

bool Lector::fac(const Parametri& p, Genus g, std::size_t index, Modus modus)
{
    const bool mutata = p.mutata && p.mutata->genus == g && p.mutata->index == index;
    if (modus != Modus::semper)
        correctiones_.push_back({g, static_cast<std::uint32_t>(index), modus});
    switch (modus) {
    case Modus::optionalis: return !mutata;
    case Modus::alternativa: return mutata;
    default: return true;
    }
}

void Lector::figura(Causa c, std::size_t prima, std::size_t altera)
{
    figurae_.push_back({c, static_cast<std::uint32_t>(prima), static_cast<std::uint32_t>(altera)});
}

// Stage 2's devices, for one word.
void Lector::figurae2(Machina& m, const Verbum& w, const Parametri& p)
{
    std::string& q = m.quantitates;
    const std::size_t N = w.clavis.size();
    const auto verse = [&](std::size_t i) { return elisus_[i - 2]; };

    // a) a listed diaeresis: the diphthong is two vowels
    for (const Lemma& l : w.lemmata[static_cast<std::size_t>(Index::diaeresis)]) {
        const std::size_t i = locus(w, l.loci[0]);
        if (i == npos || locus(w, l.loci[0] + 1u) != i + 1 || !parcapitalium(q, i))
            continue;
        if (fac(p, Genus::diaeresis, i, l.modus)) {
            q[i] = verse(i);
            q[i + 1] = verse(i + 1);
            figura(Causa::diaeresisverbi, i, i + 1);
        }
    }
    // b) a hiatus the lexicon knows: it gives either letter a length of its own
    for (std::size_t n = 0; n + 1 < N; ++n) {
        const std::size_t i = locus(w, n);
        if (i == npos || locus(w, n + 1) != i + 1 || !parcapitalium(q, i))
            continue;
        if (certa(w.codices[n]) || certa(w.codices[n + 1])) {
            q[i] = verse(i);
            q[i + 1] = verse(i + 1);
            figura(Causa::hiatuslexico, i, i + 1);
        }
        ++n; // the diphthong's second letter opens no pair
    }
    // c) eu, which stage 2 keeps apart before s and m, is a diphthong in the
    // Greek names in -eus (Tydeus, Orpheus) and at the start of Eumenides,
    // Eumelus, where the lexicon gives neither letter a length
    const std::string_view basis = std::string_view(w.clavis).substr(0, w.basis);
    for (std::size_t n = 0; n + 1 < N; ++n) {
        const std::size_t i = locus(w, n);
        if (i == npos || locus(w, n + 1) != i + 1 || q[i] != 'e' || q[i + 1] != 'u')
            continue;
        if (w.codices[n] != '.' || w.codices[n + 1] != '.')
            continue;
        const bool eus = basis.ends_with("eus") && n + 3 == basis.size() && n > 0 && !vocalis(w.clavis[n - 1]);
        const bool eum = n == 0 && basis.size() > 3 && (basis[2] == 'm' || basis[2] == 's');
        if (eus || eum) {
            q[i] = 'E';
            q[i + 1] = 'U';
            figura(Causa::diphthonguslexico, i, i + 1);
        }
    }
    // d) a u after g that the lexicon gives a length is a vowel (ambiguus,
    // exiguus), though not after ng (sanguis, lingua)
    for (std::size_t n = 1; n < N; ++n) {
        const std::size_t i = locus(w, n);
        if (i != npos && q[i] == 'w' && q[i - 1] == 'g' && q[i - 2] != 'n' && certa(w.codices[n])) {
            q[i] = 'u';
            figura(Causa::vocalislexico, i, i);
        }
    }
    // e) a listed i or u before a vowel is a consonant
    for (const Lemma& l : w.lemmata[static_cast<std::size_t>(Index::consonans)]) {
        const std::size_t i = locus(w, l.loci[0]);
        if (i == npos || (q[i] != 'i' && q[i] != 'u') || !(vocalis(q[i + 1]) || diphthongus(q[i + 1])))
            continue;
        if (fac(p, Genus::consonans, i, l.modus)) {
            q[i] = q[i] == 'i' ? 'j' : 'v';
            figura(Causa::consonans, i, i);
        }
    }
    // f) an i between vowels (Troia, Graius, deiecit) is a consonant, unless
    // the lexicon gives it a length; before an elided vowel too (Troi(a) is
    // one long syllable)
    for (std::size_t n = 1; n + 1 < N; ++n) {
        const std::size_t i = locus(w, n);
        if (i == npos || q[i] != 'i' || !(vocalis(q[i - 1]) || diphthongus(q[i - 1])))
            continue;
        // the next letter of the word as the verse writes it, elided or not
        if (!vocalis(purgatus_[w.locus + w.loci[n + 1]]) || certa(w.codices[n]))
            continue;
        if (fac(p, Genus::inter, i, Modus::optionalis)) {
            q[i] = 'j';
            figura(Causa::consonansinter, i, i);
        }
    }
}

// Stage 3 as the rules have it, but for a vowel before two vowels: it is long
// by position only where the first of them is an i (a consonant between
// vowels: eius, maior); before any other (Eois, Eoo) it is short before a
// vowel, unless the lexicon knows better.
void Lector::metire(Machina& m)
{
    std::string& q = m.quantitates;
    char* const x = q.data();
    const std::size_t finis = q.size() - 2;
    for (std::size_t i = 2; i < finis; ++i) {
        const char c = x[i];
        if (!est(c, static_cast<Classis>(VocalisOmnis | Diphthongus)))
            continue;
        const char n1 = x[i + 1], n2 = x[i + 2], n3 = x[i + 3];
        Causa causa = Causa::nulla;
        Gradus g = Gradus::apertus;
        if (duplex(n1))
            causa = Causa::positioduplex;
        else if (muta(n1) && liquida(n2))
            causa = Causa::nulla; // a mute followed by a liquid does not make the syllable long
        else if (consonans(n1) && consonans(n2))
            causa = Causa::positio;
        else if (consonans(n1) && n2 == ' ' && consonans(n3))
            causa = Causa::positiotrans;
        else if (n1 == 'i' && vocalis(n2))
            causa = Causa::positiovocales;
        if (causa != Causa::nulla) {
            g = Gradus::positio;
        } else if (!(c == 'i' && n1 == 'u') && (vocalis(n1) || (n1 == 'h' && (vocalis(n2) || n2 == ' ')))) {
            causa = vocalis(n1) ? Causa::antevocalem : Causa::anteh;
            g = Gradus::antevocalem;
        } else if ((c == 'a' || c == 'e' || c == 'o') && n1 == 's' && n2 == ' ') {
            causa = Causa::naturas;
            g = Gradus::natura;
        } else if (c == 'o' && n1 == ' ') {
            // the o of modo stays open; the verse's own letters are read
            const std::size_t v = i - 2;
            if (!(v >= 3 && elisus_.compare(v - 3, 4, "modo") == 0)) {
                causa = Causa::naturao;
                g = Gradus::natura;
            }
        } else if (diphthongus(c) && diphthongus(n1)) {
            x[i + 1] = '#'; // the second letter is silenced
            causa = Causa::diphthongus;
            g = Gradus::diphthongus;
        }
        x[i] = notacausae(causa);
        causae_[i] = causa;
        gradus_[i] = g;
    }
}

// Stage 3's lists and lexicon, for one word.
void Lector::notae3(Machina& m, const Verbum& w, const Parametri& p)
{
    std::string& q = m.quantitates;
    const auto pone = [&](std::size_t i, char signum, Causa causa, char reserva) {
        reservae_[i] = reserva;
        priores_[i] = causae_[i];
        causae_[i] = causa;
        gradus_[i] = Gradus::mutatus;
        q[i] = signum;
    };

    // a listed synizesis: the two vowels are one long syllable
    for (const Lemma& l : w.lemmata[static_cast<std::size_t>(Index::synizesis)]) {
        const std::size_t i = locus(w, l.loci[0]);
        const std::size_t j = locus(w, l.loci[1]);
        if (i == npos || j == npos || !nota(q[i]) || !nota(q[j]))
            continue;
        if (fac(p, Genus::synizesis, i, l.modus)) {
            pone(i, '_', Causa::synizesis, '\0');
            gradus_[j] = Gradus::mutatus;
            q[j] = '#';
            figura(Causa::synizesis, i, j);
        }
    }
    // a vowel the lists call long or short
    for (const auto& [index, signum, causa] : {std::tuple{Index::longa, '_', Causa::longalexico},
             std::tuple{Index::brevis, 'U', Causa::brevislexico}}) {
        for (const Lemma& l : w.lemmata[static_cast<std::size_t>(index)]) {
            const std::size_t i = locus(w, l.loci[0]);
            if (i == npos || !nota(q[i]) || q[i] == signum)
                continue;
            // an open mark filled is the lexicon's; a rule's mark overruled, its own cause
            pone(i, signum, q[i] == '?' ? Causa::lexicon : causa, q[i]);
        }
    }
    // the lexicon: an open vowel takes the length it knows (a short one not
    // where the syllable may still be long by position); it lengthens a vowel
    // the rules shorten before a vowel (Aeneas, Laocoon, Grai) and shortens
    // one they lengthen by its ending (a final o, as, es, os)
    for (std::size_t n = 0; n < w.clavis.size(); ++n) {
        const std::size_t i = locus(w, n);
        if (i == npos)
            continue;
        const char c = w.codices[n];
        switch (gradus_[i]) {
        case Gradus::apertus:
            if (c == 'L')
                pone(i, '_', Causa::lexicon, '?');
            else if (c == 'S' && !brevisincerta(q, i))
                pone(i, 'U', Causa::lexicon, '?');
            break;
        case Gradus::antevocalem:
            if (c == 'L')
                pone(i, '_', Causa::longalexico, 'U');
            break;
        case Gradus::natura:
            if (c == 'S')
                pone(i, 'U', Causa::brevislexico, '_');
            else
                reservae_[i] = '?'; // a second reading may take the ending's length away
            break;
        default: break;
        }
    }
}

void Lector::lege(Machina& m, const Parametri& p)
{
    ultima_ = p;
    m.notadiphthongos();
    std::string& q = m.quantitates;
    const std::size_t L = q.size();
    gradus_.assign(L, Gradus::nullus);
    reservae_.assign(L, '\0');
    causae_.assign(L, Causa::nulla);
    priores_.assign(L, Causa::nulla);
    correctiones_.clear();
    figurae_.clear();

    for (std::size_t k = 0; k < numerusverborum_; ++k)
        if (!verba_[k].omissum)
            figurae2(m, verba_[k], p);
    metire(m);
    for (std::size_t k = 0; k < numerusverborum_; ++k)
        if (!verba_[k].omissum)
            notae3(m, verba_[k], p);

    if (p.reposita >= 0) {
        const auto i = static_cast<std::size_t>(p.reposita);
        if (i < L && reservae_[i] != '\0') {
            priores_[i] = causae_[i];
            causae_[i] = Causa::reposita;
            q[i] = reservae_[i];
        }
    }
    if (p.hypermetrus) {
        // the last syllable is elided into the next verse
        for (std::size_t i = L - 2; i-- > 2;) {
            if (nota(q[i])) {
                q[i] = '#';
                figura(Causa::hypermetrus, i, i);
                break;
            }
        }
    }
}

void Lector::refer(Relatio& r) const
{
    const std::string& linea = linea_;
    const std::size_t n = elisus_.size();
    r.causae.assign(n, Causa::nulla);
    r.priores.assign(n, Causa::nulla);
    r.tacitae.assign(n, '\0');
    r.primae.assign(n, -1);
    r.figurae.clear();
    r.spondiacus = ultima_.spondiacus;
    for (const FiguraLecta& f : figurae_)
        r.figurae.push_back({f.causa, f.prima - 2, f.altera - 2});
    for (std::size_t k = 0; k < n && k + 2 < linea.size(); ++k) {
        const std::size_t i = k + 2;
        r.causae[k] = causae_[i];
        r.priores[k] = priores_[i];
        const char c = linea[i];
        if (c == '#') {
            r.tacitae[k] = '#';
            r.primae[k] = static_cast<std::int32_t>(k) - 1; // a diphthong's first letter
            for (const FiguraLecta& f : figurae_) {
                if (f.altera == i && f.causa == Causa::synizesis)
                    r.primae[k] = static_cast<std::int32_t>(f.prima) - 2;
                if (f.altera == i && f.causa == Causa::hypermetrus) {
                    r.tacitae[k] = 'h'; // a syllable outside the metre
                    r.primae[k] = -1;
                }
            }
        } else if (c == 'w') {
            r.tacitae[k] = 'w';
        } else if ((c == 'j' || c == 'v') && (elisus_[k] == 'i' || elisus_[k] == 'u')) {
            r.tacitae[k] = 'j';
        }
    }
}

} // namespace scansio::docte
