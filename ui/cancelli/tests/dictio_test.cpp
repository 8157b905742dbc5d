// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The rows in words, as a screen reader speaks them: each column by what the
// student has done to it, and each row as a whole.
#include <QTest>

#include "cancelli/dictio.h"

class DictioTest : public QObject {
    Q_OBJECT

private slots:
    // A column in words, by what the student has done to it.
    void columna_data()
    {
        QTest::addColumn<QByteArray>("notae");
        QTest::addColumn<QByteArray>("versus");
        QTest::addColumn<QByteArray>("purgatus");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("verba");
        // "sic classe u" with a long i, a bar after it, the caesura in the
        // word space after sic and the e of classe elided
        const QByteArray n = " _| //        ";
        const QByteArray v = "si|c//class  u";
        const QByteArray o = "sic classe u";
        QTest::newRow("a marked vowel") << n << v << o << 1 << QStringLiteral("littera i, longa");
        QTest::newRow("a consonant") << n << v << o << 0 << QStringLiteral("littera s");
        QTest::newRow("a foot bar") << n << v << o << 2 << QStringLiteral("linea pedis");
        QTest::newRow("first slash") << n << v << o << 4 << QStringLiteral("caesura");
        QTest::newRow("second slash") << n << v << o << 5 << QStringLiteral("caesura");
        QTest::newRow("the letter after the caesura") << n << v << o << 6 << QStringLiteral("littera c");
        QTest::newRow("an elided e") << n << v << o << 11 << QStringLiteral("littera elisa, e");
        QTest::newRow("the word space after it") << n << v << o << 12 << QStringLiteral("spatium");
        QTest::newRow("past the end") << n << v << o << 40 << QString();
        QTest::newRow("the engine's open syllable") << QByteArray("| ? |") << QByteArray("|nas|") << QByteArray()
                                                   << 2 << QStringLiteral("littera a, anceps");
        QTest::newRow("a blank without the original is a space") << QByteArray("  ") << QByteArray("a ")
                                                                << QByteArray() << 1 << QStringLiteral("spatium");
        QTest::newRow("a no-break space") << QByteArray("   ") << QByteArray("a\xa0" "b") << QByteArray("a\xa0" "b") << 1
                                          << QStringLiteral("spatium");
        QTest::newRow("a DEL") << QByteArray("  ") << QByteArray("a\x7f") << QByteArray("a\x7f") << 1
                               << QStringLiteral("signum");
        QTest::newRow("a letter of Latin-1") << QByteArray(" U") << QByteArray("a\xe6") << QByteArray() << 1
                                             << QStringLiteral("littera \u00e6, brevis");
        QTest::newRow("a hyphen") << QByteArray("   ") << QByteArray("a-b") << QByteArray("a-b") << 1
                                  << QStringLiteral("signum -");
    }

    void columna()
    {
        QFETCH(QByteArray, notae);
        QFETCH(QByteArray, versus);
        QFETCH(QByteArray, purgatus);
        QFETCH(int, k);
        QFETCH(QString, verba);
        const std::string o = dictio::originales(versus.toStdString(), purgatus.toStdString());
        QCOMPARE(o.size(), std::size_t(versus.size()));
        QCOMPARE(dictio::columna(notae.toStdString(), versus.toStdString(), o, std::size_t(k)), verba);
    }

    void ordines()
    {
        const std::string o = dictio::originales("si|c//class  u", "sic classe u");
        QCOMPARE(dictio::versus("si|c//class  u"), QStringLiteral("si, linea pedis, c, caesura, class u"));
        QCOMPARE(dictio::notae(" _| //        ", "si|c//class  u", o), QStringLiteral("i longa, linea pedis, caesura"));
        QCOMPARE(dictio::notae("       ", "sic fat", o), QStringLiteral("nihil notatum"));
        // the engine's pair: bars at both ends, the caesura after a space, the open last syllable
        QCOMPARE(dictio::versus("|ar ma //vi|rum|"), QStringLiteral("linea pedis, ar ma, caesura, vi, linea pedis, rum, linea pedis"));
        QCOMPARE(dictio::notae("|_   U // _| ?|", "|ar mi //vi|ru|", {}),
            QStringLiteral("linea pedis, a longa, i brevis, caesura, i longa, linea pedis, u anceps, linea pedis"));
        // a bar between the two slashes of a caesura splits the pair, not the count
        QCOMPARE(dictio::originales("a/|/b", "a b"), std::string("a \0\0b", 5));
    }
};

QTEST_APPLESS_MAIN(DictioTest)
#include "dictio_test.moc"
