// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradus_libri.h"

#include <mutex>

#include "explicatio.h"
#include "purgaversum.h"

namespace exercitatio {

namespace {

// Scans each line in turn, reusing one string and one explanation for every line, and stores its
// requirements at the line's 0-based index; a line the engine refuses gets requisita's empty
// result, level 0.
std::vector<Requisita> lege(const scansio::Liber& liber, bool doctior)
{
    std::vector<Requisita> r(static_cast<std::size_t>(liber.numerus()));
    std::string versus;
    scansio::Explicatio x;
    for (int i = 0; i < liber.numerus(); ++i) {
        scansio::purgaversum(liber.versus(i), versus);
        scansio::explica(versus, x, liber.metrum(i), doctior);
        r[static_cast<std::size_t>(i)] = requisita(x);
    }
    return r;
}

// Every book of every work, by both readings.
constexpr std::size_t numeruslibrorum()
{
    std::size_t n = 0;
    for (const auto& d : scansio::descriptiones)
        n += static_cast<std::size_t>(d.libri);
    return n;
}

struct Thesaurus {
    // Two slots per book, one for each reading; each once_flag guards the vector at the same
    // index.
    std::array<std::once_flag, 2 * numeruslibrorum()> facta;
    std::array<std::vector<Requisita>, 2 * numeruslibrorum()> gradus;
};

Thesaurus& thesaurus()
{
    static Thesaurus t;
    return t;
}

} // namespace

const std::vector<Requisita>& gradus(scansio::Opus opus, int liber, bool doctior)
{
    static const std::vector<Requisita> nihil;
    const auto& d = scansio::descriptio(opus);
    if (liber < 1 || liber > d.libri)
        return nihil;
    // Counts the books of the works listed before this one, then doubles and adds the reading as
    // the low bit. Example: with 12 books before it, book 3 read lexicon first gives k = 2 * (12 +
    // 2) + 1 = 29.
    std::size_t k = static_cast<std::size_t>(liber - 1);
    for (const auto& e : scansio::descriptiones) {
        if (e.opus == opus)
            break;
        k += static_cast<std::size_t>(e.libri);
    }
    k = 2 * k + (doctior ? 1 : 0);
    Thesaurus& t = thesaurus();
    // Concurrent first callers wait on the one reading; later calls return the kept vector.
    std::call_once(t.facta[k], [&] { t.gradus[k] = lege(scansio::liber(opus, liber), doctior); });
    return t.gradus[k];
}

std::vector<Requisita> gradus(const scansio::Liber& liber, bool doctior)
{
    // A positive ordo takes the kept results by work and book, copied out; any other book is read
    // anew.
    if (liber.ordo() > 0)
        return gradus(liber.opus(), liber.ordo(), doctior);
    return lege(liber, doctior);
}

std::array<int, gradusmaximus + 1> numerigraduum(const std::vector<Requisita>& r)
{
    std::array<int, gradusmaximus + 1> n {};
    // Levels run 0 to gradusmaximus, so each indexes its own count.
    for (const Requisita& q : r)
        ++n[q.gradus];
    return n;
}

} // namespace exercitatio
