// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The pentameter: the first half fitted to its four patterns (stage 4P), then
// the bars after its five units and the diaeresis between the halves (stage
// 5P). Elision, diphthongs and quantities are the hexameter's own stages.
#include "litterae.h"
#include "machina.h"
#include "schematapentametri.h"

namespace scansio {

void Machina::scandepentametrum()
{
    elide();
    notadiphthongos();
    metiresyllabas();
    conferpentametrum();
    if (scansiofacta)
        dividepentametrum();
}

void Machina::scande(Metrum metrum)
{
    if (metrum == Metrum::pentametrum)
        scandepentametrum();
    else
        scandeversum();
}

void Machina::conferpentametrum()
{
    std::string& q = quantitates;

    // Only the first four flags have patterns here; the others stay clear, so
    // that no flag of an earlier hexameter is read as this verse's.
    congruentia.fill(false);
    notaepriores.clear();
    scansiofacta = false;

    // The last seven marks are the second half (two dactyls and the final
    // syllable), which is not compared; the marks before them are fitted.
    const char* verse = q.c_str() + 2; // the verse between the guards
    const std::size_t n = q.size() >= 4 ? q.size() - 4 : 0;
    notaeomnes_.resize(n);
    loci_.resize(n);
    std::size_t notae = 0;
    for (std::size_t k = 0; k < n; ++k) {
        if (nota(verse[k])) {
            notaeomnes_[notae] = verse[k];
            loci_[notae++] = static_cast<std::uint32_t>(k);
        }
    }
    if (notae < clausulapentametri.size())
        return; // not even a second half
    notaepriores.assign(notaeomnes_, 0, notae - clausulapentametri.size());
    // the verse opens with a long syllable, whatever the rules said of it
    if (notaepriores.empty())
        notaepriores.push_back('_');
    else
        notaepriores[0] = '_';

    int congruentes = 0;
    std::size_t electum = 0;
    for (std::size_t k = 0; k < schematapentametri.size(); ++k) {
        const std::string_view schema = schematapentametri[k];
        if (schema.size() != notaepriores.size())
            continue;
        // the working fields keep the last candidate tried
        schemaprobandum.assign(schema);
        notaeimpletae.assign(notaepriores);
        for (std::size_t j = 0; j < notaeimpletae.size(); ++j)
            if (notaeimpletae[j] == '?')
                notaeimpletae[j] = schemaprobandum[j];
        if (notaeimpletae == schemaprobandum) {
            congruentia[k] = true;
            ++congruentes;
            electum = k;
        }
    }
    // Patterns 2 and 3 share a length: both fit only when the rules left every
    // syllable from the second to the fifth open, and then the verse is refused.
    scansiofacta = congruentes == 1;
    if (!scansiofacta)
        return;

    schemaversus.assign(schematapentametri[electum]);
    schemaversus.append(clausulapentametri);
    formulapedum.assign(formulaepentametri[electum]);

    // The line without its guards: blank but for the marks, of which only the
    // open ones take their value from the pattern and the fixed second half.
    q.assign(n, ' ');
    for (std::size_t m = 0; m < notae; ++m) {
        const char c = notaeomnes_[m];
        q[loci_[m]] = c == '?' && m < schemaversus.size() ? schemaversus[m] : c;
    }
}

void Machina::dividepentametrum()
{
    long i = 1;
    for (int j = 1; j <= 5; ++j) {
        // two feet, the long at the middle, two dactyls: i passes the
        // syllables of the unit and stops just after its last vowel
        const char unitas = formulapedum[static_cast<std::size_t>(j - 1)];
        const int need = unitas == 'D' ? 3 : unitas == 'S' ? 2 : 1;
        const char* W = quantitates.data();
        const long L = static_cast<long>(quantitates.size());
        for (int numerus = 0; numerus < need && i <= L; ++i)
            if (syllaba(W[i - 1]))
                ++numerus;
        if (ad(quantitates, i - 1) == '_')
            lineapostlongam(i);
        else
            lineapostbrevem(i);
        // the halves meet where a word ends right after the long at the middle;
        // the search starts once, after the second foot, and nowhere else
        if (j == 2)
            quaerecaesuram(i);
    }
    versusmagistri.insert(versusmagistri.begin(), '|');
    versusmagistri.push_back('|');
    notaemagistri.assign("|");
    notaemagistri.append(quantitates);
    notaemagistri.push_back('|');
}

} // namespace scansio
