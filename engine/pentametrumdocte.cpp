// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The pentameter read lexicon first: the same readings as the hexameter's,
// then every mark fitted to the four patterns of the first half followed by
// the fixed second half, and the line divided into its five units.
#include <array>
#include <bit>

#include "doctissima.h"
#include "litterae.h"
#include "schematapentametri.h"

namespace scansio::docte {

namespace {

// Each pattern followed by the second half: its length, and its long places
// as bits (the first place as bit 0). Its last place, the final syllable, is free.
struct Schemata {
    std::array<std::size_t, numerusschematumpentametri> longitudo{};
    std::array<unsigned, numerusschematumpentametri> longae{};
};

constexpr Schemata pentametri = [] {
    Schemata s;
    for (std::size_t k = 0; k < schematapentametri.size(); ++k) {
        const std::string_view prior = schematapentametri[k];
        s.longitudo[k] = prior.size() + clausulapentametri.size();
        for (std::size_t j = 0; j < s.longitudo[k]; ++j) {
            const char c = j < prior.size() ? prior[j] : clausulapentametri[j - prior.size()];
            s.longae[k] |= (c == '_' ? 1u : 0u) << j;
        }
    }
    return s;
}();

} // namespace

unsigned conferpentametrum(const std::string& q, const Parametri&)
{
    // every mark of the line, the second half's too; the first is taken as long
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
    unsigned congruentia = 0;
    for (std::size_t k = 0; k < pentametri.longitudo.size(); ++k) {
        if (pentametri.longitudo[k] != n)
            continue;
        const unsigned liberae = 1u << (n - 1); // the final syllable, of either quantity
        if (((pentametri.longae[k] ^ longae) & decisae & ~liberae) == 0)
            congruentia |= 1u << k;
    }
    return congruentia;
}

void dividepentametrum(Machina& m)
{
    long i = 1;
    for (int j = 1; j <= 5; ++j) {
        // two feet, the long at the middle, two dactyls: i passes the
        // syllables of the unit and stops just after its last vowel
        const char unitas = m.formulapedum[static_cast<std::size_t>(j - 1)];
        const int need = unitas == 'D' ? 3 : unitas == 'S' ? 2 : 1;
        const long L = static_cast<long>(m.quantitates.size());
        for (int numerus = 0; numerus < need && i <= L; ++i)
            if (syllaba(m.quantitates[static_cast<std::size_t>(i - 1)]))
                ++numerus;
        if (ad(m.quantitates, i - 1) == '_')
            lineapostlongam(m, i);
        else
            m.lineapostbrevem(i);
        // the halves meet where a word ends right after the long at the middle
        if (j == 2)
            m.quaerecaesuram(i);
    }
    m.versusmagistri.insert(m.versusmagistri.begin(), '|');
    m.versusmagistri.push_back('|');
    m.notaemagistri.assign("|");
    m.notaemagistri.append(m.quantitates);
    m.notaemagistri.push_back('|');
}

void scandepentametrum(Machina& m, Testimonium* testis, Relatio* relatio)
{
    // the words' look-ups and the readings' storage, kept from verse to verse
    thread_local Lector l;
    l.incipe(m, testis);
    // the patterns with the second half take 12 to 14 marks; a correction
    // toggled changes the count by one. No spondaic close, no hypermetric
    // syllable: the pentameter knows neither.
    const Sententia s = l.decerne(m, conferpentametrum, false, 11, 15);
    // none, or two (only DS and SD can tie): refused
    if (!l.accipe(m, s, schematapentametri.size(), relatio))
        return;
    const auto k = static_cast<std::size_t>(std::countr_zero(s.congruentia));
    std::string schema(schematapentametri[k]);
    schema.append(clausulapentametri);
    l.scribe(m, schema, formulaepentametri[k]);
    if (relatio)
        l.refer(*relatio);
    dividepentametrum(m);
}

void scande(Machina& m, Metrum metrum, Testimonium* testis, Relatio* relatio)
{
    if (metrum == Metrum::pentametrum)
        scandepentametrum(m, testis, relatio);
    else
        scande(m, testis, relatio);
}

} // namespace scansio::docte

namespace scansio {

void Machina::scandepentametrumdoctius() { docte::scandepentametrum(*this); }

void Machina::scandedoctius(Metrum metrum)
{
    if (metrum == Metrum::pentametrum)
        scandepentametrumdoctius();
    else
        scandeversumdoctius();
}

} // namespace scansio
