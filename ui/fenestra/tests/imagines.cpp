// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the main window for the README: idle, a marked attempt, a
// judged one, its reasons, its recitation and the log. Run under a real X
// server (scripts/imagines.sh uses Xvfb):
//   imagines_fenestrae <directory>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QCursor>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "fenestra/Metrum1.h"
#include "recitatio.h"
#include "cancelli/cancelli.h"
#include "corpus.h"

namespace {
void preme(Cancelli* c, int p, Qt::MouseButton b = Qt::LeftButton)
{
    const int w = c->latitudocolumnae();
    QTest::mouseClick(c, b, {}, QPoint((p - 1) * w + w / 2, 10));
}
void serva(QWidget& w, const QString& dir, const char* nomen)
{
    QApplication::processEvents();
    w.grab().save(QDir(dir).filePath(QString::fromLatin1(nomen)));
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: imagines_fenestrae <directory>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    TScandor w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    serva(w, dir, "scandor-otiosus.png");

    w.status().elige(scansio::corpus::versus(0));
    w.status().numerusversus = 0;
    w.incipeexercitium();
    for (int k = 0; k < 7; ++k)
        w.ClepsydraTimer();
    const auto& p = w.partes();
    preme(p.hexamdiscipuli, 29);
    preme(p.hexamdiscipuli, 20, Qt::RightButton);
    for (int c : {2, 2, 6, 6, 8, 8, 12, 15, 17, 17, 24, 24, 27, 27, 32, 35, 35, 37, 41})
        preme(p.scansiodiscipuli, c);
    for (int c : {32, 24, 15, 6})
        preme(p.scansiodiscipuli, c, Qt::RightButton);
    serva(w, dir, "scandor-notans.png");

    p.Laboravi->click();
    serva(w, dir, "scandor-iudicatum.png");

    // "Cur ?": the pointer rests on the engine's mark of the first syllable;
    // the tooltip is a window of its own, so the screen itself is grabbed
    Cancelli* m = p.scansiomagistri;
    const QPoint hic(2 * m->latitudocolumnae() + m->latitudocolumnae() / 2, 10);
    QCursor::setPos(m->mapToGlobal(hic));
    QHelpEvent cur(QEvent::ToolTip, hic, m->mapToGlobal(hic));
    QApplication::sendEvent(m, &cur);
    QTest::qWait(400);
    const QRect r = w.frameGeometry();
    if (QScreen* s = w.screen())
        s->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(QDir(dir).filePath(QStringLiteral("scandor-cur.png")));
    QToolTip::hideText();

    // Recita: the fourth syllable lights up as it sounds
    p.Recita->click();
    QTest::qWait(exercitatio::brevisdefalta * 6 + 100);
    serva(w, dir, "scandor-recitans.png");
    w.Recita1Click();

    p.Pergisne->click();
    p.Videre1->trigger();
    serva(w, dir, "scandor-visus.png");
    w.hide();

    // A pentameter of the Amores judged in a window of its own: every
    // syllable, the elision and the five bars right, the caesura after the
    // first word instead of at the diaeresis
    TScandor v;
    v.show();
    if (!QTest::qWaitForWindowExposed(&v))
        return 1;
    const auto& q = v.partes();
    q.Opera[static_cast<std::size_t>(scansio::Opus::amores)][0]->trigger();
    v.status().elige(v.liber().versus(7), v.liber().metrum(7));
    v.status().numerusversus = 7;
    v.status().liber = v.liber().nomen();
    v.incipeexercitium();
    for (int k = 0; k < 23; ++k)
        v.ClepsydraTimer();
    preme(q.hexamdiscipuli, 13);
    for (int c : {2, 2, 4, 6, 9, 9, 15, 15, 17, 17, 21, 21, 24, 26, 27, 27, 30, 33, 35, 35})
        preme(q.scansiodiscipuli, c);
    preme(q.hexamdiscipuli, 19, Qt::RightButton);
    for (int c : {34, 27, 18, 15, 7})
        preme(q.scansiodiscipuli, c, Qt::RightButton);
    const std::string& linea = v.status().versusdiscipuli;
    preme(q.hexamdiscipuli, static_cast<int>(linea.find("//")) + 1, Qt::RightButton);
    preme(q.hexamdiscipuli, static_cast<int>(linea.find(' ')) + 1, Qt::RightButton);
    q.Laboravi->click();
    serva(v, dir, "scandor-pentameter.png");
    return 0;
}
