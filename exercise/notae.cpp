// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notae.h"

#include "litterae.h"

namespace exercitatio {

namespace {

using scansio::ad;
using scansio::vocalis;

// Writes a character at a 1-based position that holds one.
void pone(std::string& s, long p, char c) { s[static_cast<std::size_t>(p - 1)] = c; }

void dele(std::string& s, long p) { s.erase(static_cast<std::size_t>(p - 1), 1); }

void insere(std::string& s, long p, char c) { s.insert(static_cast<std::size_t>(p - 1), 1, c); }

} // namespace

void notaquantitatem(Exercitium& e, int p)
{
    const std::string& V = e.versusdiscipuli;
    std::string& N = e.notaediscipuli;
    // the second letter of ae, oe, au, eu never carries a mark of its own;
    // but a verse read lexicon first may part such a pair (Tro-es,
    // Simo-entis, Dana-um), and there the student decides
    if (!e.exlexico && scansio::vocalisprima(ad(V, p - 1)) && (ad(V, p) == 'e' || ad(V, p) == 'u')
        && !scansio::vocalisprima(ad(V, p - 2))) {
        pone(N, p, ' ');
        return;
    }
    if (!vocalis(ad(V, p)))
        return;
    switch (ad(N, p)) {
    case ' ': pone(N, p, 'U'); break;
    case 'U': pone(N, p, '_'); break;
    case '_': pone(N, p, ' '); break;
    default: break;
    }
}

void ponequantitatem(Exercitium& e, int p, char nota)
{
    // the cycle has three steps: two at most bring any mark to any other
    for (int k = 0; k < 2 && ad(e.notaediscipuli, p) != nota; ++k) {
        const char ante = ad(e.notaediscipuli, p);
        notaquantitatem(e, p);
        if (ad(e.notaediscipuli, p) == ante)
            return;
    }
}

int primavocalis(const Exercitium& e)
{
    const auto& v = e.versusdiscipuli;
    for (std::size_t k = 0; k < v.size(); ++k)
        if (vocalis(v[k]))
            return static_cast<int>(k) + 1;
    return 0;
}

void notapedem(Exercitium& e, int p)
{
    std::string& V = e.versusdiscipuli;
    std::string& N = e.notaediscipuli;
    if (p < 0 || static_cast<std::size_t>(p) > N.size())
        return; // no column there
    if (ad(N, p) == '|') {
        dele(N, p);
        dele(V, p);
        --e.lineaepedum;
    } else if (e.lineaepedum < 6) {
        // the bar goes just after the clicked column (before the first, beside the cells)
        insere(N, p + 1, '|');
        insere(V, p + 1, '|');
        ++e.lineaepedum;
    } else {
        return;
    }
    e.versusservatus = V;
}

void notaelisionem(Exercitium& e, int p)
{
    std::string& V = e.versusdiscipuli;
    std::string& N = e.notaediscipuli;
    const char c = ad(V, p);
    if (vocalis(c) && ad(V, p + 1) == ' ') {
        pone(V, p, ' ');
        pone(N, p, ' ');
    } else if (vocalis(c) && ad(V, p + 1) == 'm' && ad(V, p + 2) == ' ') {
        pone(V, p, ' ');
        pone(V, p + 1, ' ');
        pone(N, p, ' ');
        pone(N, p + 1, ' ');
    } else if (c == 'm' && ad(V, p + 1) == ' ') {
        pone(V, p, ' ');
        pone(N, p, ' ');
    } else if (c == 'e' && ad(V, p - 1) == ' ' && ad(V, p + 1) == 's') {
        // es and est lose their e
        pone(V, p, ' ');
        pone(N, p, ' ');
    } else if (const char servata = ad(e.versusservatus, p); servata != '\0' && servata != ' ' && c != '\0') {
        pone(V, p, servata); // give an elided letter back
    }
}

void notacaesuram(Exercitium& e, int p)
{
    std::string& V = e.versusdiscipuli;
    std::string& N = e.notaediscipuli;
    if (ad(V, p) == '/' && ad(V, p + 1) == '/') {
        pone(N, p, ' ');
        pone(V, p, ' ');
        dele(N, p + 1);
        dele(V, p + 1);
    } else if (ad(V, p) == '/' && ad(V, p - 1) == '/') {
        pone(N, p, ' ');
        pone(V, p, ' ');
        dele(N, p - 1);
        dele(V, p - 1);
    } else if (ad(V, p) == ' ' && V.find("//") == std::string::npos) {
        pone(N, p, '/');
        pone(V, p, '/');
        insere(N, p + 1, '/');
        insere(V, p + 1, '/');
    }
    e.versusservatus = V;
}

} // namespace exercitatio
