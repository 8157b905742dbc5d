// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forma.h"

#include <charconv>

#include "doctissima.h"
#include "numerusromanus.h"
#include "purgaversum.h"
#include "transcriptio.h"

namespace scande {

bool scandelineam(scansio::Machina& m, std::string_view textus, bool doctior, scansio::Metrum metrum,
    scansio::Machina* regulae)
{
    scansio::purgaversum(textus, m.versusmagistri);
    if (!doctior) {
        m.scande(metrum);
        m.exlexico = false;
        return false;
    }
    scansio::Machina propria;
    scansio::Machina& r = regulae ? *regulae : propria;
    r.versusmagistri = m.versusmagistri;
    r.scande(metrum);
    m.scandedoctius(metrum);
    return m.scansiofacta && (!r.scansiofacta || scansio::docte::notanda(r) != scansio::docte::notanda(m));
}

int congruentes(const scansio::Machina& m)
{
    int n = 0;
    for (bool c : m.congruentia)
        n += c ? 1 : 0;
    return n;
}

namespace {
void pedes(std::string& out, std::string_view formula, bool pentameter)
{
    if (pentameter) {
        // a pentameter: two feet and the long at the middle, the fixed second half
        for (char c : formula.substr(0, 2))
            out += c == 'D' ? "dactylus " : "spondeus ";
        out += "syllaba media ; dactylus dactylus syllaba ultima";
        return;
    }
    for (char c : formula)
        out += c == 'D' ? "dactylus " : "spondeus ";
    out += "spondeus"; // the sixth foot
}
} // namespace

void scribehumane(std::string& out, int numerus, std::string_view textus, const scansio::Machina& m, bool decurtatus,
    scansio::Metrum metrum, bool aliter)
{
    const bool pentameter = metrum == scansio::Metrum::pentametrum;
    using scansio::in_utf8;
    if (numerus > 0)
        out.append("Versus ").append(numerusromanus(numerus)).append("\n");
    else
        out += "Versus scriptus\n";
    out += "  ";
    in_utf8(textus, out);
    out += decurtatus ? " [...]\n" : "\n";
    if (m.scansiofacta) {
        out += "\n  ";
        in_utf8(m.notaemagistri, out);
        out += "\n  ";
        in_utf8(m.versusmagistri, out);
        out += pentameter ? "\n\n  Pentameter : " : "\n\n  Pedes : ";
        pedes(out, m.formulapedum, pentameter);
        out.append(pentameter ? "\n  Diaeresis : " : "\n  Caesura : ")
            .append(m.versusmagistri.find('/') != std::string::npos ? "inventa" : "nulla")
            .append(aliter ? "\n  Lexicon : aliter ac regulae\n\n" : "\n\n");
        return;
    }
    const int n = congruentes(m);
    out += pentameter ? "  Difficilior quam ut scandam (pentameter) : " : "  Difficilior quam ut scandam : ";
    if (n == 0)
        out += "nullum schema congruit.\n\n";
    else
        out.append(numerusromanus(n)).append(" schemata congruunt.\n\n");
}

void scribetsv(std::string& out, long numerus, const scansio::Machina& m)
{
    char n[24];
    const auto r = std::to_chars(n, n + sizeof n, numerus);
    out.append(n, r.ptr).append(m.scansiofacta ? "\t1\t" : "\t0\t").append(m.versusmagistri).append("\t");
    if (m.scansiofacta)
        out += m.notaemagistri;
    out += '\n';
}

} // namespace scande
