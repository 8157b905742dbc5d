// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "libri.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "forma.h"
#include "doctissima.h"
#include "machina.h"
#include "numerusromanus.h"
#include "purgaversum.h"
#include "textus.h"

namespace scande {

namespace {

// A book's number: 1 to 12 in digits or in Roman numerals; 0 when it is neither.
int numeruslibri(std::string verbum)
{
    std::transform(verbum.begin(), verbum.end(), verbum.begin(),
        [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    for (int n = 1; n <= scansio::numeruslibrorum; ++n)
        if (verbum == std::to_string(n) || verbum == numerusromanus(n))
            return n;
    return 0;
}

// The lines of a book, by what the engine made of them.
struct Numeri {
    bool doctior = false; // read lexicon first, beside the rules
    int versus = 0, regulae = 0, facti = 0, aliter = 0, nulli = 0, duo = 0, plures = 0;
    Numeri& operator+=(const Numeri& b)
    {
        versus += b.versus, regulae += b.regulae, facti += b.facti, aliter += b.aliter, nulli += b.nulli,
            duo += b.duo, plures += b.plures;
        return *this;
    }
    // in the order of the columns; the rules' and the differences only beside the lexicon
    std::vector<int> omnes() const
    {
        if (doctior)
            return {versus, regulae, facti, aliter, nulli, duo, plures};
        return {versus, facti, nulli, duo, plures};
    }
};

Numeri numera(const scansio::Liber& liber, bool doctior)
{
    scansio::Machina m, regulae;
    Numeri r;
    r.doctior = doctior;
    r.versus = liber.numerus();
    for (int i = 0; i < liber.numerus(); ++i) {
        scansio::purgaversum(liber.versus(i), m.versusmagistri);
        if (doctior) {
            regulae.versusmagistri = m.versusmagistri;
            regulae.scandeversum();
            r.regulae += regulae.scansiofacta ? 1 : 0;
            m.scandeversumdoctius();
            if (m.scansiofacta && regulae.scansiofacta
                && scansio::docte::notanda(m) != scansio::docte::notanda(regulae))
                ++r.aliter;
        } else {
            m.scandeversum();
        }
        const int c = congruentes(m);
        if (m.scansiofacta)
            ++r.facti;
        else if (c == 0)
            ++r.nulli;
        else if (c == 2)
            ++r.duo;
        else
            ++r.plures;
    }
    return r;
}

void scribetsv(std::string& out, const std::string& liber, const Numeri& n)
{
    out += liber;
    for (int x : n.omnes())
        out.append("\t").append(std::to_string(x));
    out += '\n';
}

// Roman numerals know no zero: a dash stands for none.
std::string romanus(int n) { return n > 0 ? numerusromanus(n) : "-"; }

// One row per book and the total, in columns as wide as their widest cell.
void scribetabulam(std::string& out, const std::vector<std::pair<std::string, Numeri>>& ordines, bool doctior)
{
    std::vector<std::string> capita = {"Liber", "Versus", "Scansi", "Nullum schema", "Duo schemata", "Tria aut plura"};
    if (doctior) {
        capita[2] = "Doctius";
        capita.insert(capita.begin() + 2, "Ex regulis");
        capita.insert(capita.begin() + 4, "Aliter");
    }
    std::vector<std::vector<std::string>> cellae = {capita};
    for (const auto& [liber, n] : ordines) {
        std::vector<std::string> c{liber};
        for (int x : n.omnes())
            c.push_back(romanus(x));
        cellae.push_back(c);
    }
    std::vector<std::size_t> latitudo(capita.size());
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
}

} // namespace

Electio eligelibrum(const std::string& liber, const std::string& textus, bool statistica, bool doctior)
{
    Electio e;
    if (!textus.empty()) {
        auto lectio = doctior ? scansio::legetextumdoctius(textus) : scansio::legetextum(textus);
        if (!lectio) {
            e.vitium = textus + ": " + std::string(scansio::nuntius(lectio.vitium)) + " ("
                + std::string(scansio::glossa(lectio.vitium)) + ")";
            return e;
        }
        e.liber = std::move(lectio.liber);
    } else if (liber.empty()) {
        // Book VI, as the trainer opens
    } else if (liber == "all" || liber == "omnes") {
        if (!statistica) {
            e.error = "--liber all goes with --stats only";
            return e;
        }
        e.omnes = true;
    } else if (const int n = numeruslibri(liber)) {
        e.liber = scansio::liber(n);
    } else {
        e.error = "non est liber: \"" + liber + "\" (a book is 1 to 12, or I to XII)";
    }
    return e;
}

std::string ubi(const scansio::Liber& liber)
{
    return liber.ordo() > 0 ? "book " + liber.nomen() : liber.titulus();
}

int statistica(std::string& out, const Electio& e, bool tsv, bool doctior)
{
    if (!e.omnes) {
        const Numeri n = numera(e.liber, doctior);
        if (tsv) {
            scribetsv(out, e.liber.ordo() > 0 ? std::to_string(e.liber.ordo()) : e.liber.titulus(), n);
        } else {
            out.append("Versus in libro : ").append(romanus(n.versus));
            if (doctior)
                out.append("\nScansi ex regulis : ").append(romanus(n.regulae))
                    .append("\nScansi doctius : ").append(romanus(n.facti))
                    .append("\nAliter ac regulae : ").append(romanus(n.aliter));
            else
                out.append("\nScansi : ").append(romanus(n.facti));
            out.append("\nNullum schema congruit : ").append(romanus(n.nulli))
                .append("\nDuo schemata congruunt : ").append(romanus(n.duo))
                .append("\nTria aut plura schemata congruunt : ").append(romanus(n.plures))
                .append("\n");
        }
        return 0;
    }
    std::vector<std::pair<std::string, Numeri>> ordines;
    Numeri summa;
    summa.doctior = doctior;
    for (int k = 1; k <= scansio::numeruslibrorum; ++k) {
        const Numeri n = numera(scansio::liber(k), doctior);
        summa += n;
        ordines.emplace_back(tsv ? std::to_string(k) : numerusromanus(k), n);
    }
    ordines.emplace_back(tsv ? "summa" : "Summa", summa);
    if (tsv) {
        for (const auto& [liber, n] : ordines)
            scribetsv(out, liber, n);
    } else {
        scribetabulam(out, ordines, doctior);
    }
    return 0;
}

} // namespace scande
