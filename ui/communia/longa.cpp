// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "communia/longa.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace typi {

QRectF longa(const QFont& font, const QRectF& cella, int flags, qreal dpr, QChar signum)
{
    const QFontMetricsF m(font);
    const QString textus(signum);
    // the glyph's ink where the text would have put it: its box in the cell, then the ink from its baseline
    const QRectF capsa = m.boundingRect(cella, flags, textus);
    const QRectF atramentum = m.boundingRect(signum).translated(capsa.left(), capsa.top() + m.ascent());
    // a bold face's stem is about a seventh of its line's height
    const qreal crassitudo = std::max(2.0, std::round(m.height() / 7.0));
    const qreal sinistra = std::ceil(atramentum.left() * dpr) / dpr;
    const qreal dextra = std::max(sinistra + 1 / dpr, std::floor(atramentum.right() * dpr) / dpr);
    const qreal supra = std::round((atramentum.center().y() - crassitudo / 2) * dpr) / dpr;
    return {sinistra, supra, dextra - sinistra, crassitudo};
}

void pingelongam(QPainter& p, const QRectF& cella, int flags, const QColor& color, QChar signum)
{
    const qreal dpr = p.device() != nullptr ? p.device()->devicePixelRatioF() : 1.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(longa(p.font(), cella, flags, dpr, signum), color);
    p.restore();
}

} // namespace typi
