// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing away from the window. Every question Qt puts to the printing
// service (which printer is the default, what the printer can do, take this
// job) waits up to a minute for an answer, and a hung service answers none:
// asked on the window's thread, the trainer would stand still for minutes.
// So the whole job, from finding the printer to handing over the pages, runs
// on a thread of its own, and the window only waits a few seconds for word of
// it before telling the student that the printer does not answer.
#pragma once

#include <QString>

#include <chrono>
#include <functional>

class QPrinter;
class QWidget;

namespace impressio {

// How long the window waits for the printing service before it says in Latin
// that the printer does not answer. Finding the printer and handing over a
// job take a tenth of a second when the service is well.
inline constexpr std::chrono::milliseconds patientia{5000};

// A printout for the default printer.
struct Iussum {
    QString titulus;       // the job's name in the printer's queue
    QString quid;          // what the messages say cannot be printed: "vestigia", "hunc textum"
    QString titulusnuntii; // the caption of the message box
    // Draws the pages on the printer it is handed and closes the job; false and
    // a Latin message when it cannot. It runs on the printing thread, perhaps
    // after the window that asked is gone, so it owns copies of all it reads.
    std::function<bool(QPrinter&, QString*)> pinge;
    // Another way, offered beside the message when there is no printer at all:
    // the caption of its button and what it does (on the window's thread).
    QString alia;
    std::function<void()> aliud;
};

// Sends the job to the default printer from a thread of its own and returns
// at once. What goes wrong is told in Latin over `parent` when the answer
// comes: no printer, a job refused, or no answer from the service within
// patientia (the job is then given up: if the service wakes later, nothing
// comes out of this one). While an earlier job still waits for the service,
// this one is not sent, and the message says so.
void mitte(QWidget* parent, Iussum iussum);

// An earlier job is still on its thread, answered or not.
bool occupata();

// Waits up to `mora` for the job on its thread to end; true when none is left.
bool exspecta(std::chrono::milliseconds mora);

// The program's end, with the code the event loop returned: gives a job still
// on its thread a moment to end and returns the code. A job that even then
// waits on a silent service sits inside Qt's printing code and would wake
// among Qt's freed objects if Qt were torn down around it; the process then
// ends here at once, with the code (the trainer keeps nothing to save).
int dimitte(int codex);

} // namespace impressio
