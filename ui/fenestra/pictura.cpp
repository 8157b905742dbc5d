// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictura.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

// Icon engine that builds each pixmap when it is asked for, so the choice between PNG and SVG is
// made for every requested pixel size.
class Pictura : public QIconEngine {
public:
    Pictura(const QString& nomen, int latus) : nomen_(nomen), latus_(latus) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // One cache entry per name, pixel size and mode, e.g. "scandor.pictura.alea.56x56.0"; the
        // state is not in the key, so on and off share one pixmap.
        const QString clavis = QStringLiteral("scandor.pictura.%1.%2x%3.%4")
                                   .arg(nomen_)
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(int(mode));
        QPixmap pm;
        if (QPixmapCache::find(clavis, &pm))
            return pm;
        pm = forma(size);
        // The style derives the Disabled and Selected pixmaps from the plain one; a null pixmap is
        // cached as it is.
        if (mode != QIcon::Normal && mode != QIcon::Active && !pm.isNull()) {
            QStyleOption opt;
            opt.palette = QApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
        }
        QPixmapCache::insert(clavis, pm);
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The size asked for is in device pixels: a 28x28 rect at ratio 1.5 asks for 42x42, which
        // matches no PNG and so is drawn from the SVG.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, pm);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new Pictura(nomen_, latus_); }
    QString key() const override { return QStringLiteral("scandor.pictura"); }

private:
    // The PNG made for this very size, or the SVG drawn at it.
    QPixmap forma(const QSize& size) const
    {
        for (const int scala : {1, 2}) {
            // A PNG is tried only at sides latus and twice latus (28 and 56 by default), and used
            // only if its real size matches.
            if (size == QSize(latus_, latus_) * scala) {
                const QPixmap png(QStringLiteral(":/picturae/instrumenta/%1-%2.png").arg(nomen_).arg(latus_ * scala));
                if (!png.isNull() && png.size() == size)
                    return png;
            }
        }
        QSvgRenderer svg(QStringLiteral(":/picturae/%1.svg").arg(nomen_));
        // An unreadable SVG or an empty size gives a null pixmap.
        if (!svg.isValid() || size.isEmpty())
            return {};
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        // The image starts transparent, so whatever the SVG leaves unpainted stays see-through.
        img.fill(Qt::transparent);
        QPainter p(&img);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        p.end();
        return QPixmap::fromImage(img);
    }

    QString nomen_;
    int latus_;
};

} // namespace

QIcon pictura(const QString& nomen, int latus) { return QIcon(new Pictura(nomen, latus)); }
