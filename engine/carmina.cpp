// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carmina.h"

#include <charconv>

#include "liber.h"
#include "numerusromanus.h"

namespace scansio::libri {
extern const unsigned char amores_carmina[];
extern const std::size_t amores_carmina_size;
} // namespace scansio::libri

namespace scansio {

namespace {

// Takes the whole cell as a decimal int: an empty cell, a sign or letter left over ("12a"), or a
// value too large for int fails.
bool numerus(std::string_view s, int& n)
{
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return ec == std::errc{} && p == s.data() + s.size();
}

// One row of the table: book, poem, first line, last line, first verse.
bool legecarmen(std::string_view linea, Carmen& c)
{
    // Splits the row at tabs into five cells. A row with fewer cells leaves the rest empty, which
    // fails the checks below; anything after a fifth tab is ignored.
    std::string_view cellae[5];
    for (std::string_view& cella : cellae) {
        const auto tab = linea.find('\t');
        cella = linea.substr(0, tab);
        linea = tab == std::string_view::npos ? std::string_view{} : linea.substr(tab + 1);
    }
    c.nomen.assign(cellae[1]);
    // A row counts only when the book and the three line numbers parse and the name is not empty;
    // otherwise the caller drops it.
    return numerus(cellae[0], c.liber) && !c.nomen.empty() && numerus(cellae[2], c.primalinea)
        && numerus(cellae[3], c.ultimalinea) && numerus(cellae[4], c.primusversus);
}

std::vector<Carmen> legecarmina()
{
    const std::string_view tabula(reinterpret_cast<const char*>(libri::amores_carmina), libri::amores_carmina_size);
    const std::vector<std::string_view> lineae = dividelineas(tabula);
    std::vector<Carmen> r;
    // the first row names the columns
    for (std::size_t k = 1; k < lineae.size(); ++k) {
        Carmen c;
        if (legecarmen(lineae[k], c))
            r.push_back(std::move(c));
    }
    return r;
}

} // namespace

const std::vector<Carmen>& carminaamorum()
{
    // The table is parsed once, on the first call; later calls return the same vector.
    static const std::vector<Carmen> carmina = legecarmina();
    return carmina;
}

LocusCarminis locusamorum(int liber, int index)
{
    const int linea = index + 1;
    for (const Carmen& c : carminaamorum())
        if (c.liber == liber && linea >= c.primalinea && linea <= c.ultimalinea)
            return {&c, c.primusversus + linea - c.primalinea};
    return {};
}

std::string nomenloci(const LocusCarminis& locus)
{
    if (!locus.carmen)
        return {};
    const std::string& n = locus.carmen->nomen;
    std::string carmen;
    if (n == "ep") {
        carmen = "epigramma";
    } else {
        // the poem's number, and the letter of its part ("9a": "IX a")
        std::size_t k = 0;
        int numerus = 0;
        // Leading digits give the poem's number and the rest stays as its part: "11b" gives 11 and
        // "b", so "carmen XI b".
        while (k < n.size() && n[k] >= '0' && n[k] <= '9')
            numerus = numerus * 10 + (n[k++] - '0');
        carmen = "carmen " + numerusromanus(numerus);
        if (k < n.size())
            carmen += " " + n.substr(k);
    }
    return carmen + ", versus " + numerusromanus(locus.versus);
}

} // namespace scansio
