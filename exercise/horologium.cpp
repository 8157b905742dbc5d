// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horologium.h"

#include "numerusromanus.h"

namespace exercitatio {

Ictus clepsydratimer(Exercitium& e)
{
    // With a limit of 30, ticks 1 to 29 show XXIX down to I, tick 30 chimes, and tick 32 clears
    // the clock and ends the exercise.
    Ictus i;
    ++e.tempuselapsum;
    if (e.spatiumtemporis > e.tempuselapsum)
        i.chrono = numerusromanus(e.spatiumtemporis - e.tempuselapsum);
    i.carillon = e.tempuselapsum == e.spatiumtemporis;
    if (e.tempuselapsum == e.spatiumtemporis + 2) {
        i.tempusexactum = true;
        i.chrono = std::string();
    }
    return i;
}

} // namespace exercitatio
