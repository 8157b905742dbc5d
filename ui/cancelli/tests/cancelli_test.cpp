// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A grid of 610 pixels, laid out for n columns of (610 div n) pixels: which
// column a pixel belongs to, for a click (inside the row) and for the
// pointer's reason (at any height of the grid).
#include <QTest>

#include "cancelli/cancelli.h"

class CancelliTest : public QObject {
    Q_OBJECT

private slots:
    void columna_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("altitudo"); // of the row; the grid is 30 pixels high
        QTest::addColumn<int>("columna");  // under the pixel, 0 beside the cells
        QTest::addColumn<int>("columnax"); // under its x alone
        QTest::newRow("first pixel of 13-pixel columns") << 0 << 0 << 46 << 30 << 1 << 1;
        QTest::newRow("last pixel of the first column") << 12 << 29 << 46 << 30 << 1 << 1;
        QTest::newRow("first pixel of the second") << 13 << 0 << 46 << 30 << 2 << 2;
        QTest::newRow("last pixel of the last column") << 597 << 0 << 46 << 30 << 46 << 46;
        QTest::newRow("the 12 pixels right of the last column") << 598 << 0 << 46 << 30 << 0 << 0;
        QTest::newRow("below the lower grid's row") << 5 << 24 << 46 << 24 << 0 << 1;
        QTest::newRow("left of the grid") << -1 << 5 << 46 << 30 << 0 << 0;
        QTest::newRow("above the grid") << 5 << -1 << 46 << 30 << 0 << 1;
        QTest::newRow("no columns") << 5 << 5 << 0 << 30 << 0 << 0;
        QTest::newRow("too many columns to have a width") << 5 << 5 << 700 << 30 << 0 << 0;
    }

    void columna()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, n);
        QFETCH(int, altitudo);
        Cancelli c(Cancelli::Genus::notaediscipuli, altitudo, nullptr);
        c.resize(610, 30);
        c.ponecolumnas(n);
        QTEST(c.columna(QPoint(x, y)), "columna");
        QTEST(c.columna(x), "columnax");
    }
};

QTEST_MAIN(CancelliTest)
#include "cancelli_test.moc"
