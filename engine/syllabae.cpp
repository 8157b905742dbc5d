// Stages 2 and 3: diphthongs, then one quantity mark for every syllable.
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
// Stage 3 looks at most three places ahead of a verse letter: the two guards
// and the string's terminating NUL (which is "no character") keep every such
// read inside the string, so it reads the bytes directly.
namespace {
inline char post(const std::string& q, long i, long k) { return q.c_str()[i - 1 + k]; }
} // namespace

bool Machina::longapositione(long i) const
{
    const std::string& q = quantitates;
    const char n1 = post(q, i, 1), n2 = post(q, i, 2), n3 = post(q, i, 3);
    if (duplex(n1))
        return true;
    // a mute followed by a liquid does not make the syllable long
    if (muta(n1) && liquida(n2))
        return false;
    if (consonans(n1) && consonans(n2))
        return true;
    // position also holds across a word end
    if (consonans(n1) && n2 == ' ' && consonans(n3))
        return true;
    // a vowel before two vowels: the middle one reads as a consonant
    return vocalis(n1) && vocalis(n2);
}

// Short before a vowel, also across an h.
bool Machina::brevisantevocalem(long i) const
{
    const std::string& q = quantitates;
    const char c = post(q, i, 0), n1 = post(q, i, 1), n2 = post(q, i, 2);
    if (c == 'i' && n1 == 'u')
        return false;
    if (vocalis(n1))
        return true;
    return n1 == 'h' && (vocalis(n2) || n2 == ' ');
}

// Long by nature: as, es, os inside the verse, a final o, a diphthong.
bool Machina::longanatura(long i)
{
    std::string& q = quantitates;
    const char c = post(q, i, 0), n1 = post(q, i, 1), n2 = post(q, i, 2);
    if ((c == 'a' || c == 'e' || c == 'o') && n1 == 's' && n2 == ' ')
        return true;
    if (c == 'o' && n1 == ' ') {
        // the o of modo stays open; read the verse's letters, not the marks
        const long v = i - 2; // the same column in versusmagistri
        return !(v >= 4 && versusmagistri.compare(static_cast<std::size_t>(v - 4), 4, "modo") == 0);
    }
    if (diphthongus(c) && diphthongus(n1)) {
        q[static_cast<std::size_t>(i)] = '#'; // the second letter is silenced
        return true;
    }
    return false;
}

void Machina::metiresyllabas()
{
    const long L = static_cast<long>(quantitates.size());
    for (long i = 3; i <= L - 2; ++i) {
        const char c = post(quantitates, i, 0);
        if (!est(c, static_cast<Classis>(VocalisOmnis | Diphthongus)))
            continue;
        char nota;
        if (longapositione(i))
            nota = '_';
        else if (brevisantevocalem(i))
            nota = 'U';
        else if (longanatura(i))
            nota = '_';
        else
            nota = '?';
        quantitates[static_cast<std::size_t>(i - 1)] = nota;
    }
}

} // namespace scansio
