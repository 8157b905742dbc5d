// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's one kind of message box: a Latin sentence, a Latin button.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMessageBox;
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

// Asks the student to choose among Latin answers, in a box of the same kind:
// shown over `parent`, modal to the whole program, and the call returns at
// once. Enter presses the answer `defaltum`; Escape and the box's close
// control choose `effugium`. Once the box has gone, `responde` gets the index
// of the answer chosen (in a later turn of the event loop, so that it may
// open a dialog or a box of its own). The box is given back while it stands.
QMessageBox* interroga(QWidget* parent, const QString& titulus, const QString& quaestio, const QStringList& responsa,
    int defaltum, int effugium, std::function<void(int)> responde);

} // namespace communia
