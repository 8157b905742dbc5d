// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cancelli.h"

#include <QMouseEvent>
#include <QPainter>

#include "acta.h"
#include "typi.h"

namespace {

constexpr QColor flavus(255, 255, 0);
constexpr QColor caeruleus(0, 0, 255);
constexpr QColor ruber(255, 0, 0);

// Letters as classical capitals: both i and j are I, both u and v are V.
QChar maiuscula(char c) { return QChar::fromLatin1(exercitatio::litteraclassica(c)); }

} // namespace

Cancelli::Cancelli(Genus genus, int altitudoordinis, QWidget* parent)
    : QWidget(parent), genus_(genus), altitudoordinis_(altitudoordinis)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (genus == Genus::notaediscipuli || genus == Genus::versusdiscipuli)
        setCursor(Qt::CrossCursor);
}

void Cancelli::ponecolumnas(int n)
{
    columnae_ = n;
    latitudocolumnae_ = n > 0 ? width() / n : 0;
}

void Cancelli::pingeordinem()
{
    // the engine's rows are laid out again to their line each time they are drawn
    if (genus_ == Genus::notaemagistri || genus_ == Genus::versusmagistri)
        ponecolumnas(static_cast<int>(linea_.size()));

    const qreal dpr = devicePixelRatioF();
    if (ordo_.size() != size() * dpr) {
        ordo_ = QImage(size() * dpr, QImage::Format_RGB32);
        ordo_.setDevicePixelRatio(dpr);
    }
    ordo_.fill(flavus);
    QPainter p(&ordo_);
    p.setFont(typi::systema());
    p.setBackgroundMode(Qt::OpaqueMode); // each glyph's box is filled with yellow
    p.setBackground(flavus);
    // letters keep the ordinary text colour also once the grid is disabled
    const QColor atramentum = palette().color(QPalette::Active, QPalette::WindowText);
    p.setPen(genus_ == Genus::notaediscipuli ? caeruleus : genus_ == Genus::notaemagistri ? ruber : atramentum);

    const int w = latitudocolumnae_;
    auto scribe = [&](int k, int supra, QChar c) {
        p.drawText(QRect(k * w, supra, std::max(w, 1) + 40, height()), Qt::AlignLeft | Qt::AlignTop, QString(c));
    };
    const int n = static_cast<int>(linea_.size());
    for (int k = 0; k < n; ++k) {
        const char c = linea_[static_cast<std::size_t>(k)];
        switch (genus_) {
        case Genus::notaediscipuli:
            p.fillRect(QRect(k * w, 0, w, altitudoordinis_), flavus);
            scribe(k, c == 'U' ? 9 : 5, QChar::fromLatin1(c)); // the student's short mark sits lower
            break;
        case Genus::versusdiscipuli:
            p.fillRect(QRect(k * w, 0, w, altitudoordinis_), flavus);
            scribe(k, 0, maiuscula(c));
            break;
        case Genus::notaemagistri:
            if (c == '?') { // the open last syllable: short over long
                scribe(k, 0, QLatin1Char('U'));
                scribe(k, 13, QLatin1Char('-'));
            } else {
                scribe(k, 5, QChar::fromLatin1(c));
            }
            break;
        case Genus::versusmagistri:
            scribe(k, 0, maiuscula(c));
            break;
        }
    }
    ++picturae_;
}

void Cancelli::pinge(const std::string& linea, bool& pingenda)
{
    if (pingenda) {
        linea_ = linea;
        pingeordinem();
        pingenda = false;
    }
    repaint();
}

void Cancelli::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (ordo_.isNull())
        p.fillRect(rect(), flavus);
    else
        p.drawImage(0, 0, ordo_);
}

void Cancelli::mouseReleaseEvent(QMouseEvent* event)
{
    emit remissio(event->button(), event->position().toPoint());
}
