// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A machine without sound: PULSE_SERVER names a socket where nothing listens
// (set by ctest). The trainer must go on as if it had spoken, without a word
// of complaint.
#include "sonus/sonus.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using exercitatio::Clip;

class SilensTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyClipReturnsAtOnce();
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

QTEST_GUILESS_MAIN(SilensTest)
#include "silens_test.moc"
