// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The long mark drawn as a bar as heavy as a stroke of the short mark "U": the
// font's "_" is a hairline that anti-aliasing washes into the background at
// small sizes, while the bold "U" stays full and saturated. The grids, the
// log view and the printout draw it so.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

namespace typi {

// Where the bar stands in logical coordinates, for the long mark that
// drawText(cella, flags, signum) would have drawn in the font ("_", or the
// "-" under the "U" of a free syllable), whole device
// pixels at the ratio `dpr`: inside the glyph's ink from left to right (so
// it reaches no further than the glyph did), as thick as the U's stroke, and
// never less than two pixels at scale 1.
QRectF longa(const QFont& font, const QRectF& cella, int flags, qreal dpr, QChar signum = u'_');
// Fills that bar in the colour, without anti-aliasing, in the painter's font.
void pingelongam(QPainter& p, const QRectF& cella, int flags, const QColor& color, QChar signum = u'_');

} // namespace typi
