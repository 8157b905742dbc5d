// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "registrum.h"

#include "errata.h"
#include "purgaversum.h"

namespace exercitatio {

// Builds the history record of one judged attempt: numerusinlibro checks that the drawn line still
// matches the scanned verse, and registrum copies the exercise's lines and flags and turns the
// comparison's mistakes into genus and codex pairs.
int numerusinlibro(const Exercitium& e, const scansio::Liber& liber, std::string_view versus)
{
    const int n = e.numerusversus;
    // A numerusversus outside the book's lines gives 0 without reading the book.
    if (n < 0 || n >= liber.numerus())
        return 0;
    // The stored index is 0-based and the record's number 1-based: line index 0 is verse 1.
    return scansio::purgaversum(liber.versus(n)) == versus ? n + 1 : 0;
}

Registrum registrum(const Exercitium& e, const scansio::Liber& liber, const Collatio& c, bool tempusexactum)
{
    Registrum r;
    r.liber = e.liber;
    r.numerus = numerusinlibro(e, liber, e.versuspurgatus);
    r.versus = e.versuspurgatus;
    r.notaediscipuli = e.notaediscipuli;
    r.versusdiscipuli = e.versusdiscipuli;
    r.notaemagistri = e.notaemagistri;
    r.versusmagistri = e.versusmagistri;
    r.vexilla = e.vexilla();
    r.tempusexactum = tempusexactum;
    for (const Erratum& x : errata(c, notata(e.notaediscipuli, e.versusdiscipuli, c)))
        r.errata.emplace_back(x.genus, x.codex);
    return r;
}

std::string_view modus(bool tempusexactum) { return tempusexactum ? "tempus" : "laboravi"; }

} // namespace exercitatio
