// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sortitio.h"

#include <chrono>
#include <random>
#include <vector>

#include "gradus_libri.h"
#include "numerusromanus.h"

namespace exercitatio {

// Picks a verse for the exercise with a 64-bit Mersenne Twister seeded by the caller, so the same
// seed on the same book gives the same draw. The plain draw retries random lines until
// Exercitium::elige reports a scan; the draw by level or pensum first filters the book's graded
// verses, then draws once. Both set numerusversus before elige, and the book's name only on
// success; nuntiussortis words the refusal and semenexhorologio gives a clock seed.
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
        // After 100000 random tries the loop walks the lines in order: conatus 100000 + k tries
        // line (100000 + k) % n, so every line is tried before the break below.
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

bool sortireversum(Exercitium& e, const scansio::Liber& liber, std::uint64_t semen, int gradus, const Pensum* pensum)
{
    if (gradus == 0 && pensum == nullptr)
        return sortireversum(e, liber, semen);
    e.scansiofacta = false;
    const auto g = exercitatio::gradus(liber, e.doctior);
    std::vector<int> eligendi;
    for (std::size_t k = 0; k < g.size(); ++k) {
        const int n = static_cast<int>(k);
        // Only verses with a level above 0 qualify; with a pensum the book needs an ordo above 0,
        // and line index k is looked up as verse k + 1.
        if (g[k].gradus > 0 && (gradus == 0 || g[k].gradus == gradus)
            && (pensum == nullptr || (liber.ordo() > 0 && pensum->continet({liber.opus(), liber.ordo(), n + 1}))))
            eligendi.push_back(n);
    }
    if (eligendi.empty())
        return false;
    std::mt19937_64 alea(semen);
    std::uniform_int_distribution<std::size_t> index(0, eligendi.size() - 1);
    // One pick and no retry: the result is whatever elige reports for it.
    e.numerusversus = eligendi[index(alea)];
    e.elige(liber.versus(e.numerusversus), liber.metrum(e.numerusversus));
    if (e.scansiofacta)
        e.liber = liber.nomen();
    return e.scansiofacta;
}

std::string nuntiussortis(int gradus, bool pensum)
{
    const std::string quis =
        gradus > 0 ? "Nullus versus gradus " + numerusromanus(gradus) : std::string("Nullus versus");
    // nuntiussortis(3, true) gives "Nullus versus gradus III pensi in hoc libro ! Alium elige.".
    return quis + (pensum ? " pensi" : "") + " in hoc libro ! Alium elige.";
}

std::uint64_t semenexhorologio()
{
    using namespace std::chrono;
    // Milliseconds since the system clock's epoch; two seeds taken in the same millisecond are
    // equal.
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace exercitatio
