// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the progress window for the README, over a fortnight of
// practice. Run under a real X server (scripts/imagines.sh uses Xvfb):
//   historia_imago <directory>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "memoria/Progressus.h"
#include "exemplum.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: historia_imago <directory>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    QTemporaryDir tmp;
    historia::Historia h(tmp.filePath(QStringLiteral("historia.sqlite")));
    exemplum::scribe(h, 160, 14);
    TProgressus w;
    w.pone(historia::summa(h));
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    QApplication::processEvents();
    return w.grab().save(QDir(dir).filePath(QStringLiteral("progressus.png"))) ? 0 : 1;
}
