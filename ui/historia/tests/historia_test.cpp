// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The history's file: where it lies, what a row holds, how an older file is
// brought up to date, and what becomes of the attempts when the file is
// damaged, held by another program, in a read-only folder or on a full disk.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>

#include <random>
#include <sys/stat.h>

#include "adiumenta.h"
#include "historia/historia.h"

using adiumenta::bytes;
using adiumenta::ordines;

namespace {

// A history of form 1, as the first Scandor that kept one wrote it: the
// attempts without the reasons of wrong marks. Written out here by hand, not
// by the program's own steps.
void formaprima(const QString& via)
{
    {
        // A connection of its own name, removed after the scope so no handle to the file stays
        // open.
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("forma1"));
        d.setDatabaseName(via);
        QVERIFY(d.open());
        QSqlQuery q(d);
        const char* const mandata[] = {
            "CREATE TABLE versio (numerus INTEGER NOT NULL)",
            "INSERT INTO versio VALUES (1)",
            "CREATE TABLE conatus (id INTEGER PRIMARY KEY, tempus TEXT NOT NULL, liber TEXT NOT NULL, "
            "numerus INTEGER NOT NULL, versus TEXT NOT NULL, notaediscipuli TEXT NOT NULL, versusdiscipuli TEXT NOT NULL, "
            "notaemagistri TEXT NOT NULL, versusmagistri TEXT NOT NULL, nihilactum INTEGER NOT NULL, "
            "prosodianulla INTEGER NOT NULL, prosodiabona INTEGER NOT NULL, prosodiamala INTEGER NOT NULL, "
            "omniaprava INTEGER NOT NULL, scansionulla INTEGER NOT NULL, scansiobona INTEGER NOT NULL, "
            "scansiomala INTEGER NOT NULL, caesuranulla INTEGER NOT NULL, caesurabona INTEGER NOT NULL, "
            "caesuramala INTEGER NOT NULL, omniarecta INTEGER NOT NULL, secundae INTEGER NOT NULL, modus TEXT NOT NULL)",
            "INSERT INTO conatus VALUES (1, '2026-03-01T09:15:00+01:00', 'VI', 3, 'troius aeneas', ' _', 'troius aeneas', "
            "'|_', '|troius aeneas', 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 41, 'tempus')",
        };
        // On failure SQLite's own text is reported.
        for (const char* m : mandata)
            QVERIFY2(q.exec(QString::fromLatin1(m)), qPrintable(q.lastError().text()));
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("forma1"));
}

// Column name of flag k, taken by data and size rather than as a terminated string.
QString nomenvexilli(std::size_t k)
{
    const auto n = exercitatio::nominavexillorum[k];
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
}

} // namespace

// Each slot gets an empty temporary folder. via() lies in a "scandor" subfolder that does not
// exist when a test starts, so tests that write the file themselves first make it.
class HistoriaTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString via() const { return dir.filePath(QStringLiteral("scandor/historia.sqlite")); }

private slots:
    void init() { QVERIFY(dir.isValid()); }
    // Removing and then re-making the root keeps dir.path() usable for the next slot.
    void cleanup()
    {
        // every test begins with an empty folder
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    void theFileLiesInTheUsersDataFolder()
    {
        // With XDG_DATA_HOME set, the data folder comes from it.
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        QCOMPARE(historia::Historia::locusdefaltus(), dir.filePath(QStringLiteral("data/scandor/historia.sqlite")));
        qunsetenv("XDG_DATA_HOME");
        // Without XDG_DATA_HOME, the path falls back to HOME/.local/share.
        qputenv("HOME", dir.path().toLocal8Bit());
        QCOMPARE(historia::Historia::locusdefaltus(), dir.filePath(QStringLiteral(".local/share/scandor/historia.sqlite")));
        // Opening with no path creates the file at that default place.
        historia::Historia h;
        QVERIFY(h.aperta());
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral(".local/share/scandor/historia.sqlite"))));
    }

    void aJudgedAttemptIsOneRowOfItsOwnColumns()
    {
        historia::Conatus c = adiumenta::conatusprimus();
        // The judged errata are replaced by two known pairs so the errata table can be checked
        // exactly.
        c.errata = {{QStringLiteral("prosodia"), QStringLiteral("positio")}, {QStringLiteral("pedes"), QStringLiteral("metrum")}};
        {
            historia::Historia h(via());
            QVERIFY(h.inscribe(c));
        }
        // The history is closed by now, so this connection reads what was committed.
        const auto r = ordines(via(), QStringLiteral("SELECT * FROM conatus"));
        QCOMPARE(r.size(), 1);
        const QVariantMap& o = r[0];
        // The time is stored as ISO text with seconds and a signed offset.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"))
                    .match(o[QStringLiteral("tempus")].toString()).hasMatch());
        QCOMPARE(o[QStringLiteral("liber")].toString(), QStringLiteral("VI"));
        QCOMPARE(o[QStringLiteral("numerus")].toInt(), 1);
        QCOMPARE(o[QStringLiteral("versus")].toString(), QStringLiteral("sic fatur lacrimans classique immitit habenas"));
        // The marks are padded, so only the trimmed text is compared.
        QCOMPARE(o[QStringLiteral("notaediscipuli")].toString().trimmed(), QStringLiteral("U   U"));
        QVERIFY(o[QStringLiteral("notaemagistri")].toString().startsWith(QLatin1Char('|')));
        QVERIFY(o[QStringLiteral("versusmagistri")].toString().startsWith(QStringLiteral("|sic fa|")));
        // The 7 is the seconds conatusprimus passes to conatusex.
        QCOMPARE(o[QStringLiteral("secundae")].toInt(), 7);
        QCOMPARE(o[QStringLiteral("modus")].toString(), QStringLiteral("laboravi"));
        // the twelve flags under their names, as the judge set them
        for (std::size_t k = 0; k < exercitatio::numerusvexillorum; ++k)
            QCOMPARE(o[nomenvexilli(k)].toInt(), c.vexilla[k] ? 1 : 0);
        QCOMPARE(o[QStringLiteral("prosodiamala")].toInt(), 1);
        QCOMPARE(o[QStringLiteral("caesuranulla")].toInt(), 1);
        const auto e = ordines(via(), QStringLiteral("SELECT conatus, genus, codex FROM errata ORDER BY rowid"));
        QCOMPARE(e.size(), 2);
        // Each errata row points back to its attempt through that attempt's id.
        QCOMPARE(e[1][QStringLiteral("conatus")].toLongLong(), o[QStringLiteral("id")].toLongLong());
        QCOMPARE(e[1][QStringLiteral("codex")].toString(), QStringLiteral("metrum"));
        QCOMPARE(ordines(via(), QStringLiteral("SELECT numerus FROM versio"))[0][QStringLiteral("numerus")].toInt(),
            historia::versiohodierna);
        // read back by the history itself, field for field
        historia::Historia h(via());
        const auto l = h.lege();
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].vexilla, c.vexilla);
        QCOMPARE(l[0].errata, c.errata);
        QCOMPARE(l[0].versusdiscipuli, c.versusdiscipuli);
        // Times are compared as tempusiso text, the form the file stores.
        QCOMPARE(historia::tempusiso(l[0].tempus), historia::tempusiso(c.tempus));
    }

    // The record's lines are Latin-1 bytes; the file holds UTF-8 text.
    void latinOneLinesAreStoredAsUtf8()
    {
        historia::Conatus c = adiumenta::conatus(QString::fromLatin1("po\xebta"));
        {
            historia::Historia h(via());
            QVERIFY(h.inscribe(c));
        }
        // The hex of the stored text shows whether the single Latin-1 byte became a two-byte UTF-8
        // sequence; a text comparison would not tell.
        QCOMPARE(ordines(via(), QStringLiteral("SELECT hex(versus) AS h FROM conatus"))[0][QStringLiteral("h")].toString(),
            QStringLiteral("706FC3AB7461"));
    }

    void aTypedOrChangedVerseHasNoNumber()
    {
        QCOMPARE(adiumenta::conatusprimus().numerus, 1);
        // Capitals and a comma still match verse 1.
        QCOMPARE(adiumenta::conatusprimus(QStringLiteral("Sic fatur lacrimans, classique immitit habenas")).numerus, 1);
        // One letter changed, and the verse no longer matches the book, so the number is 0.
        QCOMPARE(adiumenta::conatusprimus(QStringLiteral("sic fatur lacrimans classique immittit habenas")).numerus, 0);
    }

    void aFileOfFormOneIsBroughtUpToDate()
    {
        QDir().mkpath(QFileInfo(via()).absolutePath());
        formaprima(via());
        historia::Historia h(via());
        QVERIFY2(h.aperta(), qPrintable(h.causa()));
        // Opening rewrote the version row from 1 to 2.
        QCOMPARE(ordines(via(), QStringLiteral("SELECT numerus FROM versio"))[0][QStringLiteral("numerus")].toInt(), 2);
        // the old attempt reads as it was written
        auto l = h.lege();
        QCOMPARE(l.size(), 1);
        QCOMPARE(l[0].numerus, 3);
        QCOMPARE(l[0].modus, historia::Modus::tempus);
        QCOMPARE(l[0].secundae, 41);
        QVERIFY(l[0].vexillum("prosodiabona") && l[0].vexillum("caesuramala") && !l[0].vexillum("omniarecta"));
        // 09:15 at +01:00 is 08:15 UTC.
        QCOMPARE(l[0].tempus.toUTC(), QDateTime(QDate(2026, 3, 1), QTime(8, 15), QTimeZone::utc()));
        // and the new form takes reasons
        historia::Conatus c = adiumenta::conatus(QStringLiteral("arma virumque cano"));
        c.errata = {{QStringLiteral("caesura"), QStringLiteral("penthemimeres")}};
        QVERIFY(h.inscribe(c));
        l = h.lege();
        QCOMPARE(l.size(), 2);
        // The upgraded row has no reasons; the new one keeps its own.
        QVERIFY(l[0].errata.isEmpty());
        QCOMPARE(l[1].errata, c.errata);
    }

    void aFileOfANewerScandorIsLeftAlone()
    {
        QDir().mkpath(QFileInfo(via()).absolutePath());
        formaprima(via());
        // A form number above what this program knows, written by the sqlite3 shell.
        QCOMPARE(adiumenta::exsequere(QStringLiteral("sqlite3"), {via(), QStringLiteral("UPDATE versio SET numerus = 7")}), 0);
        const QByteArray ante = bytes(via());
        historia::Historia h(via());
        QVERIFY(!h.aperta());
        QVERIFY2(h.causa().contains(QStringLiteral("recentiore Scandore")), qPrintable(h.causa()));
        // Writing fails, yet the attempt is held in memory as pending.
        QVERIFY(!h.inscribe(adiumenta::conatus(QStringLiteral("arma"))));
        QCOMPARE(h.pendentes(), 1);
        // The newer file is neither rewritten nor moved aside.
        QCOMPARE(bytes(via()), ante);
        QVERIFY(h.seposita().isEmpty());
    }

    void aDamagedFileIsMovedAsideAndANewOneBegun_data()
    {
        QTest::addColumn<QString>("genus");
        QTest::newRow("random bytes") << QStringLiteral("alea");
        QTest::newRow("another program's database") << QStringLiteral("aliena");
        QTest::newRow("a history cut short") << QStringLiteral("truncata");
    }

    // Three kinds of bad file, each checked for the same outcome: the bad file moved aside byte
    // for byte, and a fresh history begun.
    void aDamagedFileIsMovedAsideAndANewOneBegun()
    {
        QFETCH(QString, genus);
        QDir().mkpath(QFileInfo(via()).absolutePath());
        if (genus == QLatin1String("alea")) {
            QFile f(via());
            QVERIFY(f.open(QIODevice::WriteOnly));
            std::mt19937 g(17);
            QByteArray b(20000, '\0');
            for (char& c : b)
                c = static_cast<char>(g());
            f.write(b);
        } else if (genus == QLatin1String("aliena")) {
            QCOMPARE(adiumenta::exsequere(QStringLiteral("sqlite3"),
                         {via(), QStringLiteral("CREATE TABLE notae (x); INSERT INTO notae VALUES ('mea');")}),
                0);
        } else {
            {
                historia::Historia h(via());
                // Two hundred rows make the file several pages long.
                for (int k = 0; k < 200; ++k)
                    QVERIFY(h.inscribe(adiumenta::conatus(QStringLiteral("arma virumque cano %1").arg(k))));
            }
            QFile f(via());
            QVERIFY(f.size() > 3 * 4096);
            // Cutting it to three pages and a hundred bytes leaves a valid header but loses later
            // pages.
            QVERIFY(f.resize(3 * 4096 + 100));
        }
        const QByteArray ante = bytes(via());
        historia::Historia h(via());
        // Random bytes and a foreign schema are found on opening; a truncated file may still open.
        QVERIFY2(h.aperta() || genus == QLatin1String("truncata"), qPrintable(h.causa()));
        // a file cut short may look sound until its missing pages are read
        if (genus == QLatin1String("truncata"))
            h.lege();
        const QStringList s = h.seposita();
        QCOMPARE(s.size(), 1);
        // The moved file keeps the history's name, plus ".corrupta-" and a timestamp with dashes
        // in place of colons.
        QVERIFY2(QRegularExpression(QStringLiteral("/historia\\.sqlite\\.corrupta-\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d$"))
                     .match(s[0]).hasMatch(),
            qPrintable(s[0]));
        QCOMPARE(bytes(s[0]), ante);
        QVERIFY(h.nuntium().contains(QFileInfo(s[0]).fileName()));
        // The message about the moved file is given on the first call only.
        QVERIFY(h.nuntium().isEmpty()); // told once
        QVERIFY(h.inscribe(adiumenta::conatus(QStringLiteral("troius aeneas"))));
        // The fresh history holds only the new attempt.
        QCOMPARE(h.numerus(), 1);
        // Writing into the fresh file leaves the moved copy untouched.
        QCOMPARE(bytes(s[0]), ante);
    }

    void aReadOnlyFolderKeepsTheAttemptsInMemory()
    {
        const QString locus = dir.filePath(QStringLiteral("scandor"));
        adiumenta::Tmpfs tmpfs(locus, QStringLiteral("4m"));
        // Root ignores folder permissions, so for root read-only must come from remounting the
        // tmpfs; other users take write permission off the folder.
        const bool radix = geteuid() == 0;
        // Only root needs the tmpfs; other users use permissions and never skip.
        if (radix && !tmpfs.causa().isEmpty())
            QSKIP(qPrintable(QStringLiteral("root writes anywhere, and a read-only tmpfs is not to be had: ") + tmpfs.causa()));
        const auto legere = [&](bool tantum) {
            if (radix)
                QVERIFY(tmpfs.legere(tantum));
            else
                QVERIFY(QFile::setPermissions(locus, tantum ? QFile::ReadOwner | QFile::ExeOwner
                                                           : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        };

        // an empty folder that may not be written: no file at all
        legere(true);
        {
            historia::Historia h(via());
            QVERIFY(!h.aperta());
            QVERIFY2(h.causa().contains(QStringLiteral("scribere non licet")), qPrintable(h.causa()));
            QVERIFY(!h.inscribe(adiumenta::conatus(QStringLiteral("arma"))));
            // The pending attempt is returned by lege along with whatever the file holds.
            QCOMPARE(h.lege().size(), 1); // kept in memory, and read with the rest
            // A folder that cannot be written gets no file at all.
            QVERIFY(!QFile::exists(via()));
        }
        legere(false);

        // a history with one attempt whose folder becomes read-only, then writable again
        {
            historia::Historia h(via());
            QVERIFY(h.inscribe(adiumenta::conatus(QStringLiteral("prima"))));
        }
        const QByteArray ante = bytes(via());
        legere(true);
        historia::Historia h(via());
        QVERIFY(!h.inscribe(adiumenta::conatus(QStringLiteral("secunda"))));
        QVERIFY2(h.causa().contains(QStringLiteral("scribere non licet")), qPrintable(h.causa()));
        // The failed attempt waits in memory.
        QCOMPARE(h.pendentes(), 1);
        // Nothing reached the file.
        QCOMPARE(bytes(via()), ante);
        legere(false);
        // Once the folder can be written again, one write stores both the waiting attempt and the
        // new one.
        QVERIFY(h.inscribe(adiumenta::conatus(QStringLiteral("tertia"))));
        QCOMPARE(h.pendentes(), 0);
        QStringList versus;
        for (const auto& c : h.lege())
            versus << c.versus;
        // The waiting attempt goes in before the later one, so the order is kept.
        QCOMPARE(versus, (QStringList{QStringLiteral("prima"), QStringLiteral("secunda"), QStringLiteral("tertia")}));
    }

    // Another program holds the write lock (the sqlite3 shell inside BEGIN
    // EXCLUSIVE): the attempt waits, the exercise is kept waiting a tenth of
    // a second, not the five seconds Qt would give by itself.
    void aFileHeldByAnotherProgram()
    {
        {
            // The shell must open an existing history for its tables to be there.
            historia::Historia h(via());
            QVERIFY(h.inscribe(adiumenta::conatus(QStringLiteral("prima"))));
        }
        QProcess testa;
        testa.start(QStringLiteral("sqlite3"), {via()});
        QVERIFY(testa.waitForStarted());
        // A write inside BEGIN EXCLUSIVE holds the lock. The SELECT answers only after both have
        // run, so reading "clausa" means the lock is held.
        testa.write("BEGIN EXCLUSIVE;\nINSERT INTO versio VALUES (99);\nSELECT 'clausa';\n");
        QVERIFY(testa.waitForReadyRead(10000));
        QCOMPARE(testa.readAllStandardOutput().trimmed(), QByteArray("clausa"));

        historia::Historia h(via());
        QElapsedTimer t;
        t.start();
        QVERIFY(!h.inscribe(adiumenta::conatus(QStringLiteral("secunda"))));
        // 2500 ms leaves room for a slow machine while still ruling out a five-second wait.
        QVERIFY2(t.elapsed() < 2500, qPrintable(QString::number(t.elapsed())));
        QVERIFY2(h.causa().contains(QStringLiteral("ab alio programmate tenetur")), qPrintable(h.causa()));
        QCOMPARE(h.pendentes(), 1);

        // The rollback drops the shell's row and frees the lock; closing the channel lets sqlite3
        // end.
        testa.write("ROLLBACK;\n.quit\n");
        testa.closeWriteChannel();
        QVERIFY(testa.waitForFinished(10000));
        QVERIFY(h.inscribe(adiumenta::conatus(QStringLiteral("tertia"))));
        // Three rows: prima, the waiting secunda, and tertia.
        QCOMPARE(ordines(via(), QStringLiteral("SELECT versus FROM conatus")).size(), 3);
        QVERIFY(h.seposita().isEmpty());
    }

    // Every reader fails the same way when the open file cannot be read (here
    // another program has renamed its tables under the trainer): nothing from
    // the file, the reason said, the file closed; with the tables back, the
    // same reader reads it all again.
    void everyReaderSaysSoWhenTheFileCannotBeRead_data()
    {
        // One data row per reading method.
        QTest::addColumn<QString>("lector");
        for (const char* l : {"lege", "puncta", "frequentiaerratorum", "dies", "numerus"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }

    void everyReaderSaysSoWhenTheFileCannotBeRead()
    {
        QFETCH(QString, lector);
        historia::Historia h(via());
        historia::Conatus c = adiumenta::conatus(QStringLiteral("prima"));
        c.errata.append({QStringLiteral("quantitas"), QStringLiteral("positio")});
        QVERIFY(h.inscribe(c));
        // Returns what the chosen reader yields; numerus is the fallback.
        const auto lege = [&]() -> qint64 {
            if (lector == QLatin1String("lege"))
                return h.lege().size();
            if (lector == QLatin1String("puncta"))
                return h.puncta().size();
            if (lector == QLatin1String("frequentiaerratorum"))
                return h.frequentiaerratorum().size();
            if (lector == QLatin1String("dies"))
                return h.dies().size();
            return h.numerus();
        };
        // One attempt with one code on one day, so every reader yields 1.
        QCOMPARE(lege(), 1);
        QVERIFY(h.aperta());

        const auto testa = [&](const char* sql) {
            QCOMPARE(adiumenta::exsequere(QStringLiteral("sqlite3"), {via(), QString::fromLatin1(sql)}), 0);
        };
        // Both tables are renamed, so every reader's query fails, whichever tables it touches.
        testa("ALTER TABLE conatus RENAME TO alia; ALTER TABLE errata RENAME TO aliae;");
        QCOMPARE(lege(), 0);
        QVERIFY2(h.causa().contains(QStringLiteral("SQLite errorem")), qPrintable(h.causa()));
        // After the failure the history counts as closed.
        QVERIFY(!h.aperta());

        testa("ALTER TABLE alia RENAME TO conatus; ALTER TABLE aliae RENAME TO errata;");
        // The same object reopens the file on its next read.
        QCOMPARE(lege(), 1);
        QVERIFY2(h.causa().isEmpty(), qPrintable(h.causa()));
        QVERIFY(h.aperta());
    }

    // A real full disk: a tmpfs of half a megabyte, filled to the last byte.
    void aFullDisk()
    {
        const QString locus = dir.filePath(QStringLiteral("scandor"));
        adiumenta::Tmpfs tmpfs(locus, QStringLiteral("512k"));
        // Without a mountable tmpfs this test is skipped; the page-limit test covers the same
        // path.
        if (!tmpfs.causa().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no tmpfs to fill (") + tmpfs.causa() + QStringLiteral("); aFullDiskByPageLimit simulates it")));
        historia::Historia h(via());
        QVERIFY(h.inscribe(adiumenta::conatus(QStringLiteral("prima"))));
        {
            QFile plenum(dir.filePath(QStringLiteral("scandor/plenum")));
            // Unbuffered, so the first short write shows the disk is full; the loop ends there.
            QVERIFY(plenum.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray mille(4096, 'x');
            while (plenum.write(mille) == mille.size()) {
            }
        }
        // A 20000-letter verse needs pages the full disk cannot give.
        QVERIFY(!h.inscribe(adiumenta::conatus(QString(20000, QLatin1Char('a')))));
        QVERIFY2(h.causa().contains(QStringLiteral("discus plenus est")), qPrintable(h.causa()));
        QCOMPARE(h.pendentes(), 1);
        // what was kept stays readable
        const auto r = ordines(via(), QStringLiteral("SELECT versus FROM conatus"));
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0][QStringLiteral("versus")].toString(), QStringLiteral("prima"));
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("scandor/plenum"))));
        QVERIFY(h.inscribe(adiumenta::conatus(QStringLiteral("tertia"))));
        // Three: prima, the waiting attempt, and tertia, stored together once space returns.
        QCOMPARE(h.numerus(), 3);
        QCOMPARE(h.pendentes(), 0);
    }

    // The same without mounting anything: SQLite's max_page_count on the
    // history's own connection makes the file "full" at its present size.
    void aFullDiskByPageLimit()
    {
        historia::Historia h(via());
        QVERIFY(h.inscribe(adiumenta::conatus(QStringLiteral("prima"))));
        {
            // The history's own connection, looked up by its name.
            QSqlQuery q(QSqlDatabase::database(h.conexio()));
            QVERIFY(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
            const int paginae = q.value(0).toInt();
            // Capping the page count at the present size makes any growth fail as if the disk were
            // full.
            QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(paginae)));
        }
        QVERIFY(!h.inscribe(adiumenta::conatus(QString(20000, QLatin1Char('a')))));
        QVERIFY2(h.causa().contains(QStringLiteral("discus plenus est")), qPrintable(h.causa()));
        QCOMPARE(h.pendentes(), 1);
        // the limit went with the connection that failed: the next attempt takes both
        QVERIFY(h.inscribe(adiumenta::conatus(QStringLiteral("tertia"))));
        // The next write succeeds, so the cap no longer holds, and both waiting and new attempts
        // are stored.
        QCOMPARE(h.numerus(), 3);
    }

    void deletingLeavesNoVerseInTheFiles()
    {
        historia::Historia h(via());
        for (int k = 0; k < 50; ++k) {
            historia::Conatus c = adiumenta::conatus(QStringLiteral("arma virumque cano troiae qui primus ab oris"));
            c.errata = {{QStringLiteral("prosodia"), QStringLiteral("positio")}};
            QVERIFY(h.inscribe(c));
        }
        // A file named like a moved-aside history; dele must remove it as well.
        QFile seposita(via() + QStringLiteral(".corrupta-2026-01-01T00-00-00"));
        QVERIFY(seposita.open(QIODevice::WriteOnly));
        seposita.write("virumque");
        seposita.close();
        // Before deleting, the verse text is present in the main file or in its WAL, so the checks
        // after dele have meaning.
        QVERIFY(bytes(via()).contains("virumque") || bytes(via() + QStringLiteral("-wal")).contains("virumque"));

        QVERIFY2(h.dele(), qPrintable(h.causa()));
        QCOMPARE(h.numerus(), 0);
        QVERIFY(h.frequentiaerratorum().isEmpty());
        QVERIFY(!QFile::exists(seposita.fileName()));
        // Neither the main file nor the WAL may still hold the old text.
        QVERIFY(!bytes(via()).contains("virumque"));
        QVERIFY(!bytes(via() + QStringLiteral("-wal")).contains("virumque"));
        // and the history goes on
        QVERIFY(h.inscribe(adiumenta::conatus(QStringLiteral("troius aeneas"))));
        QCOMPARE(h.numerus(), 1);
    }

    void readingByDays()
    {
        historia::Historia h(via());
        // One hour for every attempt, so only the date differs.
        const QTime hora(21, 30);
        for (const auto& [dies, versus] : {std::pair{QDate(2026, 12, 14), "prima"}, {QDate(2026, 12, 15), "secunda"},
                 {QDate(2026, 12, 15), "tertia"}, {QDate(2026, 12, 16), "quarta"}})
            QVERIFY(h.inscribe(adiumenta::conatus(QString::fromLatin1(versus), QDateTime(dies, hora))));
        QCOMPARE(h.dies(), (QList<QDate>{QDate(2026, 12, 14), QDate(2026, 12, 15), QDate(2026, 12, 16)}));
        QStringList versus;
        // Both ends of the range are included: the 15th and the 16th.
        for (const auto& c : h.lege(QDate(2026, 12, 15), QDate(2026, 12, 16)))
            versus << c.versus;
        QCOMPARE(versus, (QStringList{QStringLiteral("secunda"), QStringLiteral("tertia"), QStringLiteral("quarta")}));
        QCOMPARE(h.lege().size(), 4);
        QCOMPARE(h.puncta().size(), 4);
        // puncta come in time order, so the second point is on the 15th.
        QCOMPARE(h.puncta()[1].dies, QDate(2026, 12, 15));
    }

    void theRulesMissedAreCountedMostFrequentFirst()
    {
        historia::Historia h(via());
        const auto cum = [](std::initializer_list<const char*> codices) {
            historia::Conatus c = adiumenta::conatus(QStringLiteral("arma"));
            for (const char* k : codices)
                c.errata.append({QStringLiteral("prosodia"), QString::fromLatin1(k)});
            return c;
        };
        QVERIFY(h.inscribe(cum({"positio", "elisio"})));
        // A code repeated within one attempt counts each time: positio makes 1 + 2 = 3, elisio 1 +
        // 1 = 2.
        QVERIFY(h.inscribe(cum({"positio", "ante-vocalem", "elisio", "positio"})));
        // An attempt with no reasons adds nothing to the counts.
        QVERIFY(h.inscribe(cum({})));
        using P = std::pair<QString, int>;
        // Counts come out in falling order.
        QCOMPARE(h.frequentiaerratorum(), (QList<P>{{QStringLiteral("positio"), 3}, {QStringLiteral("elisio"), 2},
                                              {QStringLiteral("ante-vocalem"), 1}}));
    }
};

// Runs under QCoreApplication, since no widget is used.
QTEST_GUILESS_MAIN(HistoriaTest)
#include "historia_test.moc"
