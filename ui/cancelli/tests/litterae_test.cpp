// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// No letter is cut or touches its neighbour, in the four grids and in the log
// view, on the widest verses of the book, at every scale (ctest runs this at
// QT_SCALE_FACTOR 1, 1.5 and 2): every column's last pixel stays background.
#include <QHeaderView>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <vector>

#include "acta.h"
#include "cancelli/cancelli.h"
#include "liber.h"
#include "discipulus.h"
#include "purgaversum.h"
#include "cancelli/visus.h"

namespace {

constexpr QRgb flavus = 0xffffff00;

// The engine's and a diligent student's lines of a verse of a book.
exercitatio::Exercitium exercitium(int numerus, int liber = scansio::liberinitialis)
{
    exercitatio::Exercitium e;
    if (probatio::incipe(e, std::string(scansio::liber(liber).versus(numerus - 1))))
        probatio::imitare(e);
    return e;
}

// The accepted verse of a book with the longest student's line.
int longissimus(int liber = scansio::liberinitialis)
{
    int optimus = 1;
    std::size_t maximus = 0;
    for (int n = 1; n <= scansio::liber(liber).numerus(); ++n) {
        const auto e = exercitium(n, liber);
        if (e.scansiofacta && e.versusdiscipuli.size() > maximus) {
            maximus = e.versusdiscipuli.size();
            optimus = n;
        }
    }
    return optimus;
}

// How many pixels of a column hold ink (anything but the background).
int atramentum(const QImage& img, int x, int y0, int y1, QRgb fundus)
{
    int n = 0;
    for (int y = y0; y < y1 && x >= 0 && x < img.width(); ++y)
        n += img.pixel(x, y) != fundus ? 1 : 0;
    return n;
}

// A pixel of the colour itself, or nearly: not a blend half-way to the background.
bool plenus(QRgb p, QRgb color)
{
    return std::abs(qRed(p) - qRed(color)) + std::abs(qGreen(p) - qGreen(color)) + std::abs(qBlue(p) - qBlue(color)) <= 60;
}

// The longest run of pixels of the full colour, down (or across) a line of pixels.
int cursus(const QImage& img, QPoint a, QPoint gradus, int n, QRgb color)
{
    int optimus = 0, hic = 0;
    for (int k = 0; k < n; ++k, a += gradus) {
        hic = img.valid(a) && plenus(img.pixel(a), color) ? hic + 1 : 0;
        optimus = std::max(optimus, hic);
    }
    return optimus;
}

// How thick the long marks of a row of cells are at their thinnest, and how
// thick the short marks' stems: runs of the full colour, never the
// anti-aliased blend of the colour and the background.
struct Crassitudines {
    int longa = 1 << 20, brevis = 0;
};
void metire(Crassitudines& c, const QImage& img, QRect cella, char nota, QRgb color)
{
    int maximus = 0;
    if (nota == 'U') {
        // a stem, across, half-way down the letter's full-colour pixels
        int supra = -1, infra = -1;
        for (int y = cella.top(); y <= cella.bottom(); ++y) {
            if (cursus(img, {cella.left(), y}, {1, 0}, cella.width(), color) > 0) {
                supra = supra < 0 ? y : supra;
                infra = y;
            }
        }
        if (supra >= 0)
            c.brevis = std::max(c.brevis, cursus(img, {cella.left(), (supra + infra) / 2}, {1, 0}, cella.width(), color));
    } else {
        for (int x = cella.left(); x <= cella.right(); ++x)
            maximus = std::max(maximus, cursus(img, {x, cella.top()}, {0, 1}, cella.height(), color));
        c.longa = std::min(c.longa, maximus);
    }
}

} // namespace

class LitteraeTest : public QObject {
    Q_OBJECT

private slots:
    void cancelli_data()
    {
        QTest::addColumn<int>("genus");
        QTest::addColumn<QByteArray>("linea");
        using G = Cancelli::Genus;
        // verses DCCI and XCVI of book VI, and the longest of every book
        std::vector<std::pair<int, int>> versus{{6, 801}, {6, 96}};
        for (int l = 1; l <= scansio::numeruslibrorum; ++l)
            versus.emplace_back(l, longissimus(l));
        for (const auto& [l, n] : versus) {
            const auto e = exercitium(n, l);
            const QByteArray tag = "book " + QByteArray::number(l) + " verse " + QByteArray::number(n);
            QTest::newRow(tag + " student's marks") << int(G::notaediscipuli) << QByteArray(e.notaediscipuli.c_str());
            QTest::newRow(tag + " student's verse") << int(G::versusdiscipuli) << QByteArray(e.versusdiscipuli.c_str());
            QTest::newRow(tag + " engine's marks") << int(G::notaemagistri) << QByteArray(e.notaemagistri.c_str());
            QTest::newRow(tag + " engine's verse") << int(G::versusmagistri) << QByteArray(e.versusmagistri.c_str());
        }
        // the narrowest columns a line of the book can come to, all in the widest letter
        QTest::newRow("sixty-five Ms") << int(G::versusdiscipuli) << QByteArray(65, 'm');
        QTest::newRow("COM|MA|PRIMA") << int(G::versusmagistri) << QByteArray("|com|ma prima com|ma prima com|ma prima com|ma prima|");
    }

    void cancelli()
    {
        QFETCH(int, genus);
        QFETCH(QByteArray, linea);
        const int altitudo = genus == int(Cancelli::Genus::notaediscipuli) ? 30 : 24;
        Cancelli c(static_cast<Cancelli::Genus>(genus), altitudo, nullptr);
        c.setGeometry(0, 0, 610, 30);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        const int n = int(linea.size());
        c.ponecolumnas(n);
        c.pinge(linea.toStdString());
        const QImage img = c.grab().toImage();
        const qreal dpr = img.devicePixelRatio();
        const int w = c.latitudocolumnae();
        int summa = 0;
        for (int k = 0; k < n; ++k) {
            const int ultimus = int(std::floor(((k + 1) * w - 0.5) * dpr));
            const int x0 = int(std::ceil(k * w * dpr));
            for (int x = x0; x < ultimus; ++x)
                summa += atramentum(img, x, 0, int(altitudo * dpr), flavus);
            QVERIFY2(atramentum(img, ultimus, 0, int(altitudo * dpr), flavus) == 0,
                qPrintable(QStringLiteral("column %1 (\"%2\") of %3 reaches into the next at scale %4")
                               .arg(k)
                               .arg(QChar::fromLatin1(linea[k]))
                               .arg(n)
                               .arg(dpr)));
        }
        QVERIFY2(summa > 3 * n / 2, "hardly anything was drawn");
    }

    // The long mark is as heavy and as saturated as the short one: at every
    // scale a bar of the row's full colour at least two pixels thick (at
    // scale 1), and no thinner than the stem of the "U".
    void longaUtBrevis_data()
    {
        QTest::addColumn<int>("genus");
        QTest::addColumn<QRgb>("color");
        QTest::newRow("student's marks") << int(Cancelli::Genus::notaediscipuli) << QRgb(0xff0000ff);
        QTest::newRow("engine's marks") << int(Cancelli::Genus::notaemagistri) << QRgb(0xffff0000);
    }

    void longaUtBrevis()
    {
        QFETCH(int, genus);
        QFETCH(QRgb, color);
        const auto e = exercitium(1);
        const std::string linea = genus == int(Cancelli::Genus::notaediscipuli) ? e.notaediscipuli : e.notaemagistri;
        Cancelli c(static_cast<Cancelli::Genus>(genus), 30, nullptr);
        c.setGeometry(0, 0, 610, 30);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        c.ponecolumnas(int(linea.size()));
        c.pinge(linea);
        const QImage img = c.grab().toImage();
        const qreal dpr = img.devicePixelRatio();
        const int w = c.latitudocolumnae();
        Crassitudines k;
        int longae = 0;
        for (std::size_t j = 0; j < linea.size(); ++j) {
            if (linea[j] != '_' && linea[j] != 'U' && linea[j] != '?')
                continue;
            const QRect cella(int(std::ceil(int(j) * w * dpr)), 0, int(w * dpr), int(30 * dpr));
            metire(k, img, cella, linea[j] == '?' ? '_' : linea[j], color); // "?" is "U" over a long mark
            longae += linea[j] != 'U';
        }
        QVERIFY(longae > 0 && k.brevis > 0);
        QVERIFY2(k.longa >= int(2 * dpr) && k.longa >= k.brevis,
            qPrintable(QStringLiteral("long mark %1 pixels of full colour, the short one's stem %2, at scale %3")
                           .arg(k.longa).arg(k.brevis).arg(dpr)));
    }

    // The same in the log view, black on its cells.
    void longaUtBrevisInVisu()
    {
        exercitatio::Acta acta;
        acta.inscribeconatum(exercitium(1));
        Visus v(acta, nullptr);
        v.setGeometry(0, 0, 625, 120);
        v.adscribe();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QImage img = v.viewport()->grab().toImage();
        const qreal dpr = img.devicePixelRatio();
        const auto& o = v.ordines();
        Crassitudines k;
        int longae = 0;
        for (int r = 0; r < o.rowCount(); ++r) {
            for (int c = 0; c < o.columnCount(); ++c) {
                const QString t = o.index(r, c).data().toString();
                if (t != QLatin1String("_") && t != QLatin1String("U"))
                    continue;
                const QRect cella(int(std::ceil(v.columnViewportPosition(c) * dpr)),
                    int(std::ceil(v.rowViewportPosition(r) * dpr)), int(v.columnWidth(c) * dpr),
                    int(v.rowHeight(r) * dpr));
                metire(k, img, cella, char(t[0].toLatin1()), 0xff000000);
                longae += t == QLatin1String("_");
            }
        }
        QVERIFY(longae > 0 && k.brevis > 0);
        QVERIFY2(k.longa >= int(2 * dpr) && k.longa >= k.brevis,
            qPrintable(QStringLiteral("long mark %1 pixels of full black, the short one's stem %2, at scale %3")
                           .arg(k.longa).arg(k.brevis).arg(dpr)));
    }

    void visus()
    {
        // the longest verse of each book: the view's columns are as narrow as the log makes them
        exercitatio::Acta acta;
        for (int l = 1; l <= scansio::numeruslibrorum; ++l)
            acta.inscribeconatum(exercitium(longissimus(l), l));
        Visus v(acta, nullptr);
        v.setGeometry(0, 0, 625, 16 * 4 * scansio::numeruslibrorum + 40); // every row in sight at once
        v.adscribe();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QImage img = v.viewport()->grab().toImage();
        const qreal dpr = img.devicePixelRatio();
        const auto& o = v.ordines();
        int summa = 0;
        for (int r = 0; r < o.rowCount() - 1; ++r) {
            const int y0 = int(std::ceil(v.rowViewportPosition(r) * dpr));
            const int y1 = int(std::floor((v.rowViewportPosition(r) + v.rowHeight(r)) * dpr));
            for (int c = 0; c < o.columnCount(); ++c) {
                const int sinistra = v.columnViewportPosition(c);
                const int dextra = sinistra + v.columnWidth(c);
                const QRgb fundus = img.pixel(int(std::ceil(sinistra * dpr)), y0);
                for (const int x : {int(std::ceil(sinistra * dpr)), int(std::floor((dextra - 0.5) * dpr))})
                    QVERIFY2(atramentum(img, x, y0, y1, fundus) == 0,
                        qPrintable(QStringLiteral("row %1, column %2 (\"%3\") touches its neighbour at scale %4")
                                       .arg(r)
                                       .arg(c)
                                       .arg(o.index(r, c).data().toString())
                                       .arg(dpr)));
                summa += atramentum(img, int((sinistra + dextra) / 2.0 * dpr), y0, y1, fundus);
            }
        }
        QVERIFY2(summa > 100, "hardly anything was drawn");
    }
};

QTEST_MAIN(LitteraeTest)
#include "litterae_test.moc"
