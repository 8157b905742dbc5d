// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commentor.h"

namespace exercitatio {

namespace {
// Returns the clip paired with the first true flag, checked in the order a, b, c, or nothing when
// none is set.
std::optional<Clip> prima(bool a, Clip ca, bool b, Clip cb, bool c, Clip cc)
{
    if (a)
        return ca;
    if (b)
        return cb;
    if (c)
        return cc;
    return std::nullopt;
}
} // namespace

// Picks one spoken comment per call: a whole-verdict clip ends the sequence at once; otherwise the
// calls step gradusmonendi through prosody (0), feet (1) and caesura (2).
Gradus commentortimer(Exercitium& e)
{
    Gradus g{};
    const bool singulum = e.nihilactum || e.omniaprava || e.omniarecta;
    if (e.nihilactum) {
        g.clip = Clip::nihilfecit;
    } else if (e.omniaprava) {
        g.clip = Clip::omniamala;
    } else if (e.omniarecta) {
        g.clip = Clip::omniabona;
    } else if (e.gradusmonendi == 0) {
        // periodusmonendi is reset only at the first step; later steps reuse it through
        // g.periodus.
        e.periodusmonendi = periodusinterclipia;
        g.clip = prima(e.prosodianulla, Clip::nihilprosodia, e.prosodiabona, Clip::bonaprosodia, e.prosodiamala,
            Clip::malaprosodia);
    } else if (e.gradusmonendi == 1) {
        g.clip = prima(e.scansionulla, Clip::nihilscansio, e.scansiobona, Clip::bonascansio, e.scansiomala,
            Clip::malascansio);
    } else if (e.gradusmonendi == 2) {
        g.clip = prima(e.caesuranulla, Clip::nihilcaesura, e.caesurabona, Clip::bonacaesura, e.caesuramala,
            Clip::malacaesura);
    }
    if (!singulum)
        ++e.gradusmonendi;
    // For example, the caesura step raises gradusmonendi from 2 to 3, so finis is true.
    g.finis = singulum || e.gradusmonendi > 2;
    g.periodus = e.periodusmonendi;
    return g;
}

} // namespace exercitatio
