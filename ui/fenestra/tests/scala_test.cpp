// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The student's rows at every scale (ctest runs this at QT_SCALE_FACTOR 1,
// 1.5 and 2): a click on any screen pixel that lies wholly inside a column
// marks that column and no other, and a row moved to a screen of another
// density is drawn anew at that density.
//
// Under a real X server (xvfb-run) the clicks are real: xdotool moves the
// pointer to the screen pixel and clicks, and the toolkit turns the pixel
// into the grid's coordinates. On the offscreen platform the test hands the
// grid the coordinates the toolkit makes of that pixel: its position divided
// by the scale.
#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <cmath>

#include "fenestra/Metrum1.h"
#include "cancelli/cancelli.h"
#include "corpus.h"
#include "notae.h"
#include "pictura.h"

namespace {

bool xdotool() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The screen position of a window's top left pixel, as the X server knows it.
QPoint locusfenestrae(QWidget& w)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QString::number(w.winId())});
    p.waitForFinished(5000);
    const auto m = QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(QString::fromLatin1(p.readAll()));
    return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-1, -1);
}

// A click of the button on screen pixel (x, y) of the window, counted from its
// top left pixel; false when the click never reached the grid.
bool clicca(QWidget& w, Cancelli* c, int x, int y, Qt::MouseButton b)
{
    const qreal s = w.devicePixelRatioF();
    if (xdotool()) {
        static const QPoint origo = locusfenestrae(w); // the one window of the test, which never moves
        QSignalSpy remissa(c, &Cancelli::remissio);
        const QString knopf = QString::number(b == Qt::LeftButton ? 1 : 3);
        QProcess::execute(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(origo.x() + x), QString::number(origo.y() + y),
                QStringLiteral("mousedown"), knopf, QStringLiteral("mouseup"), knopf});
        return remissa.count() == 1 || remissa.wait(3000);
    }
    const QPointF locus = QPointF(x / s, y / s) - c->mapTo(&w, QPointF(0, 0));
    QMouseEvent e(QEvent::MouseButtonRelease, locus, c->mapToGlobal(locus), b, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(c, &e);
    return true;
}

} // namespace

class ScalaTest : public QObject {
    Q_OBJECT

private slots:
    // Every column of the marks row, on its first, middle and last whole
    // screen pixel: the mark lands where the engine's own operation at that
    // column puts it. A foot bar on the last pixel of a column follows it.
    void columnae()
    {
        TScandor w;
        w.move(0, 0);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.status().elige(scansio::corpus::versus(0)));
        w.incipeexercitium();
        Cancelli* c = w.partes().scansiodiscipuli;
        const qreal s = w.devicePixelRatioF();
        const QPointF o = c->mapTo(&w, QPointF(0, 0)); // the grid in the window, in its pixels
        const int lata = c->latitudocolumnae();
        const int n = c->columnae();
        const int y = int(std::floor((o.y() + 12) * s));
        qInfo("scale %g, %d columns of %d pixels, %s", s, n, lata, xdotool() ? "clicked by xdotool" : "offscreen");
        for (int k = 1; k <= n; ++k) {
            const double a = (o.x() + (k - 1) * lata) * s; // the column's edges on the screen
            const double z = (o.x() + k * lata) * s;
            const int prima = int(std::ceil(a));
            const int ultima = int(std::floor(z - 1));
            for (const int x : {prima, (prima + ultima) / 2, ultima}) {
                exercitatio::Exercitium expectatum = w.status();
                exercitatio::notaquantitatem(expectatum, k);
                QVERIFY(clicca(w, c, x, y, Qt::LeftButton));
                QVERIFY2(w.status().notaediscipuli == expectatum.notaediscipuli,
                    qPrintable(QStringLiteral("pixel %1 of column %2 (screen %3 .. %4): \"%5\", expected \"%6\"")
                                   .arg(x)
                                   .arg(k)
                                   .arg(a)
                                   .arg(z)
                                   .arg(QString::fromStdString(w.status().notaediscipuli))
                                   .arg(QString::fromStdString(expectatum.notaediscipuli))));
            }
        }
        // a bar placed from the last pixel of the i of sic, removed from the first of the bar
        const auto ultimum = [&](int k) { return int(std::floor((o.x() + k * lata) * s - 1)); };
        QVERIFY(clicca(w, c, ultimum(2), y, Qt::RightButton));
        QCOMPARE(w.status().versusdiscipuli.substr(0, 4), std::string("si|c"));
        QVERIFY(clicca(w, c, int(std::ceil((o.x() + 2 * c->latitudocolumnae()) * s)), y, Qt::RightButton));
        QCOMPARE(w.status().versusdiscipuli.substr(0, 4), std::string("sic "));
    }

    // A row moved to a screen of another density is drawn at that density,
    // exactly as a row drawn there from the start.
    void densitasmutata()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QScreen* alter = nullptr;
        for (QScreen* sc : screens)
            if (sc->devicePixelRatio() != screens.front()->devicePixelRatio())
                alter = sc;
        if (!alter)
            QSKIP("one density only: run with QT_QPA_PLATFORM=offscreen:configfile=duo.json");

        const std::string linea = "sic fatur lacrimans classique immitit habenas";
        auto fac = [&](Cancelli& c, QScreen* sc) {
            c.setScreen(sc);
            c.setGeometry(QRect(sc->geometry().topLeft() + QPoint(10, 10), QSize(610, 30)));
            c.show();
            QVERIFY(QTest::qWaitForWindowExposed(&c));
            c.ponecolumnas(int(linea.size()));
            c.pinge(linea);
        };
        Cancelli movendus(Cancelli::Genus::versusdiscipuli, 24, nullptr);
        fac(movendus, screens.front());
        QCOMPARE(movendus.grab().devicePixelRatio(), screens.front()->devicePixelRatio());
        const int picturae = movendus.picturae();

        movendus.setScreen(alter);
        movendus.move(alter->geometry().topLeft() + QPoint(10, 10));
        QTRY_COMPARE(movendus.devicePixelRatioF(), alter->devicePixelRatio());
        QTRY_COMPARE(movendus.picturae(), picturae + 1); // drawn anew once, by the toolkit's own repaint
        Cancelli ibi(Cancelli::Genus::versusdiscipuli, 24, nullptr);
        fac(ibi, alter);
        const QImage visum = movendus.grab().toImage();
        QCOMPARE(visum.devicePixelRatio(), alter->devicePixelRatio());
        QCOMPARE(visum, ibi.grab().toImage());
        QCOMPARE(movendus.picturae(), picturae + 1); // and kept from then on
    }

    // The toolbar's pictures: the PNG made for the size at one and two device
    // pixels per pixel, the SVG drawn at the size at any other scale.
    void picturae()
    {
        const QIcon i = pictura(QStringLiteral("alea"));
        for (const qreal s : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            const QImage img = i.pixmap(QSize(28, 28), s).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(img.size(), QSize(28, 28) * s);
            QCOMPARE(img.devicePixelRatio(), s);
            QImage expectatum;
            if (s == 1.0 || s == 2.0) {
                expectatum = QImage(QStringLiteral(":/picturae/instrumenta/alea-%1.png").arg(int(28 * s)));
            } else {
                expectatum = QIcon(QStringLiteral(":/picturae/alea.svg")).pixmap(QSize(28, 28) * s, 1.0).toImage();
            }
            expectatum = expectatum.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            expectatum.setDevicePixelRatio(s);
            QCOMPARE(img, expectatum);
        }
        // the main window's buttons use them
        TScandor w;
        const QImage alea = w.partes().Alea->icon().pixmap(QSize(28, 28), 1.5).toImage();
        QCOMPARE(alea.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            i.pixmap(QSize(28, 28), 1.5).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

QTEST_MAIN(ScalaTest)
#include "scala_test.moc"
