// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forma.h"

#include <charconv>

#include "numerusromanus.h"
#include "transcriptio.h"

namespace scande {

int congruentes(const scansio::Machina& m)
{
    int n = 0;
    for (bool c : m.congruentia)
        n += c ? 1 : 0;
    return n;
}

namespace {
void pedes(std::string& out, std::string_view formula)
{
    for (char c : formula)
        out += c == 'D' ? "dactylus " : "spondeus ";
    out += "spondeus"; // the sixth foot
}
} // namespace

void scribehumane(
    std::string& out, int numerus, std::string_view textus, const scansio::Machina& m, bool decurtatus, bool aliter)
{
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
        out += "\n\n  Pedes : ";
        pedes(out, m.formulapedum);
        out.append("\n  Caesura : ")
            .append(m.versusmagistri.find('/') != std::string::npos ? "inventa" : "nulla")
            .append(aliter ? "\n  Lexicon : aliter ac regulae\n\n" : "\n\n");
        return;
    }
    const int n = congruentes(m);
    out += "  Difficilior quam ut scandam : ";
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
