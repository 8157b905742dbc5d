// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The student's marks on the page's two rows, by mouse, touch and key, and
// after judging the reasons of every mark ("Cur ?") and the marks that differ.
#include <algorithm>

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

namespace {

// A finding that counts as a mistake: a mark that differs, or one left out
// among marks of a kind the student made at all (whoever placed no bar is
// told so by the verdict, not by a frame at every foot).
bool erratum(const exercitatio::Observatio& o, const std::array<bool, 4>& notata)
{
    return o.status == exercitatio::Status::falsa
        || (o.status == exercitatio::Status::omissa && notata[static_cast<std::size_t>(o.signum)]);
}

} // namespace

// Which kinds of mark (quantity, bar, elision, caesura) the student made at all.
std::array<bool, 4> Facies::notata() const
{
    bool elisit = false;
    for (const auto& o : collatio_.observationes)
        elisit = elisit || (o.signum == exercitatio::Signum::elisio && o.status != exercitatio::Status::omissa);
    // nothing marked at all (nihilactum) leaves the three counts unjudged, and their flags unset
    if (e_.nihilactum)
        return {false, false, elisit, false};
    return {!e_.prosodianulla, !e_.scansionulla, elisit, !e_.caesuranulla};
}

std::vector<std::pair<std::string, std::string>> Facies::errata() const
{
    std::vector<std::pair<std::string, std::string>> r;
    const auto& x = collatio_.magister;
    const auto notata = this->notata();
    for (const auto& b : collatio_.observationes) {
        if (!erratum(b, notata))
            continue;
        std::string_view codex = "linea";
        if (b.syllaba >= 0)
            codex = scansio::codex(x.syllabae[static_cast<std::size_t>(b.syllaba)].causa);
        else if (b.elisio >= 0)
            codex = scansio::codex(x.elisiones[static_cast<std::size_t>(b.elisio)].causa);
        else if (b.caesura)
            codex = x.caesura.inventa ? scansio::codex(x.caesura.causa) : "caesura";
        static constexpr const char* genera[] = {"quantitas", "linea", "elisio", "caesura"};
        r.emplace_back(genera[static_cast<std::size_t>(b.signum)], std::string(codex));
    }
    return r;
}

void Facies::explicaiudicium()
{
    using exercitatio::Signum;
    const auto n = static_cast<std::int32_t>(e_.versusdiscipuli.size());
    const auto notata = this->notata();
    for (int r = 0; r < 2; ++r) {
        iudicia_[r].assign(static_cast<std::size_t>(n), 0);
        rationes_[r].assign(static_cast<std::size_t>(n), {});
    }
    for (std::int32_t k = 0; k < n; ++k) {
        const auto k_ = static_cast<std::size_t>(k);
        // quantities and bars belong to the marks, elisions and the caesura to the verse
        std::vector<exercitatio::Observatio> superiores, inferiores;
        for (const auto& o : collatio_.ad(k))
            (o.signum == Signum::quantitas || o.signum == Signum::linea ? superiores : inferiores).push_back(o);
        // a missing mark is framed only where it counts as a mistake; its reason shows all the same
        const auto iudica = [&](const std::vector<exercitatio::Observatio>& obs) {
            std::uint8_t i = 0;
            for (const auto& o : obs)
                if (o.status == exercitatio::Status::falsa)
                    i = 1;
                else if (i == 0 && erratum(o, notata))
                    i = o.signum == Signum::linea ? 3 : 2;
            return i;
        };
        iudicia_[0][k_] = iudica(superiores);
        iudicia_[1][k_] = iudica(inferiores);
        rationes_[0][k_] = exercitatio::sententia(superiores);
        rationes_[1][k_] = exercitatio::sententia(inferiores);
        // a bar stands in both rows: its reason shows in both
        if (e_.versusdiscipuli[k_] == '|')
            rationes_[1][k_] = rationes_[0][k_];
    }
    // the engine's rows: everything each column holds, the same in both
    std::vector<std::string> magistri(collatio_.magister.columnae.size());
    for (std::size_t k = 0; k < magistri.size(); ++k)
        magistri[k] = scansio::ratio(collatio_.magister, static_cast<std::int32_t>(k));
    rationes_[2] = magistri;
    rationes_[3] = std::move(magistri);
}

} // namespace facies
