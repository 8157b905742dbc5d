// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings' file: its place under $XDG_CONFIG_HOME, the values of a first
// start, what comes back, and what is ignored.
#include <QTemporaryDir>
#include <QTest>

#include "historia/praeferentiae.h"

class PraeferentiaeTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    }
    void cleanup() { QFile::remove(dir.filePath(QStringLiteral("scandor/scandor.conf"))); }

    void theFileIsScandorConfInTheConfigFolder()
    {
        QCOMPARE(optiones::Praeferentiae::locusdefaltus(), dir.filePath(QStringLiteral("scandor/scandor.conf")));
        optiones::Praeferentiae p;
        QCOMPARE(p.via(), dir.filePath(QStringLiteral("scandor/scandor.conf")));
    }

    void aFirstStartHasTodaysValuesAndWritesNothing()
    {
        optiones::Praeferentiae p;
        QCOMPARE(p.horologium(), true);
        QCOMPARE(p.spatium(), 90);
        QCOMPARE(p.sonus(), false);
        QVERIFY(!QFile::exists(p.via()));
    }

    void whatIsWrittenComesBack()
    {
        {
            optiones::Praeferentiae p;
            p.scribe(QStringLiteral("horologium"), false);
            p.scribe(QStringLiteral("spatium"), 130);
            p.scribe(QStringLiteral("sonus"), true);
            p.scribe(QStringLiteral("ignota"), 1); // not a setting of ours: not written
        }
        optiones::Praeferentiae p;
        QCOMPARE(p.horologium(), false);
        QCOMPARE(p.spatium(), 130);
        QCOMPARE(p.sonus(), true);
        QVERIFY(!p.lege(QStringLiteral("ignota")).isValid());
        QFile f(p.via());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray t = f.readAll();
        QVERIFY2(t.contains("[optiones]") && t.contains("spatium=130") && !t.contains("ignota"), t.constData());
    }

    // A file edited by hand may hold anything: what is not a usable value of
    // the right kind is read as the value of a first start.
    void unusableValuesAreIgnored_data()
    {
        QTest::addColumn<QByteArray>("textus");
        QTest::addColumn<bool>("horologium");
        QTest::addColumn<int>("spatium");
        QTest::addColumn<bool>("sonus");
        QTest::addColumn<int>("brevis");
        QTest::addColumn<bool>("tympanum");
        QTest::newRow("words") << QByteArray("horologium=fortasse\nspatium=diu\nsonus=etiam\n") << true << 90 << false << 250 << false;
        QTest::newRow("a limit the dialog cannot set") << QByteArray("spatium=100\n") << true << 90 << false << 250 << false;
        QTest::newRow("too long") << QByteArray("spatium=500\n") << true << 90 << false << 250 << false;
        QTest::newRow("too short") << QByteArray("spatium=5\n") << true << 90 << false << 250 << false;
        QTest::newRow("a typed limit") << QByteArray("spatium=45\nsonus=TRUE\n") << true << 45 << true << 250 << false;
        QTest::newRow("the longest") << QByteArray("horologium=false\nspatium=190\n") << false << 190 << false << 250 << false;
        // Recita's tempo: a short of 100 to 1000 ms; the drum a switch like the others
        QTest::newRow("a slower tempo, the drum") << QByteArray("brevis=400\ntympanum=true\n") << true << 90 << false << 400 << true;
        QTest::newRow("the fastest tempo") << QByteArray("brevis=100\n") << true << 90 << false << 100 << false;
        QTest::newRow("a tempo too fast") << QByteArray("brevis=99\ntympanum=1\n") << true << 90 << false << 250 << false;
        QTest::newRow("a tempo too slow") << QByteArray("brevis=1001\n") << true << 90 << false << 250 << false;
        QTest::newRow("a tempo in words") << QByteArray("brevis=lente\ntympanum=fortasse\n") << true << 90 << false << 250 << false;
    }

    void unusableValuesAreIgnored()
    {
        QFETCH(QByteArray, textus);
        QDir().mkpath(dir.filePath(QStringLiteral("scandor")));
        QFile f(optiones::Praeferentiae::locusdefaltus());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[optiones]\n" + textus);
        f.close();
        optiones::Praeferentiae p;
        QTEST(p.horologium(), "horologium");
        QTEST(p.spatium(), "spatium");
        QTEST(p.sonus(), "sonus");
        QTEST(p.brevis(), "brevis");
        QTEST(p.tympanum(), "tympanum");
    }

    // The book chosen last and its work. A file written before there were
    // works names no work: its book is one of the Aeneid. A book the work
    // does not have, or a work the program does not know, is the first start's.
    void theBookAndItsWork_data()
    {
        QTest::addColumn<QByteArray>("textus");
        QTest::addColumn<int>("opus");
        QTest::addColumn<int>("liber");
        const int aen = static_cast<int>(scansio::Opus::aeneis);
        const int met = static_cast<int>(scansio::Opus::metamorphoses);
        const int am = static_cast<int>(scansio::Opus::amores);
        QTest::newRow("a first start") << QByteArray() << aen << 6;
        QTest::newRow("a file of before") << QByteArray("liber=4\n") << aen << 4;
        QTest::newRow("Met. XV") << QByteArray("liber=15\nopus=metamorphoses\n") << met << 15;
        QTest::newRow("Am. III") << QByteArray("opus=amores\nliber=3\n") << am << 3;
        QTest::newRow("Am. VI: no such book") << QByteArray("opus=amores\nliber=6\n") << aen << 6;
        QTest::newRow("Aen. XIII: no such book") << QByteArray("liber=13\n") << aen << 6;
        QTest::newRow("Met. XVI: no such book") << QByteArray("opus=metamorphoses\nliber=16\n") << aen << 6;
        QTest::newRow("an unknown work") << QByteArray("opus=georgica\nliber=2\n") << aen << 2;
        QTest::newRow("a work by its abbreviation") << QByteArray("opus=Met.\nliber=2\n") << aen << 2;
        QTest::newRow("no book") << QByteArray("opus=amores\nliber=nullus\n") << aen << 6;
    }

    void theBookAndItsWork()
    {
        QFETCH(QByteArray, textus);
        // a file of its own for each row: Qt keeps a file it has read, until its size or time changes
        const QString via = dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".conf"));
        QFile f(via);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[optiones]\n" + textus);
        f.close();
        const optiones::Praeferentiae::Locus l = optiones::Praeferentiae(via).locus();
        QTEST(static_cast<int>(l.opus), "opus");
        QTEST(l.liber, "liber");
    }
};

QTEST_GUILESS_MAIN(PraeferentiaeTest)
#include "praeferentiae_test.moc"
