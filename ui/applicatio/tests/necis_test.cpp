// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program and its history: the file where the environment says, and
// an attempt judged a moment before kill -9 found again at the next start.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "adiumenta.h"
#include "historia/historia.h"

class NecisTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QProcessEnvironment ambitus() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        e.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/pulse"));
        e.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        return e;
    }
    QString via() const { return dir.filePath(QStringLiteral("data/scandor/historia.sqlite")); }

private slots:
    void theProgramBeginsItsHistoryWhereXdgSays()
    {
        QProcess scandor;
        scandor.setProcessEnvironment(ambitus());
        scandor.start(QStringLiteral(SCANDOR), {});
        QVERIFY(scandor.waitForStarted());
        // the file appears, then its form is written into it
        const auto forma = [this] {
            return adiumenta::ordines(via(), QStringLiteral("SELECT numerus FROM versio"), true)
                .value(0)
                .value(QStringLiteral("numerus"))
                .toInt();
        };
        QTRY_COMPARE_WITH_TIMEOUT(forma(), historia::versiohodierna, 20000);
        QCOMPARE(scandor.state(), QProcess::Running);
        scandor.kill();
        scandor.waitForFinished();
    }

    void anAttemptJudgedBeforeKillMinusNineIsThereAtTheNextStart()
    {
        QVERIFY(QDir(dir.filePath(QStringLiteral("data"))).removeRecursively());
        QProcess necis;
        necis.setProcessEnvironment(ambitus());
        necis.start(QStringLiteral(NECIS), {});
        QVERIFY(necis.waitForFinished(60000));
        QCOMPARE(necis.exitStatus(), QProcess::CrashExit);
        const QList<QByteArray> dicta = necis.readAllStandardOutput().split('\n');
        QVERIFY2(dicta.size() >= 2, necis.readAllStandardError().constData());
        const int numerus = dicta[0].toInt();
        const QString notae = QString::fromLatin1(dicta[1]);
        QVERIFY(numerus >= 1 && notae.contains(QLatin1Char('_')));
        // nobody closed the file: the attempt lives in the -wal the killed
        // process wrote, which the next opening reads
        QVERIFY(QFileInfo(via() + QStringLiteral("-wal")).size() > 0);
        historia::Historia h(via());
        QVERIFY2(h.aperta(), qPrintable(h.causa()));
        const auto l = h.lege();
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].numerus, numerus);
        QCOMPARE(l[0].notaediscipuli, notae);
        QCOMPARE(l[0].modus, historia::Modus::laboravi);
        QVERIFY(l[0].vexillum("prosodiamala"));
    }
};

QTEST_GUILESS_MAIN(NecisTest)
#include "necis_test.moc"
