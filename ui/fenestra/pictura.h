// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the tool buttons, sharp at every scale: at one and at two
// device pixels per pixel the PNGs drawn for exactly those sizes, at any other
// scale (1.5, 1.25 ...) the SVG drawn at the size asked for. The choice is made
// at each painting, so a window moved to a screen of another density keeps
// sharp pictures.
#pragma once

#include <QIcon>

// The picture "nomen" (electio, alea ...) at its logical size of latus pixels.
QIcon pictura(const QString& nomen, int latus = 28);
