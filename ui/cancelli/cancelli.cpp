// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cancelli/cancelli.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

#include "acta.h"
#include "communia/longa.h"
#include "communia/typi.h"

namespace {

constexpr QColor flavus(255, 255, 0);
constexpr QColor caeruleus(0, 0, 255);
constexpr QColor ruber(255, 0, 0);
// A mark judged wrong: purple, far from both the student's blue and the
// engine's red, and framed, so that the shape tells it where the hue cannot.
constexpr QColor purpura(150, 0, 150);
// The syllable sounding while the verse is recited.
constexpr QColor aurantius(255, 128, 0, 110);

// Letters as classical capitals: both i and j are I, both u and v are V.
QChar maiuscula(char c) { return QChar::fromLatin1(exercitatio::litteraclassica(c)); }

} // namespace

Cancelli::Cancelli(Genus genus, int altitudoordinis, QWidget* parent)
    : QWidget(parent), genus_(genus), altitudoordinis_(altitudoordinis)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (genus == Genus::notaediscipuli || genus == Genus::versusdiscipuli) {
        setCursor(Qt::CrossCursor);
        setFocusPolicy(Qt::StrongFocus); // the keyboard marks as the mouse does
    }
}

void Cancelli::ponecolumnas(int n)
{
    columnae_ = n;
    latitudocolumnae_ = n > 0 ? width() / n : 0;
}

// The glyph a character of the row is drawn as.
QChar Cancelli::glyphus(char c) const
{
    const bool versus = genus_ == Genus::versusdiscipuli || genus_ == Genus::versusmagistri;
    return versus ? maiuscula(c) : QChar::fromLatin1(c);
}

// The system's face at its 11 points, unless a glyph of the row would reach
// into the next column: then the largest size at which every glyph keeps a
// pixel clear of its neighbour. A long verse gets smaller letters, never
// letters that touch or cover each other (an M that reads as an N).
QFont Cancelli::litterae() const
{
    QFont f = typi::systema();
    const int w = latitudocolumnae_;
    QString glyphi;
    for (const char c : linea_) {
        const QChar g = glyphus(c);
        if (!g.isSpace() && !glyphi.contains(g))
            glyphi += g;
    }
    if (genus_ == Genus::notaemagistri && linea_.find('?') != std::string::npos)
        glyphi += QStringLiteral("U-");
    // a glyph whose ink starts left of its pen (the long mark "_") is drawn
    // that much further right, so it is its ink's width that must fit
    auto capit = [&](const QFont& font) {
        const QFontMetricsF m(font);
        for (const QChar g : glyphi) {
            const QRectF r = m.boundingRect(g);
            if (r.right() + std::ceil(std::max(0.0, -r.left())) > w - 1)
                return false;
        }
        return true;
    };
    if (w <= 1 || capit(f))
        return f;
    for (int px = QFontInfo(f).pixelSize() - 1; px > 4; --px) {
        f.setPixelSize(px);
        if (capit(f))
            break;
    }
    return f;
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
    // the yellow of every cell first, then the glyphs over it: no cell's
    // background can cover a stroke of the letter beside it
    ordo_.fill(flavus);
    QPainter p(&ordo_);
    const QFont font = litterae();
    p.setFont(font);
    const QFontMetricsF metrica(font);
    // letters keep the ordinary text colour also once the grid is disabled
    const QColor atramentum = palette().color(QPalette::Active, QPalette::WindowText);
    p.setPen(genus_ == Genus::notaediscipuli ? caeruleus : genus_ == Genus::notaemagistri ? ruber : atramentum);

    const int w = latitudocolumnae_;
    // the judged columns first: their frames lie under the glyphs
    for (int k = 0; k < static_cast<int>(iudicia_.size()) && k < static_cast<int>(linea_.size()); ++k) {
        if (iudicia_[static_cast<std::size_t>(k)] == Iudicium::nullum)
            continue;
        const Iudicium i = iudicia_[static_cast<std::size_t>(k)];
        p.save();
        p.setPen(QPen(purpura, i == Iudicium::falsum ? 2 : 1.5, i == Iudicium::falsum ? Qt::SolidLine : Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        if (i == Iudicium::lineaomissa)
            p.drawLine(QLineF((k + 1) * w - 0.75, 1, (k + 1) * w - 0.75, altitudoordinis_ - 1));
        else
            p.drawRect(QRectF(k * w + 1, 1, w - 2, altitudoordinis_ - 2));
        p.restore();
    }
    const QPen calamus = p.pen();
    auto scribe = [&](int k, int supra, QChar c) {
        const bool falsum = k < static_cast<int>(iudicia_.size())
            && iudicia_[static_cast<std::size_t>(k)] == Iudicium::falsum;
        p.setPen(falsum ? QPen(purpura) : calamus);
        const double ante = std::max(0.0, -metrica.boundingRect(c).left());
        const QRectF locus(k * w + std::ceil(ante), supra, std::max(w, 1) + 40, height());
        if (c == u'_' || c == u'-') // the long mark as heavy as the short one
            typi::pingelongam(p, locus, Qt::AlignLeft | Qt::AlignTop, p.pen().color(), c);
        else
            p.drawText(locus, Qt::AlignLeft | Qt::AlignTop, QString(c));
    };
    const int n = static_cast<int>(linea_.size());
    for (int k = 0; k < n; ++k) {
        const char c = linea_[static_cast<std::size_t>(k)];
        switch (genus_) {
        case Genus::notaediscipuli:
            scribe(k, c == 'U' ? 9 : 5, glyphus(c)); // the student's short mark sits lower
            break;
        case Genus::notaemagistri:
            if (c == '?') { // the open last syllable: short over long
                scribe(k, 0, QLatin1Char('U'));
                scribe(k, 13, QLatin1Char('-'));
            } else {
                scribe(k, 5, glyphus(c));
            }
            break;
        case Genus::versusdiscipuli:
        case Genus::versusmagistri:
            scribe(k, 0, glyphus(c));
            break;
        }
    }
    ++picturae_;
}

void Cancelli::pinge(const std::string& linea)
{
    linea_ = linea;
    pingeordinem();
    emit mutata();
    repaint();
}

int Cancelli::columna(int x) const
{
    const int w = latitudocolumnae_;
    if (columnae_ <= 0 || w <= 0 || x < 0 || x / w >= columnae_)
        return 0;
    return x / w + 1;
}

int Cancelli::columna(QPoint locus) const
{
    return locus.y() >= 0 && locus.y() < altitudoordinis_ ? columna(locus.x()) : 0;
}

void Cancelli::poneiudicia(std::vector<Iudicium> iudicia) { iudicia_ = std::move(iudicia); }

void Cancelli::ponerationes(std::vector<QString> rationes) { rationes_ = std::move(rationes); }

Cancelli::Iudicium Cancelli::iudicium(int columna) const
{
    return columna >= 0 && columna < static_cast<int>(iudicia_.size()) ? iudicia_[static_cast<std::size_t>(columna)]
                                                                        : Iudicium::nullum;
}

QString Cancelli::ratio(int columna) const
{
    return columna >= 0 && columna < static_cast<int>(rationes_.size()) ? rationes_[static_cast<std::size_t>(columna)]
                                                                         : QString();
}

// The reason of the column under the pointer, where there is one.
bool Cancelli::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* e = static_cast<QHelpEvent*>(event);
    const int w = latitudocolumnae_;
    const int k = columna(e->pos().x()) - 1;
    const QString r = ratio(k);
    if (r.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(e->globalPos(), r, this, QRect(k * w, 0, w, height()));
    }
    return true;
}

void Cancelli::ponecursorem(int p)
{
    if (p == cursor_)
        return;
    cursor_ = p;
    update();
    emit mutata();
}

void Cancelli::ponesonantem(int prima, int ultima, int columna)
{
    if (prima == sonansprima_ && ultima == sonansultima_ && columna == sonans_)
        return;
    sonansprima_ = prima;
    sonansultima_ = ultima;
    sonans_ = columna;
    update();
    emit mutata();
}

void Cancelli::paintEvent(QPaintEvent*)
{
    // on a screen of another pixel density the kept row is drawn anew at its resolution
    if (!ordo_.isNull() && ordo_.devicePixelRatio() != devicePixelRatioF())
        pingeordinem();
    QPainter p(this);
    if (ordo_.isNull())
        p.fillRect(rect(), flavus);
    else
        p.drawImage(0, 0, ordo_);
    // the syllable sounding: a wash of orange through which its letters show
    if (sonansprima_ >= 0 && sonansultima_ >= sonansprima_) {
        const int w = latitudocolumnae_;
        p.fillRect(QRect(sonansprima_ * w, 0, (sonansultima_ - sonansprima_ + 1) * w, altitudoordinis_), aurantius);
    }
    // the cursor is drawn over the row, never into it: moving it draws no glyph;
    // a grid that takes no more marks shows none
    if (cursor_ < 1 || cursor_ > columnae_ || !isEnabled())
        return;
    const int w = latitudocolumnae_;
    const QRectF cella(QRect((cursor_ - 1) * w, 0, w, altitudoordinis_));
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(cella.adjusted(1, 1, -1, -1));
    } else {
        p.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
        p.drawRect(cella.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void Cancelli::keyPressEvent(QKeyEvent* event)
{
    // Tab and Backtab walk the focus on to the next control, as everywhere
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab
        || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit clavis(event->key(), event->text());
    event->accept();
}

void Cancelli::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    emit mutata();
}

void Cancelli::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void Cancelli::mouseReleaseEvent(QMouseEvent* event)
{
    // The pixel the pointer is in. At a scale of 2 the last screen pixel of a
    // column lies half a pixel before the next, and the toolkit rounds the
    // widget's position to the next; the window's own position keeps the half.
    // (An event made by hand may carry the widget's position there instead.)
    QPointF locus = event->position();
    const QPointF exactus = event->scenePosition() - mapTo(window(), QPointF(0, 0));
    if (std::abs(exactus.x() - locus.x()) < 1 && std::abs(exactus.y() - locus.y()) < 1)
        locus = exactus;
    emit remissio(event->button(), columna(QPoint(qFloor(locus.x()), qFloor(locus.y()))));
}
