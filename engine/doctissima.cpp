// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The lexicon-first scan of a hexameter: the readings tried, the fit of all
// the marks to the patterns, the lines written and divided into feet.
#include <algorithm>
#include <array>
#include <bit>

#include "doctissima.h"
#include "explicatio.h"
#include "litterae.h"
#include "schemata.h"

namespace scansio::docte {

namespace {

// The close of a verse whose fifth foot is a spondee.
constexpr std::string_view clausulaspondiaca = "___?";

// Each pattern followed by a close, as the fit compares it: its length, and
// its long places as bits (the first place as bit 0).
struct Schemata {
    std::array<std::size_t, numerusschematum> longitudo{};
    std::array<unsigned, numerusschematum> longae{};
};

constexpr Schemata cumclausula(std::string_view clausula)
{
    Schemata s;
    for (std::size_t k = 0; k < schemata.size(); ++k) {
        s.longitudo[k] = schemata[k].size() + clausula.size();
        s.longae[k] = schematalongae[k];
        for (std::size_t j = 0; j < clausula.size(); ++j)
            s.longae[k] |= (clausula[j] == '_' ? 1u : 0u) << (schemata[k].size() + j);
    }
    return s;
}

constexpr Schemata dactylici = cumclausula(clausula);
constexpr Schemata spondiaci = cumclausula(clausulaspondiaca);

} // namespace

unsigned conferhexametrum(const std::string& q, const Parametri& p)
{
    // every mark of the line; the first is taken as long whatever it is
    unsigned longae = 0, decisae = 0;
    std::size_t n = 0;
    for (std::size_t i = 2; i + 2 < q.size(); ++i) {
        const char c = q[i];
        if (c != '_' && c != 'U' && c != '?')
            continue;
        if (n > 0 && n < 32 && c != '?')
            decisae |= 1u << n;
        if (n < 32 && c == '_')
            longae |= 1u << n;
        ++n;
    }
    const Schemata& s = p.spondiacus ? spondiaci : dactylici;
    unsigned congruentia = 0;
    for (std::size_t k = 0; k < s.longitudo.size(); ++k) {
        if (s.longitudo[k] != n)
            continue;
        // the verse's last syllable is free
        const unsigned liberae = 1u << (n - 1);
        if (((s.longae[k] ^ longae) & decisae & ~liberae) == 0)
            congruentia |= 1u << k;
    }
    return congruentia;
}

Sententia Lector::decerne(Machina& m, Aptatio apta, bool clausulae, std::size_t minimae, std::size_t maximae)
{
    Sententia s;
    const auto lectio = [&](const Parametri& p) {
        lege(m, p);
        ++s.lectiones;
        return apta(m.quantitates, p);
    };
    s.congruentia = lectio({});
    if (s.congruentia != 0)
        return s;
    // far too few syllables or too many for any second reading to help (and
    // a line a thousand syllables long is not read a thousand times more)
    const auto notae = static_cast<std::size_t>(std::count_if(
        m.quantitates.begin(), m.quantitates.end(), [](char c) { return c == '_' || c == 'U' || c == '?'; }));
    if (notae < minimae || notae > maximae)
        return s;

    // Nothing fits the first reading: each second reading changes one thing
    // of it, and every pattern they find counts. Each pattern keeps the
    // first reading that gave it: marks in the line's order, then
    // corrections in the order they were made.
    std::array<Parametri, numerusschematum> primae{};
    const auto adde = [&](unsigned congruentia, const Parametri& p) {
        for (unsigned novae = congruentia & ~s.congruentia; novae != 0; novae &= novae - 1)
            primae[static_cast<std::size_t>(std::countr_zero(novae))] = p;
        s.congruentia |= congruentia;
    };
    reservae0_ = reservae_;
    correctiones0_ = correctiones_;
    for (std::size_t i = 0; i < reservae0_.size(); ++i) {
        if (reservae0_[i] == '\0')
            continue;
        Parametri p;
        p.reposita = static_cast<std::int32_t>(i);
        adde(lectio(p), p);
    }
    for (const Correctio& c : correctiones0_) {
        Parametri p;
        p.mutata = c;
        adde(lectio(p), p);
    }
    if (clausulae && s.congruentia == 0) {
        Parametri p;
        p.spondiacus = true;
        adde(lectio(p), p);
    }
    if (clausulae && s.congruentia == 0 && hypermetrum_) {
        Parametri p;
        p.hypermetrus = true;
        adde(lectio(p), p);
    }
    if (std::popcount(s.congruentia) == 1)
        s.lectio = primae[static_cast<std::size_t>(std::countr_zero(s.congruentia))];
    return s;
}

// The foot ends in a long syllable whose vowel stands at p - 1.
void lineapostlongam(Machina& m, long p)
{
    const std::string& V = m.versusmagistri;
    const std::string& W = m.quantitates;
    const char v0 = ad(V, p), v1 = ad(V, p + 1), v2 = ad(V, p + 2);
    if (syllaba(ad(W, p)))
        m.ponelineam(p); // the next letter is a syllable of its own, even at the word's end
    else if (v1 == ' ')
        m.ponelineam(p + 1); // the one letter after the vowel ends the word
    else if (vocalis(v0)) {
        // the second letter of a diphthong or of a synizesis, or a consonantal i or u
        if (consonans(v1) && (consonans(v2) || v2 == ' '))
            m.ponelineam(p + 2);
        else
            m.ponelineam(p + 1);
    } else if (muta(v0) && liquida(v1))
        m.ponelineam(p); // mute and liquid open the next foot together
    else if (consonans(v0) && consonans(v1) && v2 == ' ')
        m.ponelineam(p + 2); // a word ending in two consonants keeps both
    else if (consonans(v0) && consonans(v1))
        m.ponelineam(p + 1); // two consonants are divided
    else
        m.ponelineam(p);
}

void dividepedesdocte(Machina& m)
{
    long i = 1;
    for (int j = 1; j <= 5; ++j) {
        // i passes the syllables of the foot and stops just after its last vowel
        const int need = m.formulapedum[static_cast<std::size_t>(j - 1)] == 'D' ? 3 : 2;
        const long L = static_cast<long>(m.quantitates.size());
        for (int numerus = 0; numerus < need && i <= L; ++i)
            if (syllaba(m.quantitates[static_cast<std::size_t>(i - 1)]))
                ++numerus;
        if (ad(m.quantitates, i - 1) == '_')
            lineapostlongam(m, i);
        else
            m.lineapostbrevem(i);
        if (j == 2 || (j == 3 && !m.caesurainventa))
            m.quaerecaesuram(i);
    }
    m.versusmagistri.insert(m.versusmagistri.begin(), '|');
    m.versusmagistri.push_back('|');
    m.notaemagistri.assign("|");
    m.notaemagistri.append(m.quantitates);
    m.notaemagistri.push_back('|');
}

void Lector::scribe(Machina& m, std::string_view schemaversus, std::string_view formulapedum)
{
    std::string& q = m.quantitates;
    linea_ = q;
    m.schemaversus.assign(schemaversus);
    m.formulapedum.assign(formulapedum);

    // Every mark takes the pattern's value, but for the verse's last, which
    // keeps its own: so the first syllable is long, and a mark put back shows
    // what the metre made of it.
    const std::size_t n = q.size() - 4;
    std::size_t ultima = 0;
    for (std::size_t i = 2; i < n + 2; ++i)
        if (q[i] == '_' || q[i] == 'U' || q[i] == '?')
            ultima = i;
    std::size_t mm = 0;
    for (std::size_t i = 2; i < n + 2; ++i) {
        const char c = linea_[i];
        if (c != '_' && c != 'U' && c != '?') {
            q[i - 2] = ' ';
            continue;
        }
        const char v = i == ultima || mm >= m.schemaversus.size() ? c : m.schemaversus[mm];
        ++mm;
        if (v != c && causae_[i] != Causa::reposita)
            causae_[i] = Causa::nulla; // the metre's, not the rule's
        q[i - 2] = v;
    }
    q.resize(n);
}

std::string notanda(const Machina& m)
{
    const std::string& V = m.versusmagistri;
    const std::string& N = m.notaemagistri;
    std::string litterae, notae, caesura;
    for (std::size_t k = 0; k < V.size() && k < N.size(); ++k) {
        if (V[k] == '/') {
            // the word before the caesura: back over " " and the bars to its start
            std::size_t a = k;
            while (a > 0 && (V[a - 1] == ' ' || V[a - 1] == '/'))
                --a;
            std::size_t b = a;
            while (a > 0 && V[a - 1] != ' ')
                --a;
            for (std::size_t j = a; j < b; ++j)
                if (V[j] != '|')
                    caesura.push_back(V[j]);
            break;
        }
    }
    for (std::size_t k = 0; k < V.size() && k < N.size(); ++k) {
        const char n = N[k];
        if (n == '_' || n == 'U' || n == '?' || n == '|')
            notae.push_back(n);
        if (V[k] != '|' && V[k] != '/' && !(V[k] == ' ' && k + 1 < V.size() && V[k + 1] == '/'))
            litterae.push_back(V[k]);
    }
    // the last syllable is free
    if (const auto u = notae.find_last_of("_U?"); u != std::string::npos)
        notae[u] = '*';
    return litterae + '\n' + notae + '\n' + caesura;
}

bool Lector::accipe(Machina& m, const Sententia& s, std::size_t schemata, Relatio* relatio)
{
    m.congruentia.fill(false);
    for (std::size_t k = 0; k < schemata; ++k)
        m.congruentia[k] = (s.congruentia >> k & 1u) != 0;
    m.notaepriores.clear();
    m.notaeimpletae.clear();
    m.schemaprobandum.clear();
    m.scansiofacta = std::popcount(s.congruentia) == 1;
    m.exlexico = m.scansiofacta;
    if (relatio) {
        relatio->lectiones = s.lectiones;
        relatio->lectio = s.lectio;
    }
    if (!m.scansiofacta)
        return false;
    if (!(ultima_ == s.lectio))
        lege(m, s.lectio);
    return true;
}

void scande(Machina& m, Testimonium* testis, Relatio* relatio)
{
    // the words' look-ups and the readings' storage, kept from verse to verse
    thread_local Lector l;
    l.incipe(m, testis);
    // the patterns with their close take 13 to 17 marks, 12 to 16 with a
    // spondaic fifth foot, one more with a hypermetric last syllable; a
    // correction toggled changes the count by one
    const Sententia s = l.decerne(m, conferhexametrum, true, 11, 19);
    if (!l.accipe(m, s, m.congruentia.size(), relatio))
        return;
    // the pattern and its close, the fifth foot a spondee in a spondaic reading
    const auto k = static_cast<std::size_t>(std::countr_zero(s.congruentia));
    std::string schema(schemata[k]), formula(formulae[k]);
    schema.append(s.lectio.spondiacus ? clausulaspondiaca : clausula);
    if (s.lectio.spondiacus)
        formula[4] = 'S';
    l.scribe(m, schema, formula);
    if (relatio)
        l.refer(*relatio);
    dividepedesdocte(m);
}

} // namespace scansio::docte

namespace scansio {

void Machina::scandeversumdoctius() { docte::scande(*this); }

} // namespace scansio
