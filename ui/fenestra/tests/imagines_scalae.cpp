// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A judged attempt on the first verse, as the window shows it at the scale it
// runs at (QT_SCALE_FACTOR), for docs/imagines/scandor-scala-<scale>.png.
// Run under a real X server (scripts/imagines.sh uses Xvfb):
//   imagines_scalae <directory>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include "fenestra/Metrum1.h"
#include "cancelli/cancelli.h"
#include "corpus.h"

namespace {
void preme(Cancelli* c, int p, Qt::MouseButton b = Qt::LeftButton)
{
    const int w = c->latitudocolumnae();
    QTest::mouseClick(c, b, {}, QPoint((p - 1) * w + w / 2, 10));
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: imagines_scalae <directory>\n");
        return 2;
    }
    TScandor w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    w.status().elige(scansio::corpus::versus(0));
    w.status().numerusversus = 0;
    w.incipeexercitium();
    const auto& p = w.partes();
    // an attempt with one mistake, so that the engine's rows are shown too
    preme(p.hexamdiscipuli, 29);
    preme(p.hexamdiscipuli, 20, Qt::RightButton);
    for (int c : {2, 2, 6, 6, 8, 8, 12, 15, 17, 17, 24, 24, 27, 27, 32, 35, 35, 37})
        preme(p.scansiodiscipuli, c);
    for (int c : {32, 24, 15, 6})
        preme(p.scansiodiscipuli, c, Qt::RightButton);
    p.Laboravi->click();
    QApplication::processEvents();
    const QString scala = QString::number(w.devicePixelRatioF());
    const QString via = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("scandor-scala-%1.png").arg(scala));
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    return w.grab().save(via) ? 0 : 1;
}
