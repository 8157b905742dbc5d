// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Stages 2 and 3: diphthongs, then one quantity mark for every syllable.
#include "explicatio.h"
#include "litterae.h"
#include "machina.h"

namespace scansio {

void Machina::notadiphthongos()
{
    // Two guard characters at each end let every rule look two places aside.
    std::string& q = quantitates;
    q.assign("@@");
    q.append(versusmagistri);
    q.append("@@");

    // Every rule reads at most two places to either side of a verse letter,
    // which the guards keep inside the line.
    char* const x = q.data();
    const std::size_t finis = q.size() - 2;
    for (std::size_t i = 2; i < finis; ++i) {
        const char c = x[i];
        const char post = x[i + 1];
        const char ante = x[i - 1];
        switch (c) {
        case 'a':
            if (post == 'u' || post == 'e') {
                x[i] = 'A';
                x[i + 1] = post == 'u' ? 'U' : 'E';
            }
            break;
        case 'o':
            if (post == 'e') {
                x[i] = 'O';
                x[i + 1] = 'E';
            }
            break;
        case 'u':
            // the u of qu and gu before a vowel or at a word end is a consonant
            if ((ante == 'q' || ante == 'g') && (vocalis(post) || post == ' ')) {
                x[i] = 'w';
            } else if (ante == 'e') {
                // eu, but not in deus, meum, eunt, nor after a, e or o
                const bool exceptio = vocalisprima(x[i - 2]) || post == 's' || post == 'm'
                    || (post == 'n' && x[i + 2] == 't');
                if (!exceptio) {
                    x[i - 1] = 'E';
                    x[i] = 'U';
                }
            }
            break;
        default:
            break;
        }
    }
}

// Long by position: a double consonant, or two consonants, follow the vowel.
Causa Machina::longapositione(char n1, char n2, char n3)
{
    if (duplex(n1))
        return Causa::positioduplex;
    // a mute followed by a liquid does not make the syllable long
    if (muta(n1) && liquida(n2))
        return Causa::nulla;
    if (consonans(n1) && consonans(n2))
        return Causa::positio;
    // position also holds across a word end
    if (consonans(n1) && n2 == ' ' && consonans(n3))
        return Causa::positiotrans;
    // a vowel before two vowels: the middle one reads as a consonant
    return vocalis(n1) && vocalis(n2) ? Causa::positiovocales : Causa::nulla;
}

// Short before a vowel, also across an h.
Causa Machina::brevisantevocalem(char c, char n1, char n2)
{
    if (c == 'i' && n1 == 'u')
        return Causa::nulla;
    if (vocalis(n1))
        return Causa::antevocalem;
    return n1 == 'h' && (vocalis(n2) || n2 == ' ') ? Causa::anteh : Causa::nulla;
}

// Long by nature: as, es, os inside the verse, a final o, a diphthong.
inline Causa Machina::longanatura(std::size_t i, char c, char n1, char n2)
{
    if ((c == 'a' || c == 'e' || c == 'o') && n1 == 's' && n2 == ' ')
        return Causa::naturas;
    if (c == 'o' && n1 == ' ')
        return modo(i) ? Causa::nulla : Causa::naturao; // the o of modo stays open
    if (diphthongus(c) && diphthongus(n1)) {
        quantitates[i + 1] = '#'; // the second letter is silenced
        return Causa::diphthongus;
    }
    return Causa::nulla;
}

// Does the word end in modo at this o? Read the verse's letters, not the marks.
bool Machina::modo(std::size_t i) const
{
    const std::size_t v = i - 2; // the same column, 0-based, in versusmagistri
    return v >= 3 && versusmagistri.compare(v - 3, 4, "modo") == 0;
}

// Stage 3 looks at most three places ahead of a verse letter: the two guards
// and the string's terminating NUL (which is "no character") keep every such
// read inside the string, so it reads the bytes directly.
void Machina::metiresyllabas(Testimonium* testis)
{
    char* const x = quantitates.data();
    const std::size_t finis = quantitates.size() - 2;
    for (std::size_t i = 2; i < finis; ++i) {
        const char c = x[i];
        if (!est(c, static_cast<Classis>(VocalisOmnis | Diphthongus)))
            continue;
        const char n1 = x[i + 1], n2 = x[i + 2], n3 = x[i + 3];
        Causa causa = longapositione(n1, n2, n3);
        if (causa == Causa::nulla)
            causa = brevisantevocalem(c, n1, n2);
        if (causa == Causa::nulla)
            causa = longanatura(i, c, n1, n2);
        x[i] = notacausae(causa);
        if (testis)
            testis->metire(i - 2, causa);
    }
}

} // namespace scansio
