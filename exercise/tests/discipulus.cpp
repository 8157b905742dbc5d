// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "discipulus.h"

#include <vector>

#include "litterae.h"
#include "notae.h"

namespace probatio {

using exercitatio::Exercitium;

bool incipe(Exercitium& e, const std::string& textus)
{
    if (!e.elige(textus))
        return false;
    e.incipe();
    return true;
}

std::string imitare(Exercitium& e, bool claves)
{
    const std::string S = e.versusdiscipuli; // the normalised verse as the exercise began
    // The engine's verse with its bars and the " //" taken out is the verse after
    // elision: a subsequence of S. Align them, and keep the engine's marks.
    std::string E, notae;
    long caesuraE = -1; // index in E of the word space after the caesura
    for (std::size_t k = 1; k + 1 < e.versusmagistri.size(); ++k) {
        const char c = e.versusmagistri[k];
        if (c == '|')
            continue;
        if (e.versusmagistri.compare(k, 3, " //") == 0) {
            caesuraE = static_cast<long>(E.size());
            k += 2;
            continue;
        }
        E.push_back(c);
        notae.push_back(e.notaemagistri[k]);
    }
    // bars: after which syllable (counted from 1) the engine closes a foot
    std::vector<int> pedes;
    int syllabae = 0;
    for (std::size_t k = 1; k + 1 < e.notaemagistri.size(); ++k) {
        if (scansio::nota(e.notaemagistri[k]))
            ++syllabae;
        else if (e.notaemagistri[k] == '|')
            pedes.push_back(syllabae);
    }

    std::vector<long> ad(E.size()); // index in E -> index in S
    std::vector<bool> elisa(S.size(), true);
    std::size_t i = 0;
    for (std::size_t k = 0; k < E.size(); ++k) {
        while (i < S.size() && S[i] != E[k])
            ++i;
        if (i == S.size())
            return "the engine's verse is no subsequence of the student's";
        ad[k] = static_cast<long>(i);
        elisa[i] = false;
        ++i;
    }

    // Student columns of S's characters, kept up to date as bars and slashes go in.
    std::vector<long> columna(S.size());
    for (std::size_t k = 0; k < S.size(); ++k)
        columna[k] = static_cast<long>(k) + 1;
    auto insertum = [&](long post) {
        for (auto& c : columna)
            if (c > post)
                ++c;
    };

    // elisions, from the right, so that each letter stands before a blank when clicked
    for (std::size_t k = S.size(); k-- > 0;) {
        if (!elisa[k] || S[k] == ' ')
            continue;
        const long p = columna[k];
        if (e.versusdiscipuli[static_cast<std::size_t>(p - 1)] != ' ')
            exercitatio::notaelisionem(e, static_cast<int>(p));
        if (e.versusdiscipuli[static_cast<std::size_t>(p - 1)] != ' ')
            return "the elided letter '" + std::string(1, S[k]) + "' at column " + std::to_string(p)
                + " cannot be elided by the student";
    }
    // the caesura, on the word space after the engine's caesura word
    if (caesuraE >= 0) {
        const long p = columna[static_cast<std::size_t>(ad[static_cast<std::size_t>(caesuraE)])];
        exercitatio::notacaesuram(e, static_cast<int>(p));
        if (e.versusdiscipuli.compare(static_cast<std::size_t>(p - 1), 2, "//") != 0)
            return "no caesura could be placed at column " + std::to_string(p);
        insertum(p);
    }
    // one mark for every syllable the engine marks
    int syllaba = 0;
    for (std::size_t k = 0; k < E.size(); ++k) {
        const char n = notae[k];
        if (!scansio::nota(n))
            continue;
        ++syllaba;
        const long p = columna[static_cast<std::size_t>(ad[k])];
        const char want = n == 'U' ? 'U' : '_';
        if (claves) {
            exercitatio::ponequantitatem(e, static_cast<int>(p), want);
        } else {
            const int clicks = n == 'U' ? 1 : 2;
            for (int c = 0; c < clicks; ++c)
                exercitatio::notaquantitatem(e, static_cast<int>(p));
        }
        if (e.notaediscipuli[static_cast<std::size_t>(p - 1)] != want)
            return "syllable " + std::to_string(syllaba) + " (letter '" + std::string(1, E[k])
                + "') cannot take a mark: the student's rules read it as the second letter of a diphthong";
        // a bar right after the last vowel of a foot
        for (int f : pedes) {
            if (f == syllaba) {
                exercitatio::notapedem(e, static_cast<int>(p));
                insertum(p);
            }
        }
    }
    return {};
}

} // namespace probatio
