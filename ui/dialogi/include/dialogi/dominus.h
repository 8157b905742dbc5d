// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialogs and the help window need of the main window: its one
// exercise record, the start of an exercise, the sound, the clock.
#pragma once

#include "clips.h"
#include "exercitium.h"
#include "liber.h"

class Dominus {
public:
    virtual ~Dominus() = default;

    // The exercise record the main window owns for the whole run.
    virtual exercitatio::Exercitium& status() = 0;
    // The book the verses are chosen from.
    virtual const scansio::Liber& liber() const = 0;
    // Starts the exercise on the verse already scanned into the record's lines.
    virtual void incipeexercitium() = 0;
    // Plays a recording in the background and returns at once; false when it
    // cannot be heard (no sound server).
    virtual bool sona(exercitatio::Clip clip) = 0;
    // The clock setting of the record, just changed, as the window shows it:
    // the button "Tempus" enabled and the menu item "Tempus" checked exactly
    // when the clock is wanted; the window keeps it for the next run.
    virtual void ponehorologium(bool volo) = 0;
    // The countdown of the exercise being marked: running or not.
    virtual bool clepsydraactiva() const = 0;
    // Switches the countdown on or off; the count itself is kept.
    virtual void clepsydra(bool activa) = 0;
    // True while an exercise is being marked (between its start and its judging).
    virtual bool notans() const = 0;
    // Brings the main window to the front and repaints it.
    virtual void anteponere() = 0;
    // Whether the verse of this number (1 ..) of the book may be chosen: with
    // a teacher's assignment open, only its verses may.
    virtual bool inpenso(int numerus) const
    {
        (void)numerus;
        return true;
    }
};
