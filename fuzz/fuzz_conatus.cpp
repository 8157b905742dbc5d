// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a verse and a run of mouse clicks: the student's lines keep
// their invariants, the verdict has one flag of each group, and the log takes
// the attempt.
#include <algorithm>
#include <cstdint>
#include <string>

#include "acta.h"
#include "cave.h"
#include "commentor.h"
#include "exercitium.h"
#include "horologium.h"
#include "iudicium.h"
#include "liber.h"
#include "notae.h"


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // first byte: how many bytes of verse text follow (0: a verse of a book,
    // chosen by the next two bytes: the verse, then the book)
    const std::size_t longitudo = std::min<std::size_t>(data[0], size - 1);
    std::size_t k = 1;
    exercitatio::Exercitium e;
    if (longitudo == 0) {
        const auto& liber = scansio::liber(size > 2 ? 1 + data[2] % scansio::numeruslibrorum : scansio::liberinitialis);
        const int index = data[1] * 4 % liber.numerus();
        k = 3;
        if (!e.elige(liber.versus(index)))
            return 0;
    } else {
        if (!e.elige(std::string(reinterpret_cast<const char*>(data + 1), longitudo)))
            return 0;
        k = 1 + longitudo;
    }
    e.incipe();
    // then pairs of bytes: the operation and the column (a little past either end, too)
    for (; k + 1 < size; k += 2) {
        const int n = static_cast<int>(e.versusdiscipuli.size());
        const int p = data[k + 1] % (n + 3);
        switch (data[k] % 5) {
        case 0: exercitatio::notaquantitatem(e, p); break;
        case 1: exercitatio::notapedem(e, p); break;
        case 2: exercitatio::notaelisionem(e, p); break;
        case 3: exercitatio::notacaesuram(e, p); break;
        default: exercitatio::clepsydratimer(e); break;
        }
        cave(e.notaediscipuli.size() == e.versusdiscipuli.size());
        cave(e.versusservatus.size() == e.versusdiscipuli.size());
        // bars are counted in the mark line: a "|" typed into the verse is a letter there
        const auto bars = std::count(e.notaediscipuli.begin(), e.notaediscipuli.end(), '|');
        cave(bars == e.lineaepedum && bars <= 6);
    }
    exercitatio::Acta acta;
    const auto c = (size % 2) ? exercitatio::laboravi(e, acta) : exercitatio::tempusexactum(e, acta);
    if (!e.nihilactum) {
        cave(e.prosodianulla + e.prosodiabona + e.prosodiamala == 1);
        cave(e.scansionulla + e.scansiobona + e.scansiomala == 1);
        cave(e.caesuranulla + e.caesurabona + e.caesuramala == 1);
    }
    cave(acta.versusscansi().size() == (c.inscribe ? 4u : 0u));
    if (c.inscribe)
        cave(acta.versusscansi()[2].size() >= e.notaemagistri.size());
    acta.adscribesummam(e.conatus);
    cave(exercitatio::lineaeimprimendae(acta).size() == acta.versusscansi().size());
    e.sonusvolo = true;
    for (int t = 0; t < 5; ++t)
        if (exercitatio::commentortimer(e).finis)
            break;
    cave(e.gradusmonendi <= 3);
    return 0;
}
