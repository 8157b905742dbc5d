// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "acta.h"

#include <algorithm>

#include "exercitium.h"
#include "numerusromanus.h"

namespace exercitatio {

std::string maiuscula(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

char litteraclassica(char c)
{
    if (c == 'j' || c == 'J')
        return 'I';
    if (c == 'u' || c == 'U')
        return 'V';
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string notaeinactis(const std::string& notaemagistri)
{
    std::string m = notaemagistri;
    if (const auto q = m.find('?'); q != std::string::npos)
        m.replace(q, 1, "U/-");
    return m;
}

std::string summa(std::int32_t conatus)
{
    return "Scandere conatus es " + numerusromanus(conatus) + (conatus == 1 ? "  versum." : "  versus.");
}

void Ordines::adscribeordinem(const std::string& textus)
{
    const int L = static_cast<int>(textus.size());
    if (columnae < L + 1) {
        columnae = L + 1;
        latitudocolumnae = latitudo / columnae;
    }
    std::string& ordo = cellae.back();
    if (!textus.empty() && (textus[0] == '*' || textus[0] == '#')) {
        // the prefix in the fixed column, the verse from column 1 like the marks above it
        ordo.assign(textus);
    } else {
        ordo.assign(1, ' ');
        ordo += textus;
    }
    cellae.emplace_back();
}

void Acta::adde(Genus g, std::string linea)
{
    lineae_.push_back(std::move(linea));
    genera_.push_back(g);
}

void Acta::inscribeconatum(const Exercitium& e)
{
    versus_.push_back(e.versuspurgatus);
    metra_.push_back(e.metrum);
    docta_.push_back(e.exlexico);
    adde(Genus::notaediscipuli, e.notaediscipuli);
    ordines_.adscribeordinem(e.notaediscipuli);
    adde(Genus::versusdiscipuli, maiuscula("*" + e.versusdiscipuli));
    ordines_.adscribeordinem("*" + e.versusdiscipuli);
    const std::string m = notaeinactis(e.notaemagistri);
    adde(Genus::notaemagistri, m);
    ordines_.adscribeordinem(m);
    adde(Genus::versusmagistri, maiuscula("#" + e.versusmagistri));
    ordines_.adscribeordinem("#" + e.versusmagistri);
}

void Acta::adscribesummam(std::int32_t conatus)
{
    adde(Genus::spatium, std::string(53, ' '));
    adde(Genus::summa, summa(conatus));
}

std::vector<LineaImpressa> lineaeimprimendae(const Acta& acta)
{
    std::vector<LineaImpressa> r;
    const auto& lineae = acta.versusscansi();
    r.reserve(lineae.size());
    for (std::size_t i = 0; i < lineae.size(); ++i) {
        std::string t = lineae[i];
        const Genus g = acta.genera()[i];
        const bool versus = g == Genus::versusdiscipuli || g == Genus::versusmagistri;
        if (versus)
            std::transform(t.begin(), t.end(), t.begin(), litteraclassica);
        // the student's marks in blue, the engine's scansion in red, as on the screen
        const Color c = g == Genus::notaediscipuli ? Color::caeruleus
            : (g == Genus::notaemagistri || g == Genus::versusmagistri) ? Color::ruber
                                                                         : Color::niger;
        // the "*" or "#" of a verse line stands in the margin column, so that
        // the letters fall under the marks of the line above, as in the view
        if (!versus)
            t.insert(t.begin(), ' ');
        r.push_back({std::move(t), c, versus});
    }
    return r;
}

} // namespace exercitatio
