// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradus_versuum.h"

#include <algorithm>
#include <array>

#include "gradus_libri.h"
#include "liber.h"
#include "numerusromanus.h"

namespace scande {

namespace {

// Roman numerals know no zero: a dash stands for none.
std::string romanus(long n) { return n > 0 ? numerusromanus(static_cast<std::int32_t>(n)) : "-"; }

// Lines refused, then levels I to VI, of the book's lines (with a pensum, its verses).
std::array<int, exercitatio::gradusmaximus + 1> numera(const scansio::Liber& liber, bool doctior,
    const exercitatio::Pensum* pensum)
{
    const auto g = exercitatio::gradus(liber, doctior);
    if (!pensum)
        return exercitatio::numerigraduum(g);
    std::vector<exercitatio::Requisita> lecti;
    for (const int v : pensum->versus(liber.opus(), liber.ordo()))
        if (liber.ordo() > 0 && static_cast<std::size_t>(v) <= g.size())
            lecti.push_back(g[static_cast<std::size_t>(v - 1)]);
    return exercitatio::numerigraduum(lecti);
}

void scribetsv(std::string& out, const std::string& liber, const std::array<int, exercitatio::gradusmaximus + 1>& n)
{
    out += liber;
    for (std::size_t g = 1; g < n.size(); ++g)
        out.append("\t").append(std::to_string(n[g]));
    out.append("\t").append(std::to_string(n[0])).append("\n");
}

} // namespace

void gradushumane(std::string& out, long numerus, const exercitatio::Requisita& r)
{
    out.append("Versus ").append(romanus(numerus)).append(" : ");
    if (r.gradus == 0) {
        out.append("non scanditur\n");
        return;
    }
    out.append("gradus ").append(romanus(r.gradus)).append("\n  ");
    bool primus = true;
    for (const auto& d : exercitatio::regulae) {
        if (!exercitatio::habet(r.regulae, d.regula))
            continue;
        out.append(primus ? "" : ", ").append(d.nomen).append(" (").append(romanus(d.gradus)).append(")");
        primus = false;
    }
    out += '\n';
}

void gradustsv(std::string& out, long numerus, const exercitatio::Requisita& r)
{
    out.append(std::to_string(numerus)).append("\t").append(std::to_string(r.gradus)).append("\n");
}

int gradusstatistica(std::string& out, const Electio& e, bool tsv, bool doctior, const exercitatio::Pensum* pensum)
{
    std::vector<std::pair<std::string, std::array<int, exercitatio::gradusmaximus + 1>>> ordines;
    if (e.omnes) {
        const auto& d = scansio::descriptio(e.opus);
        std::array<int, exercitatio::gradusmaximus + 1> summa {};
        for (int k = 1; k <= d.libri; ++k) {
            const auto& liber = scansio::liber(e.opus, k);
            const auto n = numera(liber, doctior, pensum);
            for (std::size_t g = 0; g < n.size(); ++g)
                summa[g] += n[g];
            ordines.emplace_back(tsv ? std::to_string(k) : liber.nomen(), n);
        }
        ordines.emplace_back(tsv ? "summa" : "Summa", summa);
    } else {
        ordines.emplace_back(e.liber.ordo() > 0 ? (tsv ? std::to_string(e.liber.ordo()) : e.liber.nomen())
                                                : e.liber.titulus(),
            numera(e.liber, doctior, pensum));
    }
    if (tsv) {
        for (const auto& [liber, n] : ordines)
            scribetsv(out, liber, n);
        return 0;
    }
    // one row per book, in columns as wide as their widest cell
    std::vector<std::vector<std::string>> cellae = {{"Liber", "I", "II", "III", "IV", "V", "VI", "Non scansi"}};
    for (const auto& [liber, n] : ordines) {
        std::vector<std::string> c {liber};
        for (std::size_t g = 1; g < n.size(); ++g)
            c.push_back(romanus(n[g]));
        c.push_back(romanus(n[0]));
        cellae.push_back(c);
    }
    std::vector<std::size_t> latitudo(cellae[0].size());
    for (const auto& c : cellae)
        for (std::size_t k = 0; k < c.size(); ++k)
            latitudo[k] = std::max(latitudo[k], c[k].size());
    for (const auto& c : cellae) {
        std::string linea;
        for (std::size_t k = 0; k < c.size(); ++k)
            linea += c[k] + std::string(latitudo[k] - c[k].size() + 2, ' ');
        linea.erase(linea.find_last_not_of(' ') + 1);
        out.append(linea).append("\n");
    }
    return 0;
}

void trahe(std::string& out, const exercitatio::Ambitus& ambitus, const std::vector<exercitatio::Conatus>& historia,
    std::uint64_t semen, long n)
{
    exercitatio::Exercitatio e(ambitus, historia, semen);
    for (long k = 0; k < n; ++k) {
        const auto d = e.proximus();
        if (!d)
            break;
        out.append(scansio::liber(d->locus.opus, d->locus.liber).nomen())
            .append("\t")
            .append(std::to_string(d->locus.versus))
            .append("\t")
            .append(std::to_string(d->gradus))
            .append("\n");
    }
}

} // namespace scande
