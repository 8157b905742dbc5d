// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Latin for what Qt writes itself: the file dialogs (their labels, buttons,
// menus and questions), the buttons of its message boxes and the menus of
// the text fields. Nothing of it depends on the desktop: the file dialogs
// are Qt's own, never the desktop's, which would speak the desktop's tongue.
#pragma once

#include <QString>

class QWidget;

namespace communia {

// Puts the Latin in place for the whole program; once is enough, more is harmless.
void latine();

// Asks the student, in Latin, where a file is to be written (`servare`) or
// which is to be read: a dialog of the program's own over `parent`, showing
// the folder of `via` with its name proposed, and the files that `filtrum`
// admits ("Textus (*.txt);;Omnia (*)"). Empty when the student cancels.
// A file that already exists is written over only when the student agrees.
QString quaereplicam(QWidget* parent, const QString& titulus, const QString& via, const QString& filtrum, bool servare);

} // namespace communia
