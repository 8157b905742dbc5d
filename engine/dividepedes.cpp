// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Stage 5: the bar at the end of each of the first five feet, and the caesura.
#include "litterae.h"
#include "machina.h"

namespace scansio {

namespace {
void insere(std::string& s, long a, std::string_view quid)
{
    const std::size_t i = static_cast<std::size_t>(a - 1);
    s.insert(i < s.size() ? i : s.size(), quid);
}
} // namespace

void Machina::ponelineam(long a)
{
    insere(quantitates, a, "|");
    insere(versusmagistri, a, "|");
}

// The foot ends in a short syllable whose vowel stands at p - 1.
void Machina::lineapostbrevem(long p)
{
    const std::string& V = versusmagistri;
    // a word's final consonant stays in the foot
    if (consonans(ad(V, p)) && ad(V, p + 1) == ' ')
        ponelineam(p + 1);
    else
        ponelineam(p);
}

// The foot ends in a long syllable whose vowel stands at p - 1.
void Machina::lineapostlongam(long p)
{
    const std::string& V = versusmagistri;
    const std::string& W = quantitates;
    const char v0 = ad(V, p), v1 = ad(V, p + 1), v2 = ad(V, p + 2);
    if (v1 == ' ')
        ponelineam(p + 1); // the one letter after the vowel ends the word
    else if (syllaba(ad(W, p)))
        ponelineam(p); // the next letter is a syllable of its own
    else if (vocalis(v0)) {
        // the second letter of a diphthong
        if (consonans(v1) && (consonans(v2) || v2 == ' '))
            ponelineam(p + 2);
        else
            ponelineam(p + 1);
    } else if (muta(v0) && liquida(v1))
        ponelineam(p); // mute and liquid open the next foot together
    else if (consonans(v0) && consonans(v1) && v2 == ' ')
        ponelineam(p + 2); // a word ending in two consonants keeps both
    else if (consonans(v0) && consonans(v1))
        ponelineam(p + 1); // two consonants are divided
    else
        ponelineam(p);
}

// The caesura falls where a word ends after the first, long, syllable of the foot.
void Machina::quaerecaesuram(long p)
{
    const std::string& V = versusmagistri;
    const std::string& W = quantitates;
    const long finis = static_cast<long>(W.size()) + 1;
    while (p < finis && ad(W, p) != '_')
        ++p;
    finisverbi = syllabasequens = false;
    while (p < finis && !finisverbi && !syllabasequens) {
        ++p;
        finisverbi = ad(V, p) == ' ';
        syllabasequens = syllaba(ad(W, p));
    }
    caesurainventa = ad(V, p) == ' ';
    if (caesurainventa) {
        insere(quantitates, p, " //");
        insere(versusmagistri, p, " //");
    }
}

void Machina::dividepedes()
{
    long i = 1;
    for (int j = 1; j <= 5; ++j) {
        // i passes the syllables of the foot and stops just after its last vowel
        const int need = formulapedum[static_cast<std::size_t>(j - 1)] == 'D' ? 3 : 2;
        const char* W = quantitates.data();
        const long L = static_cast<long>(quantitates.size());
        for (int numerus = 0; numerus < need && i <= L; ++i)
            if (syllaba(W[i - 1]))
                ++numerus;
        if (ad(quantitates, i - 1) == '_')
            lineapostlongam(i);
        else
            lineapostbrevem(i);
        if (j == 2 || (j == 3 && !caesurainventa))
            quaerecaesuram(i);
    }
    versusmagistri.insert(versusmagistri.begin(), '|');
    versusmagistri.push_back('|');
    notaemagistri.assign("|");
    notaemagistri.append(quantitates);
    notaemagistri.push_back('|');
}

} // namespace scansio
