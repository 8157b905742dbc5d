// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the secondary windows share: a caption, a fixed client area centred on
// the screen, the window's small interface font, no button that Enter presses
// by itself, Escape as a way out, and the focus on the first control each
// time the window opens (not where the student left it).
#pragma once

#include <QDialog>

class QPushButton;

class Dialogus : public QDialog {
public:
    Dialogus(const QString& titulus, QSize clientis, QWidget* parent);

protected:
    // A push button at a place of its parent that Enter does not press.
    static QPushButton* bulla(const char* textus, QRect locus, QWidget* parent);
    // What Escape does: what the close control does, unless a window says
    // otherwise (the help window closes as its own button does; the verse
    // dialog, where a stray key must not throw away a number, does nothing).
    virtual void effuge() { reject(); }
    // The control that has the focus when the window opens; without one, the
    // first in the order of the Tab key.
    QWidget* primus = nullptr;

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

namespace communia {

// Puts the focus of a window that opens on `primus`, or else on the first
// of its controls that the Tab key reaches.
void focusprimus(QWidget& fenestra, QWidget* primus = nullptr);

} // namespace communia
