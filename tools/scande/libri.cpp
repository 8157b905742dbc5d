// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "libri.h"

#include <algorithm>
#include <array>
#include <optional>

#include "forma.h"
#include "machina.h"
#include "metrum.h"
#include "numerusromanus.h"
#include "purgaversum.h"
#include "textus.h"

namespace scande {

namespace {

// The lines of a book, by what the engine made of them.
struct Numeri {
    bool doctior = false; // read lexicon first, beside the rules
    bool elegi = false;   // a book of couplets: its pentameters are counted apart too
    int versus = 0, regulae = 0, facti = 0, aliter = 0, nulli = 0, duo = 0, plures = 0;
    int pentametri = 0, pentametrifacti = 0;
    Numeri& operator+=(const Numeri& b)
    {
        versus += b.versus, regulae += b.regulae, facti += b.facti, aliter += b.aliter, nulli += b.nulli,
            duo += b.duo, plures += b.plures, pentametri += b.pentametri, pentametrifacti += b.pentametrifacti;
        return *this;
    }
    // in the order of the columns; the rules' and the differences only beside
    // the lexicon, the pentameters' only in a book of couplets
    std::vector<int> omnes() const
    {
        std::vector<int> r = {versus, facti, nulli, duo, plures};
        if (doctior)
            r = {versus, regulae, facti, aliter, nulli, duo, plures};
        if (elegi)
            r.insert(r.end(), {pentametri, pentametrifacti});
        return r;
    }
};

Numeri numera(const scansio::Liber& liber, bool doctior, const exercitatio::Pensum* pensum)
{
    scansio::Machina m, regulae;
    Numeri r;
    r.doctior = doctior;
    r.elegi = liber.elegi();
    for (int i = 0; i < liber.numerus(); ++i) {
        if (pensum && (liber.ordo() == 0 || !pensum->continet({liber.opus(), liber.ordo(), i + 1})))
            continue;
        ++r.versus;
        const scansio::Metrum metrum = liber.metrum(i);
        regulae.scansiofacta = false;
        const bool aliter = scandelineam(m, liber.versus(i), doctior, metrum, &regulae);
        if (doctior) {
            r.regulae += regulae.scansiofacta ? 1 : 0;
            if (regulae.scansiofacta && aliter)
                ++r.aliter;
        }
        const int c = congruentes(m);
        if (metrum == scansio::Metrum::pentametrum) {
            ++r.pentametri;
            r.pentametrifacti += m.scansiofacta ? 1 : 0;
        }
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

// The columns a cell takes on a terminal: the bar over a numeral's thousands
// (U+0305, two bytes of UTF-8) stands over its letter and takes none.
std::size_t latitudocellae(const std::string& c)
{
    std::size_t vincula = 0;
    for (auto p = c.find("\xCC\x85"); p != std::string::npos; p = c.find("\xCC\x85", p + 2))
        ++vincula;
    return c.size() - 2 * vincula;
}

// One row per book and the total, in columns as wide as their widest cell.
void scribetabulam(std::string& out, const std::vector<std::pair<std::string, Numeri>>& ordines, bool doctior,
    bool elegi)
{
    std::vector<std::string> capita = {"Liber", "Versus", "Scansi", "Nullum schema", "Duo schemata", "Tria aut plura"};
    if (doctior) {
        capita[2] = "Doctius";
        capita.insert(capita.begin() + 2, "Ex regulis");
        capita.insert(capita.begin() + 4, "Aliter");
    }
    if (elegi)
        capita.insert(capita.end(), {"Pentametri", "Pentametri scansi"});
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
            latitudo[k] = std::max(latitudo[k], latitudocellae(c[k]));
    for (const auto& c : cellae) {
        std::string linea;
        for (std::size_t k = 0; k < c.size(); ++k)
            linea += c[k] + std::string(latitudo[k] - latitudocellae(c[k]) + 2, ' ');
        linea.erase(linea.find_last_not_of(' ') + 1);
        out.append(linea).append("\n");
    }
}

} // namespace

Electio eligelibrum(const std::string& liber, const std::string& textus, const std::string& opus, bool statistica,
    bool doctior)
{
    Electio e;
    const std::string operum = "a work is aeneis, metamorphoses or amores (or Aen., Met., Am.)";
    std::optional<scansio::Opus> nominatum;
    if (!opus.empty()) {
        nominatum = scansio::opusexnomine(opus);
        if (!nominatum) {
            e.error = "non est opus: \"" + opus + "\" (" + operum + ")";
            return e;
        }
        if (!textus.empty()) {
            e.error = "--opus names a work of the program; a teacher's text (--textus) is none";
            return e;
        }
        e.opus = *nominatum;
    }
    if (!textus.empty()) {
        auto lectio = doctior ? scansio::legetextumdoctius(textus) : scansio::legetextum(textus);
        if (!lectio) {
            e.vitium = textus + ": " + std::string(scansio::nuntius(lectio.vitium)) + " ("
                + std::string(scansio::glossa(lectio.vitium)) + ")";
            return e;
        }
        e.liber = std::move(lectio.liber);
    } else if (liber.empty()) {
        // Book VI of the Aeneid, as the trainer opens; Book I of another work
        if (nominatum)
            e.liber = scansio::liber(e.opus, *nominatum == scansio::Opus::aeneis ? scansio::liberinitialis : 1);
    } else if (liber == "all" || liber == "omnes") {
        if (!statistica) {
            e.error = "--liber all goes with --stats only";
            return e;
        }
        e.omnes = true;
    } else if (const auto citatus = scansio::librumexcitatione(liber)) {
        if (nominatum && *nominatum != citatus->opus) {
            e.error = "--liber \"" + liber + "\" is a book of another work than --opus " + opus;
            return e;
        }
        e.opus = citatus->opus;
        e.liber = scansio::liber(citatus->opus, citatus->liber);
    } else if (const int n = scansio::numeruslibri(e.opus, liber)) {
        e.liber = scansio::liber(e.opus, n);
    } else {
        const auto& d = scansio::descriptio(e.opus);
        const std::string opusanglice = e.opus == scansio::Opus::aeneis ? "Aeneid" : std::string(d.titulus);
        e.error = "non est liber: \"" + liber + "\" (a book of the " + opusanglice + " is 1 to "
            + std::to_string(d.libri) + ", or I to " + numerusromanus(d.libri)
            + "; a book of another work is cited with it: Aen. VI, Met. III, Am. II)";
    }
    return e;
}

std::string ubi(const scansio::Liber& liber)
{
    if (liber.ordo() > 0 && liber.opus() == scansio::Opus::aeneis)
        return "book " + liber.nomen();
    return liber.ordo() > 0 ? liber.nomen() : liber.titulus();
}

int statistica(std::string& out, const Electio& e, bool tsv, bool doctior, const exercitatio::Pensum* pensum)
{
    if (!e.omnes) {
        const Numeri n = numera(e.liber, doctior, pensum);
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
            if (n.elegi)
                out.append("Pentametri : ").append(romanus(n.pentametri))
                    .append("\nPentametri scansi : ").append(romanus(n.pentametrifacti)).append("\n");
        }
        return 0;
    }
    std::vector<std::pair<std::string, Numeri>> ordines;
    const scansio::DescriptioOperis& d = scansio::descriptio(e.opus);
    Numeri summa;
    summa.doctior = doctior;
    summa.elegi = d.elegi;
    for (int k = 1; k <= d.libri; ++k) {
        const scansio::Liber& liber = scansio::liber(e.opus, k);
        const Numeri n = numera(liber, doctior, pensum);
        summa += n;
        ordines.emplace_back(tsv ? std::to_string(k) : liber.nomen(), n);
    }
    ordines.emplace_back(tsv ? "summa" : "Summa", summa);
    if (tsv) {
        for (const auto& [liber, n] : ordines)
            scribetsv(out, liber, n);
    } else {
        scribetabulam(out, ordines, doctior, d.elegi);
    }
    return 0;
}

} // namespace scande
