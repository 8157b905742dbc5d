// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The faces and colours the windows share: one place for each, so that the
// main window, the dialogs and the grids cannot drift apart.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace typi {

// The serif of the verse, the clock, the buttons and the credits: bold, as on
// a printed page. Liberation Serif has the metrics of Times New Roman.
inline QFont serif(int pixels, bool italic = false)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setItalic(italic);
    return f;
}

// The plain sans-serif of menus, labels, the status bar and the dialogs.
inline QFont sansserif(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The bold interface face of the window system, 11 points, in which the
// scansion grids draw their letters and marks.
inline QFont systema()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(11);
    f.setBold(true);
    return f;
}

// Gives one role of a widget's palette a colour of its own.
inline void pinge(QWidget& w, QPalette::ColorRole role, const QColor& color)
{
    QPalette p = w.palette();
    p.setColor(role, color);
    w.setPalette(p);
}

} // namespace typi
