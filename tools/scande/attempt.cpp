// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// scande --attempt: a scripted attempt, judged as the trainer judges "Laboravi".
#include <charconv>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "acta.h"
#include "exercitium.h"
#include "iudicium.h"
#include "notae.h"

namespace {

struct Operatio {
    char genus; // Q, P, E or C
    int p;
};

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
            error = "operatio mala: \"" + t + "\" (expected Q<p>, P<p>, E<p> or C<p>, p a whole number >= 0)";
            return false;
        }
        out.push_back({t[0], p});
    }
    return true;
}

} // namespace

int attempt(const std::string& versus, int numerusversus, const std::string& ops)
{
    std::vector<Operatio> operationes;
    std::string error;
    if (!lege(ops, operationes, error)) {
        std::cerr << "scande: " << error << '\n';
        return 2;
    }
    exercitatio::Exercitium e;
    if (!e.elige(versus)) {
        std::cerr << "scande: Difficilior quam ut scandam ! (the engine cannot scan "
                  << (numerusversus > 0 ? "verse " + std::to_string(numerusversus) : std::string("this verse"))
                  << ")\n";
        return 1;
    }
    e.numerusversus = numerusversus - 1;
    e.incipe();
    for (const auto& o : operationes) {
        switch (o.genus) {
        case 'Q': exercitatio::notaquantitatem(e, o.p); break;
        case 'P': exercitatio::notapedem(e, o.p); break;
        case 'E': exercitatio::notaelisionem(e, o.p); break;
        default: exercitatio::notacaesuram(e, o.p); break;
        }
    }
    exercitatio::Acta acta;
    exercitatio::laboravi(e, acta);
    std::cout << "notaediscipuli\t" << e.notaediscipuli << "\nversusdiscipuli\t" << e.versusdiscipuli
              << "\nversusservatus\t" << e.versusservatus << "\nlineaepedum\t" << int{e.lineaepedum}
              << "\nflags\t";
    for (bool f : e.vexilla())
        std::cout << (f ? '1' : '0');
    std::cout << '\n';
    for (const auto& l : acta.versusscansi())
        std::cout << "log\t" << l << '\n';
    return std::cout.good() ? 0 : 1;
}
