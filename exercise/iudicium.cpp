// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "iudicium.h"

#include "acta.h"
#include "explicatio.h"
#include "litterae.h"
#include "numerusromanus.h"

namespace exercitatio {

namespace {

bool quantitas(char c) { return c == 'U' || c == '_' || c == '?'; }
bool quantitasvellinea(char c) { return quantitas(c) || c == '|'; }
bool littera(char c) { return scansio::vocalis(c) || scansio::consonans(c); }
// The characters that hold a place in the verse: letters, h and foot bars.
bool locus(char c) { return littera(c) || c == 'h' || c == '|'; }

template <typename P> std::string cola(std::string_view s, P quod)
{
    std::string r;
    for (char c : s) {
        if (r.size() == longitudoseriei)
            break;
        if (quod(c))
            r.push_back(c);
    }
    return r;
}

void praefige(std::string& s)
{
    s.insert(s.begin(), '|');
    if (s.size() > longitudoseriei)
        s.resize(longitudoseriei);
}

void suffige(std::string& s)
{
    if (s.size() < longitudoseriei)
        s.push_back('|');
}

void deleultimas(std::string& s, std::size_t n) { s.resize(s.size() > n ? s.size() - n : 0); }

// The student's bars are inserted after columns, so the opening bar is
// supplied; the closing bar after the last syllable is optional.
void claude(std::string& s, bool lineaultima)
{
    praefige(s);
    if (!lineaultima)
        suffige(s);
}

} // namespace

void iudicaconatum(Exercitium& e)
{
    // elisions alone leave no mark, and count as nothing done
    e.nihilactum = e.notaediscipuli.find_first_of("U_/|") == std::string::npos;
    if (e.nihilactum)
        return;
    iudicaprosodiam(e);
    iudicapedes(e);
    iudicacaesuram(e);
}

void iudicaprosodiam(Exercitium& e)
{
    std::string a = cola(e.notaediscipuli, quantitas);
    std::string b = cola(e.notaemagistri, quantitas);
    if (a.empty()) {
        e.prosodianulla = true;
        return;
    }
    // where the engine kept a mark that its feet contradict, the metre's value is right too
    const std::string m = cola(scansio::notaemetri(e.notaemagistri), quantitas);
    // the quantity of the verse's last syllable is free
    deleultimas(a, 1);
    deleultimas(b, 1);
    bool bona = a.size() == b.size();
    for (std::size_t k = 0; bona && k < a.size(); ++k)
        bona = a[k] == b[k] || (k < m.size() && a[k] == m[k]);
    (bona ? e.prosodiabona : e.prosodiamala) = true;
}

void iudicapedes(Exercitium& e)
{
    if (e.notaediscipuli.find('|') == std::string::npos) {
        e.scansionulla = true;
        return;
    }
    std::string r1, r2;
    if (e.prosodiabona) {
        // right prosody: only the places of the bars among the syllables count
        r1 = cola(e.notaediscipuli, quantitasvellinea);
        r2 = cola(e.notaemagistri, quantitasvellinea);
        claude(r1, !r1.empty() && r1.back() == '|');
        // the marks themselves were judged right, the metre's value among them
        for (std::string* r : {&r1, &r2})
            for (char& c : *r)
                if (quantitas(c))
                    c = '_';
    } else {
        // missing or wrong prosody: the bars are read against the engine's quantities
        std::string y, p, q;
        const std::string& vm = e.versusmagistri;
        for (std::size_t k = 0; k < vm.size() && y.size() < longitudoseriei; ++k)
            if (locus(vm[k]))
                y.push_back(k < e.notaemagistri.size() ? e.notaemagistri[k] : '\0');
        const std::string& vd = e.versusdiscipuli;
        for (std::size_t k = 0; k < vd.size() && p.size() < longitudoseriei; ++k) {
            if (locus(vd[k])) {
                p.push_back(vd[k]);
                q.push_back(k < e.notaediscipuli.size() ? e.notaediscipuli[k] : '\0');
            }
        }
        claude(q, !p.empty() && p.back() == '|');
        for (std::size_t k = 0; k < y.size() && k < q.size(); ++k)
            if (quantitas(y[k]))
                q[k] = y[k];
        r1 = cola(q, quantitasvellinea);
        r2 = cola(y, quantitasvellinea);
    }
    // the mark of the last syllable and the closing bar do not count
    deleultimas(r1, 2);
    deleultimas(r2, 2);
    (r1 == r2 ? e.scansiobona : e.scansiomala) = true;
}

void iudicacaesuram(Exercitium& e)
{
    if (e.versusdiscipuli.find('/') == std::string::npos) {
        e.caesuranulla = true;
        return;
    }
    // right when it follows the same word as the engine's caesura
    const bool bona = verbumantecaesuram(e.versusdiscipuli) == verbumantecaesuram(e.versusmagistri);
    (bona ? e.caesurabona : e.caesuramala) = true;
}

void iudicasummam(Exercitium& e)
{
    e.omniarecta = e.prosodiabona && e.scansiobona && e.caesurabona;
    e.omniaprava = e.prosodiamala && e.scansiomala && e.caesuramala;
}

std::string verbumantecaesuram(std::string_view versus)
{
    std::string verbum;
    const auto p = versus.find('/');
    if (p == std::string_view::npos)
        return verbum;
    std::size_t k = p;
    // back over the blanks, bars and h to the word's last letter
    while (k > 0 && !littera(versus[k - 1]))
        --k;
    // then through the word, passing over h and bars, to the blank before it
    while (k > 0 && versus[k - 1] != ' ') {
        if (littera(versus[k - 1]))
            verbum.push_back(versus[k - 1]);
        --k;
    }
    return verbum;
}

void scribenumeros(Exercitium& e)
{
    e.prosodiaemendata += e.prosodiabona ? 1 : 0;
    e.pedesbenesecreti += e.scansiobona ? 1 : 0;
    e.caesurarecteposita += e.caesurabona ? 1 : 0;
}

std::string textusconatus(const Exercitium& e) { return "Conatus : " + numerusromanus(e.conatus); }
std::string textusprosodiae(const Exercitium& e) { return "Prosodia emendata : " + numerusromanus(e.prosodiaemendata); }
std::string textuspedum(const Exercitium& e) { return "Pedes bene secreti : " + numerusromanus(e.pedesbenesecreti); }
std::string textuscaesurae(const Exercitium& e) { return "Caesura recte posita : " + numerusromanus(e.caesurarecteposita); }

namespace {

// Both ways of ending an exercise judge alike; they differ only for an attempt
// with nothing marked, which "Laboravi" neither shows nor logs and the
// clock's time-out does both.
Consilium iudica(Exercitium& e, Acta& acta, bool tempusexactum)
{
    Consilium c;
    c.tempusexactum = tempusexactum;
    iudicaconatum(e);
    iudicasummam(e);
    e.condicio = Condicio::iudicata;
    c.commenta = e.sonusvolo;
    scribenumeros(e);
    c.revela = !e.omniarecta && (tempusexactum || !e.nihilactum);
    c.inscribe = tempusexactum || !e.nihilactum;
    // with nothing marked and the engine's rows hidden, frames would show where the marks go
    c.explica = tempusexactum || !e.nihilactum;
    if (c.inscribe)
        acta.inscribeconatum(e);
    c.pergisne = !e.sonusvolo;
    return c;
}

} // namespace

Consilium laboravi(Exercitium& e, Acta& acta) { return iudica(e, acta, false); }

Consilium tempusexactum(Exercitium& e, Acta& acta) { return iudica(e, acta, true); }

} // namespace exercitatio
