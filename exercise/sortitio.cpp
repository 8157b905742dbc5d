// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sortitio.h"

#include <chrono>
#include <random>

#include "corpus.h"

namespace exercitatio {

bool sortireversum(Exercitium& e, std::uint64_t semen)
{
    e.scansiofacta = false;
    std::mt19937_64 alea(semen);
    const int n = scansio::corpus::numerus();
    std::uniform_int_distribution<int> index(0, n - 1);
    // About four lines in five scan: a draw succeeds after one or two tries.
    // Past a very long run of refusals take the next accepted line in order,
    // so that a corpus without any scannable line could never hang the window.
    for (long conatus = 0; !e.scansiofacta; ++conatus) {
        e.numerusversus = conatus < 100000 ? index(alea) : static_cast<int>(conatus % n);
        e.elige(scansio::corpus::versus(e.numerusversus));
        if (conatus > 100000 + n)
            break;
    }
    return e.scansiofacta;
}

std::uint64_t semenexhorologio()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace exercitatio
