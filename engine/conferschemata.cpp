// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Stage 4: fit the marks to the sixteen patterns of the first four feet.
#include <bit>

#include "litterae.h"
#include "machina.h"

namespace scansio {

void Machina::conferschemata()
{
    std::string& q = quantitates;

    congruentia.fill(false);
    notaepriores.clear();
    scansiofacta = false;

    // The last five marks belong to the fifth and sixth feet, which are not
    // compared; the marks before them are the ones fitted to the patterns.
    // Every mark is kept with its column, for the line written after the fit.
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
    if (notae < 5)
        return; // fewer than five syllables: no hexameter
    notaepriores.assign(notaeomnes_, 0, notae - 5);
    // the first syllable of a hexameter is always long
    if (notaepriores.empty())
        notaepriores.push_back('_');
    else
        notaepriores[0] = '_';

    // Only the patterns of the same length as the marks can fit, and a
    // pattern fits when it agrees with every decided mark: as bits, long is 1.
    unsigned decisae = 0, longae = 0;
    const std::size_t n5 = notaepriores.size();
    for (std::size_t j = 0; j < n5 && j < 32; ++j) {
        decisae |= (notaepriores[j] != '?' ? 1u : 0u) << j;
        longae |= (notaepriores[j] == '_' ? 1u : 0u) << j;
    }
    int congruentes = 0;
    int electum = -1;
    int ultimum = -1;
    for (unsigned mensura = n5 < schemataperlongitudinem.size() ? schemataperlongitudinem[n5] : 0u; mensura != 0;
         mensura &= mensura - 1) {
        const int k = std::countr_zero(mensura);
        ultimum = k;
        if (((schematalongae[static_cast<std::size_t>(k)] ^ longae) & decisae) == 0) {
            congruentia[static_cast<std::size_t>(k)] = true;
            ++congruentes;
            electum = k;
        }
    }
    // the working fields keep the last candidate tried
    if (ultimum >= 0) {
        schemaprobandum.assign(schemata[static_cast<std::size_t>(ultimum)]);
        notaeimpletae.assign(notaepriores);
        for (std::size_t j = 0; j < notaeimpletae.size(); ++j)
            if (notaeimpletae[j] == '?')
                notaeimpletae[j] = schemaprobandum[j];
    }
    scansiofacta = congruentes == 1;
    if (!scansiofacta)
        return;

    schemaversus.assign(schemata[static_cast<std::size_t>(electum)]);
    schemaversus.append(clausula);
    formulapedum.assign(formulae[static_cast<std::size_t>(electum)]);

    // The line without its guards: blank but for the marks, of which only
    // the open ones take their value from the pattern.
    q.assign(n, ' ');
    for (std::size_t m = 0; m < notae; ++m) {
        const char c = notaeomnes_[m];
        q[loci_[m]] = c == '?' && m < schemaversus.size() ? schemaversus[m] : c;
    }
}

} // namespace scansio
