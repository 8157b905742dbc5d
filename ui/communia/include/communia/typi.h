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

// The bold sans of the cells of the scansion grids and of the log view. Its
// letters are narrower than the interface face's, so that the narrow columns
// of a long verse keep them large: an m of Liberation Sans at 10 pixels fits a
// 10-pixel cell with a pixel to spare.
inline QFont cellae(int pixels)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

// The window system's bold interface face at 11 points, in which the scansion
// grids draw their letters and marks.
inline QFont systema()
{
    QFont f = cellae(11);
    f.setPointSize(11);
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
