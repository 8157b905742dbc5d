// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historia/peritia.h"

#include <algorithm>
#include <cmath>

namespace historia {

// Reckons each rule's share, the level's course and the pensum's progress by asking a drill built
// over this history, so the numbers match what the drill itself weighs.
Peritia peritia(std::span<const exercitatio::Conatus> historia, bool doctior, const exercitatio::Pensum* pensum)
{
    Peritia r;
    // the rules weighed as the drill weighs them, over the books the history names
    const exercitatio::Exercitatio e(exercitatio::Ambitus::opus(scansio::Opus::aeneis, doctior), historia, 0);
    for (const auto& d : exercitatio::regulae) {
        const exercitatio::Peritia p = e.peritia(d.regula);
        // Rules the history never needed are left out, so every share has a nonzero divisor.
        if (p.tentata > 0)
            r.regulae.append({QString::fromUtf8(d.nomen.data(), static_cast<qsizetype>(d.nomen.size())),
                static_cast<int>(std::floor(100 * p.recte / p.tentata + 1e-9))});
    }
    const std::vector<int> g = exercitatio::gradusadepti(historia, doctior);
    const auto n = static_cast<int>(g.size());
    // Attempts to a point, rounded up and at least 1: 250 levels give 3; no attempts give 1 and no
    // points.
    r.magnitudo = std::max(1, (n + punctagraduum - 1) / punctagraduum);
    // Each point takes the last level of its group; the final, partial group is clamped to the
    // last one: 250 with 3 gives k = 2 … 251, 84 points.
    for (int k = r.magnitudo - 1; k < n + r.magnitudo - 1; k += r.magnitudo)
        r.gradus.append(g[static_cast<std::size_t>(std::min(k, n - 1))]);
    // Without a pensum its fields stay false and zero.
    if (pensum) {
        r.pensum = true;
        r.titulus = QString::fromStdString(pensum->titulus());
        r.versus = static_cast<int>(pensum->loci().size());
        r.perfecti = exercitatio::perfecti(*pensum, historia);
    }
    return r;
}

} // namespace historia
