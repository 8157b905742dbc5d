// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A machine without sound: PULSE_SERVER names a socket where nothing listens
// (set by ctest). QSoundEffect then loads, warns and claims to be playing for
// ever; the trainer must go on as if it had spoken.
#include "sonus.h"

#include <QElapsedTimer>
#include <QFileInfo>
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
    Sonus sonus;
    // Not a measure of speed: a call that waited for its sound would take at
    // least the chime's 0.9 s, and each round makes fourteen calls.
    auto rundum = [&sonus](bool retro) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < exercitatio::numerusclipium; ++i)
            sonus.sona(static_cast<Clip>(retro ? exercitatio::numerusclipium - 1 - i : i));
        return t.elapsed();
    };
    // The first round goes out before anything has loaded, the second after.
    const qint64 ante = rundum(false);
    QVERIFY2(ante < 1500, qPrintable(QStringLiteral("%1 ms before loading").arg(ante)));
    QTRY_VERIFY_WITH_TIMEOUT(sonus.parata(), 5000);
    const qint64 post = rundum(true);
    QVERIFY2(post < 1500, qPrintable(QStringLiteral("%1 ms after loading").arg(post)));

    for (int i = 0; i < exercitatio::numerusclipium; ++i)
        QCOMPARE(sonus.rogationes(static_cast<Clip>(i)), 2);
    QCOMPARE(sonus.ultima(), std::optional{Clip::nihilfecit});

    // Whatever the multimedia backend does later with the clips it could not
    // play must not bring the program down either.
    QTest::qWait(500);
    sonus.tace();
    sonus.sona(Clip::rursus);
    QCOMPARE(sonus.ultima(), std::optional{Clip::rursus});
}

QTEST_GUILESS_MAIN(SilensTest)
#include "silens_test.moc"
