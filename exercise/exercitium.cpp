// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercitium.h"

#include "purgaversum.h"

namespace exercitatio {

bool Exercitium::elige(std::string_view textus, scansio::Metrum m)
{
    // The engine's line and the student's line start as the normalised verse, so their columns
    // match; the result is scansiofacta as the scan leaves it.
    scansio::purgaversum(textus, versuspurgatus);
    versusmagistri = versuspurgatus;
    versusdiscipuli = versuspurgatus;
    metrum = m;
    if (doctior) {
        scandedoctius(metrum);
    } else {
        scande(metrum);
        // Only the plain branch resets exlexico, since this scan does not read the lexicon first.
        exlexico = false;
    }
    return scansiofacta;
}

void Exercitium::incipe()
{
    ++conatus;
    condicio = Condicio::notans;
    versusservatus = versusdiscipuli;
    // The notes row is blanked to the verse line's length so both rows stay column for column; the
    // verse line is saved for giving back elided letters.
    notaediscipuli.assign(versusdiscipuli.size(), ' ');
}

void Exercitium::deleiudicium()
{
    nihilactum = prosodianulla = prosodiabona = prosodiamala = omniaprava = false;
    scansionulla = scansiobona = scansiomala = false;
    caesuranulla = caesurabona = caesuramala = omniarecta = false;
}

void Exercitium::pergisne()
{
    deleiudicium();
    tempuselapsum = 0;
    gradusmonendi = 0;
    lineaepedum = 0;
    // the comments of every later exercise start almost at once
    periodusmonendi = periodusposterior;
    condicio = Condicio::otiosa;
}

// Must list the flags in nominavexillorum's order, since Conatus::vexillum finds a flag by its
// name's position.
std::array<bool, numerusvexillorum> Exercitium::vexilla() const
{
    return {nihilactum, prosodianulla, prosodiabona, prosodiamala, omniaprava, scansionulla,
        scansiobona, scansiomala, caesuranulla, caesurabona, caesuramala, omniarecta};
}

} // namespace exercitatio
