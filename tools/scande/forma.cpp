// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forma.h"

#include <ostream>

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
std::string pedes(std::string_view formula)
{
    std::string s;
    for (char c : formula)
        s += c == 'D' ? "dactylus " : "spondeus ";
    return s + "spondeus"; // the sixth foot
}
} // namespace

void scribehumane(std::ostream& out, int numerus, std::string_view textus, const scansio::Machina& m)
{
    using scansio::in_utf8;
    if (numerus > 0)
        out << "Versus " << numerusromanus(numerus) << '\n';
    else
        out << "Versus scriptus\n";
    out << "  " << in_utf8(textus) << "\n";
    if (m.scansiofacta) {
        out << "\n  " << in_utf8(m.notaemagistri) << "\n  " << in_utf8(m.versusmagistri) << "\n\n";
        out << "  Pedes : " << pedes(m.formulapedum) << '\n';
        out << "  Caesura : " << (m.versusmagistri.find('/') != std::string::npos ? "inventa" : "nulla") << "\n\n";
        return;
    }
    const int n = congruentes(m);
    out << "  Difficilior quam ut scandam : ";
    if (n == 0)
        out << "nullum schema congruit.\n\n";
    else
        out << numerusromanus(n) << " schemata congruunt.\n\n";
}

void scribetsv(std::ostream& out, long numerus, const scansio::Machina& m)
{
    out << numerus << '\t' << (m.scansiofacta ? '1' : '0') << '\t' << m.versusmagistri << '\t';
    if (m.scansiofacta)
        out << m.notaemagistri;
    out << '\n';
}

} // namespace scande
