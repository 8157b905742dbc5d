// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress window draws: points by day once there are five days,
// runs of ten attempts before that (of a hundred, a thousand, when tens would
// be too many), the shares right, the labels in Roman numerals.
#include <QTest>

#include "historia/summarium.h"

namespace {

// n attempts spread over `dies` days from 1 December 2026, the k-th right in
// prosody when k % 2 == 0, in feet when k % 3 == 0, in caesura always.
QList<historia::Punctum> puncta(int n, int dies, QDate initium = QDate(2026, 12, 1))
{
    QList<historia::Punctum> r;
    for (int k = 0; k < n; ++k)
        r.append({initium.addDays(qint64(k) * dies / n), k % 2 == 0, k % 3 == 0, true});
    return r;
}

} // namespace

class SummariumTest : public QObject {
    Q_OBJECT

private slots:
    void howThePointsAreTaken_data()
    {
        QTest::addColumn<int>("conatus");
        QTest::addColumn<int>("dies");
        QTest::addColumn<int>("magnitudo");
        QTest::addColumn<int>("puncta");
        QTest::addColumn<QString>("primus");
        QTest::addColumn<QString>("ultimus");
        QTest::newRow("nothing yet") << 0 << 0 << 0 << 0 << "" << "";
        QTest::newRow("one attempt") << 1 << 1 << 10 << 1 << "I" << "I";
        QTest::newRow("four days: tens") << 25 << 4 << 10 << 3 << "I" << "III";
        QTest::newRow("five days: days") << 25 << 5 << 0 << 5 << "I Dec." << "V Dec.";
        QTest::newRow("a thousand on one day: tens") << 1000 << 1 << 10 << 100 << "I" << "C";
        QTest::newRow("one more: hundreds") << 1001 << 1 << 100 << 11 << "I" << "XI";
        QTest::newRow("a hundred thousand: thousands") << 100000 << 2 << 1000 << 100 << "I" << "C";
        QTest::newRow("across the new year: with the year") << 40 << 40 << 0 << 40 << "I Dec. MMXXVI" << "IX Ian. MMXXVII";
    }

    void howThePointsAreTaken()
    {
        QFETCH(int, conatus);
        QFETCH(int, dies);
        QFETCH(int, magnitudo);
        QFETCH(int, puncta);
        QFETCH(QString, primus);
        QFETCH(QString, ultimus);
        const historia::Summarium s = historia::summa(::puncta(conatus, dies), {});
        QCOMPARE(s.conatus, conatus);
        QCOMPARE(s.dies, dies);
        QCOMPARE(s.magnitudo, magnitudo);
        QCOMPARE(s.gradus.size(), puncta);
        int summa = 0;
        for (const auto& g : s.gradus)
            summa += g.conatus;
        QCOMPARE(summa, conatus);
        if (puncta > 0) {
            QCOMPARE(s.gradus.front().titulus, primus);
            QCOMPARE(s.gradus.back().titulus, ultimus);
        }
    }

    void theCountsOfAPoint()
    {
        // 25 attempts in four days: the last run holds five, of which
        // k = 20, 22, 24 are right in prosody and 21, 24 in feet
        const historia::Summarium s = historia::summa(puncta(25, 4), {});
        const historia::Gradus& g = s.gradus[2];
        QCOMPARE(g.conatus, 5);
        QCOMPARE(g.prosodia, 3);
        QCOMPARE(g.pedes, 2);
        QCOMPARE(g.caesura, 5);
        QCOMPARE(historia::centesimae(g.prosodia, g.conatus), 60);
        QCOMPARE(historia::centesimae(2, 3), 66);
        QCOMPARE(historia::centesimae(0, 0), 0);
    }

    void theRulesMissedMostOftenAreTheFirstEight()
    {
        QList<std::pair<QString, int>> e;
        for (int k = 0; k < 11; ++k)
            e.append({QStringLiteral("regula%1").arg(k), 100 - k});
        const historia::Summarium s = historia::summa(puncta(3, 1), e);
        QCOMPARE(s.errata.size(), historia::errataostensa);
        QCOMPARE(s.errata.front().first, QStringLiteral("regula0"));
    }

    void daysInLatin()
    {
        QCOMPARE(historia::dieslatine(QDate(2026, 12, 16)), QStringLiteral("XVI Dec. MMXXVI"));
        QCOMPARE(historia::dieslatine(QDate(2027, 3, 1), false), QStringLiteral("I Mart."));
        QCOMPARE(historia::dieslatine(QDate()), QString());
    }
};

QTEST_GUILESS_MAIN(SummariumTest)
#include "summarium_test.moc"
