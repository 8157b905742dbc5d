// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The student's marks on the page's two rows, by mouse, touch and key, and
// after judging the reasons of every mark ("Cur ?") and the marks that differ.
#include <algorithm>

#include "errata.h"
#include "explicatio.h"
#include "facies.h"
#include "notae.h"

namespace facies {

void Facies::remissio(int ordo, int botton, int p)
{
    if (e_.condicio != exercitatio::Condicio::notans || (ordo != 0 && ordo != 1) || (botton != 0 && botton != 2))
        return;
    const bool superior = ordo == 0;
    if (botton == 0)
        superior ? exercitatio::notaquantitatem(e_, p) : exercitatio::notaelisionem(e_, p);
    else
        superior ? exercitatio::notapedem(e_, p) : exercitatio::notacaesuram(e_, p);
    // the first touch of an exercise brings the keyboard to the first vowel;
    // later the keyboard follows the mouse
    int cursor = cursor_;
    if (cursor == 0)
        cursor = exercitatio::primavocalis(e_);
    else if (p > 0)
        cursor = p;
    ponecursorem(cursor);
}

// The keys do at the keyboard's column what the buttons do at the mouse's:
// on the marks, u short, l or - long, Delete or Backspace blank, Space the
// left button, | or b the right; on the verse, Space or e the left button,
// / or c the right. The arrows, Home and End move; Up and Down change rows.
// Once judged, the keys only move, so that every column's reason can be read.
bool Facies::clavis(int ordo, std::string_view k)
{
    const bool notans = e_.condicio == exercitatio::Condicio::notans;
    if ((!notans && e_.condicio != exercitatio::Condicio::iudicata) || (ordo != 0 && ordo != 1))
        return false;
    const int n = static_cast<int>(e_.versusdiscipuli.size());
    int p = cursor_;
    const bool primum = p == 0;
    if (primum)
        ponecursorem(p = exercitatio::primavocalis(e_));
    if (k == "ArrowLeft") {
        ponecursorem(primum ? p : p - 1);
        return true;
    }
    if (k == "ArrowRight") {
        ponecursorem(primum ? p : p + 1);
        return true;
    }
    if (k == "Home") {
        ponecursorem(1);
        return true;
    }
    if (k == "End") {
        ponecursorem(n);
        return true;
    }
    if (k == "ArrowUp" || k == "ArrowDown") {
        ordoactivus_ = k == "ArrowUp" ? 0 : 1;
        return true;
    }
    if (!notans)
        return primum;
    const char c = k.size() == 1 ? static_cast<char>(std::tolower(static_cast<unsigned char>(k[0]))) : '\0';
    if (ordo == 0) {
        if (c == 'u')
            exercitatio::ponequantitatem(e_, p, 'U');
        else if (c == 'l' || c == '-')
            exercitatio::ponequantitatem(e_, p, '_');
        else if (k == "Delete" || k == "Backspace")
            exercitatio::ponequantitatem(e_, p, ' ');
        else if (c == ' ')
            exercitatio::notaquantitatem(e_, p);
        else if (c == '|' || c == 'b')
            exercitatio::notapedem(e_, p);
        else
            return primum;
    } else {
        if (c == ' ' || c == 'e')
            exercitatio::notaelisionem(e_, p);
        else if (c == '/' || c == 'c')
            exercitatio::notacaesuram(e_, p);
        else
            return primum;
    }
    ponecursorem(p);
    return true;
}

void Facies::ponecursorem(int p)
{
    const int n = static_cast<int>(e_.versusdiscipuli.size());
    cursor_ = std::clamp(p, n > 0 ? 1 : 0, n);
}

// After judging: what counts as a mistake and why each column says what it
// says are the exercise's one rule (errata.h); this only keeps it for drawing.
void Facies::explicaiudicium(bool explica)
{
    const auto n = explica ? static_cast<std::int32_t>(e_.versusdiscipuli.size()) : 0;
    const exercitatio::Notata notata = exercitatio::notata(e_.notaediscipuli, e_.versusdiscipuli, collatio_);
    for (int r = 0; r < 2; ++r) {
        iudicia_[r].assign(static_cast<std::size_t>(n), 0);
        rationes_[r].assign(static_cast<std::size_t>(n), {});
    }
    for (std::int32_t k = 0; k < n; ++k) {
        const auto k_ = static_cast<std::size_t>(k);
        for (int r = 0; r < 2; ++r) {
            const auto ordo = r == 0 ? exercitatio::Ordo::notae : exercitatio::Ordo::versus;
            exercitatio::Cella c = exercitatio::cella(collatio_, notata, e_.versusdiscipuli, k, ordo);
            iudicia_[r][k_] = static_cast<std::uint8_t>(c.culpa);
            rationes_[r][k_] = std::move(c.ratio);
        }
    }
    // the engine's rows: everything each column holds, the same in both
    std::vector<std::string> magistri(collatio_.magister.columnae.size());
    for (std::size_t k = 0; k < magistri.size(); ++k)
        magistri[k] = scansio::ratio(collatio_.magister, static_cast<std::int32_t>(k));
    rationes_[2] = magistri;
    rationes_[3] = std::move(magistri);
}

} // namespace facies
