// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's one kind of message box: a Latin sentence, a Latin button.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace communia {

// Tells the student, in a message box over `parent` whose one button is Latin,
// why something could not be done (printed, saved, read). The box is shown and
// the call returns: no event loop of its own, so the window's timers and a
// printing job's answer go on as before; the box is gone once answered.
// With `alia` and `aliud`, a second button offers another way (saving as a
// PDF when there is no printer), which `aliud` takes when it is pressed.
void nuntiaerrorem(QWidget* parent, const QString& titulus, const QString& error, const QString& alia = {},
    std::function<void()> aliud = {});

} // namespace communia
