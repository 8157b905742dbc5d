// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recita.h"

#include "purgaversum.h"
#include "recitatio.h"
#include "scriptio.h"
#include "vox/tympanum.h"
#include "vox/undae.h"
#include "vox/vox.h"

namespace scande {

// Plans the verse, makes the sound, writes the WAVE file, and only then appends the plan. So when
// any step fails, nothing reaches `out`, and the status tells which step failed.
int recita(std::string& out, const Recitanda& a)
{
    std::string versus;
    scansio::purgaversum(a.versus, versus);
    // The plan is made from the purged verse, not the raw one; nothing means the engine could not
    // scan it.
    const auto r = exercitatio::recitatio(versus, a.metrum, a.doctior);
    if (!r) {
        queritur("Difficilior quam ut scandam ! (the engine cannot scan verse " + std::to_string(a.numerus) + " of "
            + a.ubi + ", so it cannot recite it)");
        return 1;
    }
    std::vector<std::int16_t> soni;
    // The drum needs no preparation. The voice must be prepared first, and a failure there ends
    // with 3.
    if (a.tympanum) {
        soni = vox::tympanum(*r);
    } else {
        vox::Vox v;
        if (!v.para()) {
            queritur(v.error());
            return 3;
        }
        soni = v.recita(*r);
    }
    std::string error;
    if (!vox::scribeundam(a.wav, soni, error)) {
        queritur("scribere non possum: " + a.wav + ": " + error);
        return 3;
    }
    // One tab-separated line per syllable, with a one-character quantity and 1 or 0 for the ictus.
    for (const auto& s : r->syllabae) {
        out.append(s.litterae).append("\t").append(1, s.quantitas);
        out.append("\t").append(std::to_string(s.initium)).append("\t").append(std::to_string(s.duratio));
        out.append(s.ictus ? "\t1\n" : "\t0\n");
    }
    return 0;
}

} // namespace scande
