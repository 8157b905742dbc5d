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
    const char* verse = q.c_str() + 2; // the verse between the guards
    const std::size_t n = q.size() >= 4 ? q.size() - 4 : 0;
    notaepriores.resize(n);
    std::size_t notae = 0;
    for (std::size_t k = 0; k < n; ++k)
        if (nota(verse[k]))
            notaepriores[notae++] = verse[k];
    if (notae < 5) {
        notaepriores.clear();
        return; // fewer than five syllables: no hexameter
    }
    notaepriores.resize(notae - 5);
    // the first syllable of a hexameter is always long
    if (notaepriores.empty())
        notaepriores.push_back('_');
    else
        notaepriores[0] = '_';

    // only the patterns of the same length as the marks can fit
    int congruentes = 0;
    int electum = -1;
    int ultimum = -1;
    const std::size_t n5 = notaepriores.size();
    for (unsigned mensura = n5 < schemataperlongitudinem.size() ? schemataperlongitudinem[n5] : 0u; mensura != 0;
         mensura &= mensura - 1) {
        const int k = std::countr_zero(mensura);
        const std::string_view schema = schemata[static_cast<std::size_t>(k)];
        ultimum = k;
        // an open mark takes the pattern's value; a decided one must agree with it
        bool congruit = true;
        for (std::size_t j = 0; j < n5 && congruit; ++j)
            congruit = notaepriores[j] == '?' || notaepriores[j] == schema[j];
        if (congruit) {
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

    // Drop the guards; only the open marks take their value from the pattern.
    q.erase(q.size() - 2);
    q.erase(0, 2);
    std::size_t m = 0;
    for (char& c : q) {
        if (!nota(c)) {
            c = ' ';
            continue;
        }
        if (c == '?')
            c = m < schemaversus.size() ? schemaversus[m] : '?';
        ++m;
    }
}

} // namespace scansio
