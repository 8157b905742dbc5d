// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A machine without sound: PULSE_SERVER names a socket where nothing listens
// (set by ctest). The trainer must go on as if it had spoken, without a word
// of complaint.
#include "sonus/recitator.h"
#include "sonus/sonus.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <string>

#include "liber.h"
#include "purgaversum.h"
#include "recitatio.h"

using exercitatio::Clip;

class SilensTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyClipReturnsAtOnce();
    void recitationLightsItsSyllablesSilently_data();
    void recitationLightsItsSyllablesSilently();
};

void SilensTest::initTestCase()
{
    const QByteArray server = qgetenv("PULSE_SERVER");
    QVERIFY2(server.startsWith("unix:"), "run through ctest, which points PULSE_SERVER at an empty socket");
    QVERIFY2(!QFileInfo::exists(QString::fromLocal8Bit(server.mid(5))), "something sits where no server should be");
}

void SilensTest::everyClipReturnsAtOnce()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    // What a round of the fourteen clips would take if each call waited for its
    // sound, or tried for a server for as long as its clip lasts (half a minute):
    // not a measure of speed, so a busy machine comes nowhere near it.
    qint64 sonantes = 0;
    for (int i = 0; i < exercitatio::numerusclipium; ++i) {
        QFile clip(Sonus::via(static_cast<Clip>(i)));
        QVERIFY(clip.open(QIODevice::ReadOnly));
        sonantes += (clip.size() - 44) * 1000 / 22050;
    }

    Sonus sonus;
    QVERIFY(sonus.parata()); // the recordings are the program's own, server or none
    auto rundum = [&sonus](bool retro) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < exercitatio::numerusclipium; ++i)
            sonus.sona(static_cast<Clip>(retro ? exercitatio::numerusclipium - 1 - i : i));
        return t.elapsed();
    };
    for (const bool retro : {false, true}) {
        const qint64 ms = rundum(retro);
        QVERIFY2(ms < sonantes, qPrintable(QStringLiteral("%1 ms for fourteen clips of %2 ms").arg(ms).arg(sonantes)));
    }

    for (int i = 0; i < exercitatio::numerusclipium; ++i)
        QCOMPARE(sonus.rogationes(static_cast<Clip>(i)), 2);
    QCOMPARE(sonus.ultima(), std::optional{Clip::nihilfecit});

    // Whatever happens later to the clips that found no server must not bring
    // the program down either.
    QTest::qWait(500);
    sonus.tace();
    sonus.sona(Clip::rursus);
    QCOMPARE(sonus.ultima(), std::optional{Clip::rursus});
}

void SilensTest::recitationLightsItsSyllablesSilently_data()
{
    QTest::addColumn<bool>("tympanum");
    QTest::newRow("the voice") << false;
    QTest::newRow("the drum") << true;
}

// Recita with no server: the click returns at once, and the syllables light
// up one after another in the plan's time, each once, as if they sounded.
void SilensTest::recitationLightsItsSyllablesSilently()
{
    QFETCH(bool, tympanum);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    std::string v;
    scansio::purgaversum(scansio::liber(1).versus(0), v);
    const auto plan = exercitatio::recitatio(v, false, 100);
    QVERIFY(plan);

    Sonus sonus;
    Recitator r(sonus);
    QSignalSpy lucet(&r, &Recitator::syllaba);
    QSignalSpy finis(&r, &Recitator::finis);
    QElapsedTimer t;
    t.start();
    r.recita(*plan, tympanum);
    // not a measure of speed: a click that waited for a server, or for the
    // whole verse to be made, would take seconds
    QVERIFY2(t.elapsed() < plan->duratio() / 2, qPrintable(QString::number(t.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(finis.count(), 1, plan->duratio() + 5000);
    QVERIFY(t.elapsed() >= plan->duratio());
    QCOMPARE(lucet.count(), static_cast<int>(plan->syllabae.size()) + 1);
    for (int i = 0; i < lucet.count(); ++i)
        QCOMPARE(lucet.at(i).at(0).toInt(), i + 1 < lucet.count() ? i : -1);
    QVERIFY(!r.recitans());
    QVERIFY(!sonus.primisoni()); // nothing ever reached a server
}

QTEST_GUILESS_MAIN(SilensTest)
#include "silens_test.moc"
