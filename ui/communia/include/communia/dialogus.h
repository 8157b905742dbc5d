// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the four secondary windows share: a caption, a fixed client area
// centred on the screen, the window's small interface font, and no key that
// acts by itself (Escape closes none of them and Enter presses no button:
// only a click on their own buttons or on the close control does).
#pragma once

#include <QDialog>

class QPushButton;

class Dialogus : public QDialog {
public:
    Dialogus(const QString& titulus, QSize clientis, QWidget* parent);

protected:
    // A push button at a place of its parent that Enter does not press.
    static QPushButton* bulla(const char* textus, QRect locus, QWidget* parent);
    void keyPressEvent(QKeyEvent* event) override;
};
