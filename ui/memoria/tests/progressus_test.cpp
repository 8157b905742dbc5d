// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window over a history prepared for it: the three lines hold
// the shares right day by day, the axes speak in numerals, the bars count the
// rules missed; an empty history is a sentence.
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "memoria/Progressus.h"
#include "communia/typi.h"
#include "historia/summarium.h"
#include "numerusromanus.h"
#include "adiumenta.h"

namespace {

// Six days from 10 December 2026, four attempts a day. On day d the first
// d % 5 attempts are right in prosody, the first two in feet, the first in
// caesura; the reasons: positio three times, ante-vocalem twice, elisio once.
historia::Summarium praeparata(const QString& via, bool causae)
{
    historia::Historia h(via);
    for (int d = 0; d < 6; ++d)
        for (int k = 0; k < 4; ++k) {
            historia::Conatus c = adiumenta::conatus(QStringLiteral("arma"), QDateTime(QDate(2026, 12, 10).addDays(d), QTime(9, k)));
            c.vexilla[2] = k < d % 5; // prosodiabona
            c.vexilla[6] = k < 2;     // scansiobona
            c.vexilla[9] = k == 0;    // caesurabona
            h.inscribe(c);
        }
    if (causae) {
        historia::Conatus c = adiumenta::conatus(QStringLiteral("arma"), QDateTime(QDate(2026, 12, 15), QTime(18, 0)));
        for (const char* codex : {"positio", "positio", "ante-vocalem", "positio", "elisio", "ante-vocalem"})
            c.errata.append({QStringLiteral("prosodia"), QString::fromLatin1(codex)});
        h.inscribe(c);
    }
    return historia::summa(h);
}

QStringList tituli(QCategoryAxis* a)
{
    QStringList r;
    for (const QString& t : a->categoriesLabels())
        r << t;
    return r;
}

} // namespace

class ProgressusTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // A hundred thousand attempts: the window stays on the screen with its
    // Claudere, the count is a short numeral (the thousands under a bar), and
    // each rule keeps its whole count.
    void aLargeHistoryFitsTheScreen()
    {
        historia::Summarium s;
        s.conatus = 100000;
        s.dies = 400;
        s.magnitudo = 1000;
        for (int k = 1; k <= 100; ++k)
            s.gradus.append({QString::fromStdString(numerusromanus(k)), 1000, 500, 400, 300});
        s.gradus.last().titulus = historia::dieslatine(QDate(2026, 12, 28));
        for (int k = 0; k < 8; ++k)
            s.errata.append({QStringLiteral("regula%1").arg(k), 12000 - 1000 * k});
        TProgressus w;
        w.pone(s);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect spatium = w.screen()->availableGeometry();
        QVERIFY2(spatium.contains(w.frameGeometry()), qPrintable(QStringLiteral("%1x%2 on %3x%4")
            .arg(w.frameGeometry().width()).arg(w.frameGeometry().height()).arg(spatium.width()).arg(spatium.height())));
        QVERIFY(w.rect().contains(w.Claudere->geometry()));
        QVERIFY(w.summa->text().contains(QStringLiteral("C\u0305")));
        QVERIFY(!w.summa->text().contains(QStringLiteral("MM")));
        QVERIFY(w.summa->width() <= w.width());
        auto* y = qobject_cast<QBarCategoryAxis*>(w.errata->chart()->axes(Qt::Vertical).constFirst());
        QVERIFY(y);
        QVERIFY(y->categories().contains(QStringLiteral("regula0 (") + QString::fromStdString(numerusromanus(12000)) + QLatin1Char(')')));
        // the last date label's half has room right of the plot
        const QChart* c = w.cursus->chart();
        const QFontMetrics m(typi::sansserif(11));
        QVERIFY(c->plotArea().right() + m.horizontalAdvance(s.gradus.last().titulus) / 2.0 <= c->size().width());
    }

    // The drill's tabs under a hundred thousand attempts and every rule
    // missed: the window still fits the screen with its Claudere, and what
    // does not fit scrolls, the tabs within reach.
    void theDrillsTabsUnderALargeHistoryFit()
    {
        historia::Summarium s;
        s.conatus = 100000;
        s.dies = 400;
        s.magnitudo = 1000;
        for (int k = 1; k <= 100; ++k)
            s.gradus.append({QString::fromStdString(numerusromanus(k)), 1000, 500, 400, 300});
        for (int k = 0; k < 14; ++k)
            s.errata.append({QStringLiteral("regula%1").arg(k), 12000 - 800 * k});
        historia::Peritia p;
        for (int k = 0; k < 14; ++k)
            p.regulae.append({QStringLiteral("regula%1").arg(k), 7 * k});
        for (int k = 0; k < historia::punctagraduum; ++k)
            p.gradus.append(k * 7 / historia::punctagraduum);
        p.magnitudo = 1000;
        p.pensum = true;
        p.titulus = QStringLiteral("AP Latinum");
        p.versus = 844;
        p.perfecti = 300;
        TProgressus w;
        w.pone(s);
        w.poneperitiam(p);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect spatium = w.screen()->availableGeometry();
        QVERIFY2(spatium.contains(w.frameGeometry()), qPrintable(QStringLiteral("%1x%2 on %3x%4")
            .arg(w.frameGeometry().width()).arg(w.frameGeometry().height()).arg(spatium.width()).arg(spatium.height())));
        QVERIFY(w.rect().contains(w.Claudere->geometry()));
        QVERIFY(w.exercitatio->isVisible() && w.pensum->isVisible());
        QCOMPARE(w.pensum->text(), QStringLiteral("AP Latinum : versus recte scansi CCC ex DCCCXLIV"));
        // each tab keeps its whole height, scrolled to rather than squeezed
        w.volumen->ensureWidgetVisible(w.exercitatio, 0, 0);
        const QRect tabulae(w.exercitatio->mapTo(w.volumen->viewport(), QPoint(0, 0)), w.exercitatio->size());
        QVERIFY2(w.volumen->viewport()->rect().contains(tabulae),
            qPrintable(QStringLiteral("%1 px of tabs in a view of %2").arg(tabulae.height()).arg(w.volumen->viewport()->height())));
        QCOMPARE(qobject_cast<QBarCategoryAxis*>(w.peritia->chart()->axes(Qt::Vertical).constFirst())->count(), 14);
    }

    void anEmptyHistoryIsASentence()
    {
        TProgressus w;
        w.pone({});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.vacua->isVisible());
        QVERIFY(w.vacua->text().startsWith(QStringLiteral("Nondum ullum conatum servavi.")));
        QVERIFY(!w.cursus->isVisible() && !w.errata->isVisible() && !w.summa->isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("Progressus"));
    }

    void thePreparedHistoryDrawn()
    {
        TProgressus w;
        w.pone(praeparata(dir.filePath(QStringLiteral("a.sqlite")), true));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.vacua->isVisible() && w.cursus->isVisible() && w.errata->isVisible() && !w.sinecausis->isVisible());
        QCOMPARE(w.summa->text(), QStringLiteral("Conatus servati : XXV     Dies exercitationis : VI"));

        QChart* c = w.cursus->chart();
        QCOMPARE(c->series().size(), 3);
        // the 15th has a fifth attempt, the one with the reasons, wrong on every count
        const QList<QList<int>> expectata{
            {0, 25, 50, 75, 100, 0},  // prosody: d % 5 of 4
            {50, 50, 50, 50, 50, 40}, // feet: 2 of 4, then 2 of 5
            {25, 25, 25, 25, 25, 20}, // caesura: 1 of 4, then 1 of 5
        };
        const QStringList nomina{QStringLiteral("Prosodia"), QStringLiteral("Pedes"), QStringLiteral("Caesura")};
        for (int s = 0; s < 3; ++s) {
            auto* l = qobject_cast<QLineSeries*>(c->series()[s]);
            QVERIFY(l);
            QCOMPARE(l->name(), nomina[s]);
            QCOMPARE(l->count(), 6);
            for (int k = 0; k < 6; ++k)
                QCOMPARE(l->at(k), QPointF(k, expectata[s][k]));
        }
        auto* x = qobject_cast<QCategoryAxis*>(c->axes(Qt::Horizontal).value(0));
        auto* y = qobject_cast<QCategoryAxis*>(c->axes(Qt::Vertical).value(0));
        QVERIFY(x && y);
        QCOMPARE(tituli(x), (QStringList{QStringLiteral("X Dec."), QStringLiteral("XI Dec."), QStringLiteral("XII Dec."),
                                QStringLiteral("XIII Dec."), QStringLiteral("XIV Dec."), QStringLiteral("XV Dec.")}));
        QCOMPARE(x->titleText(), QStringLiteral("Dies"));
        QCOMPARE(tituli(y), (QStringList{QStringLiteral("XXV"), QStringLiteral("L"), QStringLiteral("LXXV"), QStringLiteral("C")}));

        QChart* e = w.errata->chart();
        auto* b = qobject_cast<QHorizontalBarSeries*>(e->series().value(0));
        QVERIFY(b);
        QCOMPARE(b->barSets().size(), 1);
        const QBarSet* numeri = b->barSets()[0];
        QCOMPARE(numeri->count(), 3);
        QCOMPARE(numeri->at(0), 1.0); // the bottom bar: the rule missed least often
        QCOMPARE(numeri->at(2), 3.0);
        auto* regulae = qobject_cast<QBarCategoryAxis*>(e->axes(Qt::Vertical).value(0));
        QVERIFY(regulae);
        QCOMPARE(regulae->categories(), (QStringList{QStringLiteral("elisio (I)"), QStringLiteral("ante-vocalem (II)"),
                                            QStringLiteral("positio (III)")}));
    }

    void withoutReasonsASentenceTakesTheBarsPlace()
    {
        TProgressus w;
        w.pone(praeparata(dir.filePath(QStringLiteral("b.sqlite")), false));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.cursus->isVisible() && !w.errata->isVisible() && w.sinecausis->isVisible());
    }

    void fewDaysAreDrawnTenAttemptsAtATime()
    {
        QList<historia::Punctum> p;
        for (int k = 0; k < 35; ++k)
            p.append({QDate(2026, 12, 16), k % 2 == 0, true, false});
        TProgressus w;
        w.pone(historia::summa(p, {}));
        auto* l = qobject_cast<QLineSeries*>(w.cursus->chart()->series()[0]);
        QCOMPARE(l->count(), 4);
        QCOMPARE(l->at(3), QPointF(3, 60)); // 3 of the last 5
        auto* x = qobject_cast<QCategoryAxis*>(w.cursus->chart()->axes(Qt::Horizontal).value(0));
        QCOMPARE(x->titleText(), QStringLiteral("Conatus, deni in singulis punctis"));
        QCOMPARE(tituli(x), (QStringList{QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV")}));
        // drawn again, the old charts go
        QPointer<QChart> vetus = w.cursus->chart();
        w.pone(historia::summa(p, {}));
        QVERIFY(vetus.isNull());
    }
};

QTEST_MAIN(ProgressusTest)
#include "progressus_test.moc"
