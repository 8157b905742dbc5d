// Stage 4: fit the marks to the sixteen patterns of the first four feet.
#include "litterae.h"
#include "machina.h"

namespace scansio {

void Machina::conferschemata()
{
    std::string& q = quantitates;
    const long L = static_cast<long>(q.size());

    congruentia.fill(false);
    notaepriores.clear();
    scansiofacta = false;

    // The last five marks belong to the fifth and sixth feet, which are not
    // compared; s is the position just left of the fifth mark from the end.
    long s = 0;
    int numerus = 0;
    for (long p = L - 2; p >= 1; --p) {
        if (nota(ad(q, p)) && ++numerus == 5) {
            s = p - 1;
            break;
        }
    }
    if (numerus < 5)
        return; // fewer than five syllables: no hexameter

    for (long p = 1; p <= s; ++p)
        if (nota(ad(q, p)))
            notaepriores.push_back(ad(q, p));
    // the first syllable of a hexameter is always long
    if (!notaepriores.empty())
        notaepriores.erase(0, 1);
    notaepriores.insert(notaepriores.begin(), '_');

    int congruentes = 0;
    int electum = -1;
    for (int k = 0; k < numerusschematum; ++k) {
        if (schemata[k].size() != notaepriores.size())
            continue;
        schemaprobandum.assign(schemata[k]);
        notaeimpletae.assign(notaepriores);
        for (std::size_t j = 0; j < notaeimpletae.size(); ++j)
            if (notaeimpletae[j] == '?')
                notaeimpletae[j] = schemaprobandum[j];
        if (notaeimpletae == schemaprobandum) {
            congruentia[static_cast<std::size_t>(k)] = true;
            ++congruentes;
            electum = k;
        }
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
