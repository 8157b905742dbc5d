// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The serif of the trainer's verse, clock, buttons and credits: bold, as on a
// printed page ("Times New Roman" on the system the design comes from;
// Liberation Serif is its metric twin).
#pragma once

#include <QFont>

namespace typi {

inline QFont serif(int pixels, bool italic = false)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setItalic(italic);
    return f;
}

} // namespace typi
