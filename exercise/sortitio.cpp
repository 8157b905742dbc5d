// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sortitio.h"

#include <chrono>
#include <random>

namespace exercitatio {

bool sortireversum(Exercitium& e, const scansio::Liber& liber, std::uint64_t semen)
{
    e.scansiofacta = false;
    const int n = liber.numerus();
    if (n == 0)
        return false;
    std::mt19937_64 alea(semen);
    std::uniform_int_distribution<int> index(0, n - 1);
    // About four lines in five scan: a draw succeeds after one or two tries.
    // Past a very long run of refusals take the next accepted line in order,
    // so that a book without any scannable line could never hang the window.
    for (long conatus = 0; !e.scansiofacta; ++conatus) {
        e.numerusversus = conatus < 100000 ? index(alea) : static_cast<int>(conatus % n);
        e.elige(liber.versus(e.numerusversus), liber.metrum(e.numerusversus));
        if (conatus > 100000 + n)
            break;
    }
    if (e.scansiofacta)
        e.liber = liber.nomen();
    return e.scansiofacta;
}

bool sortireversum(Exercitium& e, std::uint64_t semen)
{
    return sortireversum(e, scansio::liber(scansio::liberinitialis), semen);
}

std::uint64_t semenexhorologio()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace exercitatio
