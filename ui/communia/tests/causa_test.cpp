// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The Latin cause of a file that could not be read or written: from the
// system's error number, and from real failures of files as Qt reports them.

#include "communia/causa.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

// Qt Test runs each slot ending in _data first, then runs the slot of the same name once for each
// row it added.
class ProbatioCausae : public QObject {
    Q_OBJECT
private slots:
    void numeri_data();
    void numeri();
    void plicae_data();
    void plicae();
};

// Each row pairs a system error number with the exact Latin sentence communia::causalatina must
// return for it; the row's name is the system's English wording of that number.
void ProbatioCausae::numeri_data()
{
    QTest::addColumn<int>("numerus");
    QTest::addColumn<QString>("causa");
    QTest::newRow("No such file or directory") << ENOENT << "nulla capsa aut plica huius nominis est.";
    QTest::newRow("Permission denied") << EACCES << "hic scribere aut legere non licet.";
    QTest::newRow("Read-only file system") << EROFS << "discus tantum legi potest.";
    QTest::newRow("No space left on device") << ENOSPC << "discus plenus est.";
    QTest::newRow("Is a directory") << EISDIR << "capsa est, non plica.";
    QTest::newRow("File too large") << EFBIG << "plica maior est quam quae scribi possit.";
    // a cause without Latin of its own keeps the system's words after the Latin
    QTest::newRow("Invalid cross-device link") << EXDEV
        << QStringLiteral("systema causam dat : ") + QString::fromLocal8Bit(std::strerror(EXDEV));
}

void ProbatioCausae::numeri()
{
    QFETCH(int, numerus);
    QFETCH(QString, causa);
    // The int overload of causalatina is checked here; plicae checks the overloads taking a QFile
    // or a QSaveFile.
    QCOMPARE(communia::causalatina(numerus), causa);
}

namespace {

// The cases plicae provokes; each is stored as an int in the data table and cast back to Casus,
// since the column type must be one QMetaType knows.
enum class Casus { nusquam, subplica, capsa, capsaservanda, plenus };

} // namespace

void ProbatioCausae::plicae_data()
{
    QTest::addColumn<int>("casus");
    QTest::addColumn<QString>("causa");
    QTest::newRow("read a file that is not there") << int(Casus::nusquam) << "nulla capsa aut plica huius nominis est.";
    // The target's parent is plica.txt, an ordinary file, so the path cannot be opened.
    QTest::newRow("write under a file as if it were a folder") << int(Casus::subplica) << "pars viae capsa non est.";
    QTest::newRow("write a folder") << int(Casus::capsa) << "capsa est, non plica.";
    // A QSaveFile opened on a folder must report the same cause as a QFile opened on it.
    QTest::newRow("save over a folder") << int(Casus::capsaservanda) << "capsa est, non plica.";
    QTest::newRow("write a full device") << int(Casus::plenus) << "discus plenus est.";
}

void ProbatioCausae::plicae()
{
    QFETCH(int, casus);
    QFETCH(QString, causa);
    // Each row gets a new temporary folder, which is removed when dir leaves scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString plica = dir.filePath(QStringLiteral("plica.txt"));
    {
        QFile f(plica);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("x") == 1);
    }
    // Each case first asserts that the open or write really failed, so the comparison reads the
    // error of a real failure.
    switch (Casus(casus)) {
    case Casus::nusquam: {
        QFile f(dir.filePath(QStringLiteral("nusquam.txt")));
        QVERIFY(!f.open(QIODevice::ReadOnly));
        QCOMPARE(communia::causalatina(f), causa);
        break;
    }
    case Casus::subplica: {
        QFile f(plica + QStringLiteral("/infra.txt"));
        QVERIFY(!f.open(QIODevice::WriteOnly));
        QCOMPARE(communia::causalatina(f), causa);
        break;
    }
    case Casus::capsa: {
        QFile f(dir.path());
        QVERIFY(!f.open(QIODevice::WriteOnly));
        QCOMPARE(communia::causalatina(f), causa);
        break;
    }
    case Casus::capsaservanda: {
        QSaveFile f(dir.path());
        QVERIFY(!f.open(QIODevice::WriteOnly));
        QCOMPARE(communia::causalatina(f), causa);
        break;
    }
    case Casus::plenus: {
        // Writes to /dev/full fail as on a full disc; systems without it skip the row.
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        QFile f(QStringLiteral("/dev/full"));
        // Unbuffered sends the write to the device at once; the next check accepts the failure at
        // either the write or the flush.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QVERIFY(f.write("x") != 1 || !f.flush());
        QCOMPARE(communia::causalatina(f), causa);
        break;
    }
    }
}

// QTEST_MAIN supplies main() and the application object; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ProbatioCausae)
#include "causa_test.moc"
