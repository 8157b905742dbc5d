// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// scande --attempt: a scripted attempt, judged as the trainer judges "Laboravi".
#include "attempt.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "acta.h"
#include "exercitium.h"
#include "iudicium.h"
#include "notae.h"
#include "scriptio.h"

namespace {

// One parsed token of the operation string: its kind letter and the column it names, counted from
// 1, or 0 for a mark beside the cells.
struct Operatio {
    char genus; // Q, P, E or C
    int p;
};

// Splits OPS on whitespace and accepts a token only as one of Q, P, E, C followed by a
// non-negative integer that fills the rest of the token. For example, "Q2" gives {'Q', 2}, while
// "Q2x" fails on q != b and "Q-1" fails on p < 0. At the first bad token it sets `error` and
// returns false. An empty OPS returns true with no operations.
bool lege(const std::string& ops, std::vector<Operatio>& out, std::string& error)
{
    std::istringstream in(ops);
    std::string t;
    while (in >> t) {
        int p = 0;
        const char* a = t.data() + 1;
        const char* b = t.data() + t.size();
        auto [q, ec] = std::from_chars(a, b, p);
        if (t.size() < 2 || std::string("QPEC").find(t[0]) == std::string::npos || ec != std::errc{} || q != b
            || p < 0) {
            error = "operatio mala: \"" + t
                + "\" (expected Q<p>, P<p>, E<p> or C<p>, p a column counted from 1, or 0 beside the cells)";
            return false;
        }
        out.push_back({t[0], p});
    }
    return true;
}

} // namespace

namespace scande {

// OPS is parsed before the verse is scanned, so a malformed script returns 2 even for a verse the
// engine cannot scan.
int attempt(std::string& out, const std::string& versus, int numerusversus, const std::string& ops, bool doctior,
    scansio::Metrum metrum)
{
    std::vector<Operatio> operationes;
    std::string error;
    if (!lege(ops, operationes, error)) {
        queritur(error);
        return 2;
    }
    exercitatio::Exercitium e;
    e.doctior = doctior;
    if (!e.elige(versus, metrum)) {
        queritur("Difficilior quam ut scandam ! (the engine cannot scan "
            + (numerusversus > 0 ? "verse " + std::to_string(numerusversus) : std::string("this verse")) + ")");
        return 1;
    }
    // The corpus number is 1-based and the exercise keeps it 0-based, so a typed verse (0) becomes
    // -1.
    e.numerusversus = numerusversus - 1;
    e.incipe();
    for (const auto& o : operationes) {
        switch (o.genus) {
        case 'Q': exercitatio::notaquantitatem(e, o.p); break;
        case 'P': exercitatio::notapedem(e, o.p); break;
        case 'E': exercitatio::notaelisionem(e, o.p); break;
        // Only 'C' reaches here, since lege admits nothing but Q, P, E and C.
        default: exercitatio::notacaesuram(e, o.p); break;
        }
    }
    exercitatio::Acta acta;
    exercitatio::laboravi(e, acta);
    out.append("notaediscipuli\t").append(e.notaediscipuli);
    out.append("\nversusdiscipuli\t").append(e.versusdiscipuli);
    out.append("\nversusservatus\t").append(e.versusservatus);
    out.append("\nlineaepedum\t").append(std::to_string(int{e.lineaepedum}));
    out += "\nflags\t";
    // One digit per verdict flag, in the order vexilla gives them.
    for (bool f : e.vexilla())
        out += f ? '1' : '0';
    out += '\n';
    for (const auto& l : acta.versusscansi())
        out.append("log\t").append(l).append("\n");
    return 0;
}

} // namespace scande
