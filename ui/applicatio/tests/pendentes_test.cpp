// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The exit with judged attempts the history could not take: a file held by
// another connection's write lock, a real full disk. The window asks before
// it closes, by every way out; it writes them when asked to try again, saves
// them as a table, or gives them up only after a second question; with
// nothing waiting it closes as ever.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "adiumenta.h"
#include "cancelli/cancelli.h"
#include "fenestra/Metrum1.h"
#include "memoria/memoria.h"
#include "notae.h"
#include "tabula.h"

using adiumenta::ordines;

namespace {

const QString iterum = QStringLiteral("Iterum conari");
const QString servare = QStringLiteral("Servare ut CSV ...");
const QString relinquere = QStringLiteral("Exire tamen ...");
const QString cancello = QStringLiteral("Cancello");

// Another connection inside BEGIN EXCLUSIVE: the history's file is held as
// another trainer or the sqlite3 shell would hold it, until solve().
class Sera {
public:
    explicit Sera(const QString& via)
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomen);
        d.setDatabaseName(via);
        tenet_ = d.open() && QSqlQuery(d).exec(QStringLiteral("BEGIN EXCLUSIVE"));
        if (!tenet_)
            qWarning() << "sera:" << d.lastError().text();
    }
    ~Sera() { solve(); }
    bool tenet() const { return tenet_; }
    void solve()
    {
        if (!QSqlDatabase::contains(nomen))
            return;
        {
            QSqlDatabase d = QSqlDatabase::database(nomen, false);
            QSqlQuery(d).exec(QStringLiteral("ROLLBACK"));
            d.close();
        }
        QSqlDatabase::removeDatabase(nomen);
        tenet_ = false;
    }

private:
    static inline const QString nomen = QStringLiteral("sera");
    bool tenet_ = false;
};

void preme(Cancelli* c, int p)
{
    const int w = c->latitudocolumnae();
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint((p - 1) * w + w / 2, 10));
}

// Verses `ab` .. `ab + n - 1` of the book, each marked (a long first vowel) and judged by
// "Laboravi", then "Vt pergas".
void iudica(TScandor& w, int ab, int n)
{
    for (int k = ab; k < ab + n; ++k) {
        QVERIFY(w.status().elige(scansio::corpus::versus(k - 1)));
        w.status().numerusversus = k - 1;
        w.incipeexercitium();
        preme(w.partes().scansiodiscipuli, exercitatio::primavocalis(w.status()));
        w.partes().Laboravi->click();
        QVERIFY(w.partes().Pergisne->isVisible());
        w.partes().Pergisne->click();
    }
}

// The question at the exit, while it stands.
QMessageBox* quaestio(QLatin1String titulus = QLatin1String("Exitus"))
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible() && m->windowTitle() == titulus)
            return m;
    return nullptr;
}

QStringList responsa(QMessageBox* m)
{
    QStringList r;
    for (QAbstractButton* b : m->buttons())
        r << b->text();
    r.sort();
    return r;
}

void responde(QMessageBox* m, const QString& responsum)
{
    for (QAbstractButton* b : m->buttons())
        if (b->text() == responsum) {
            b->click();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no button ") + responsum));
}

// The rows of a saved table, without the header; each row its fields.
QList<QStringList> lineae(const QString& via)
{
    QList<QStringList> r;
    QFile f(via);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    QList<QByteArray> l = f.readAll().split('\n');
    if (l.isEmpty() || l.constFirst() + '\n' != QByteArray::fromStdString(exercitatio::tabula::caput()))
        return r;
    for (qsizetype k = 1; k < l.size(); ++k)
        if (!l[k].isEmpty())
            r << QString::fromUtf8(l[k].chopped(1)).split(QLatin1Char(','));
    return r;
}

} // namespace

class PendentesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString historia() const { return dir.filePath(QStringLiteral("data/scandor/historia.sqlite")); }
    QString praeferentiae() const { return dir.filePath(QStringLiteral("config/scandor/scandor.conf")); }

    void aperi(TScandor& w, const QString& via)
    {
        w.aperimemoriam(via, praeferentiae());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }

    static qsizetype pendentes(TScandor& w) { return w.memoria().historia()->pendentes(); }

private slots:
    // the boxes go with their window, each test's own
    void cleanup()
    {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    // Every way out asks when attempts wait, and none asks when nothing does.
    void everyWayOutAsks_data()
    {
        QTest::addColumn<QString>("via");
        QTest::addColumn<bool>("tenetur");
        for (const char* via : {"Exire", "Exire1", "close control", "quit"})
            for (const bool tenetur : {false, true})
                QTest::addRow("%s, %s", via, tenetur ? "history held" : "nothing waiting") << QString::fromLatin1(via) << tenetur;
    }

    void everyWayOutAsks()
    {
        QFETCH(QString, via);
        QFETCH(bool, tenetur);
        TScandor w;
        aperi(w, historia());
        Sera sera(historia());
        QVERIFY(sera.tenet());
        if (!tenetur)
            sera.solve();
        iudica(w, 1, 2);
        QCOMPARE(pendentes(w), tenetur ? 2 : 0);

        if (via == QLatin1String("Exire"))
            w.partes().Exire->click();
        else if (via == QLatin1String("Exire1"))
            w.partes().Exire1->trigger();
        else if (via == QLatin1String("close control"))
            w.close(); // what the close control and the window manager's keys ask
        else {
            // the program told to quit, inside its event loop
            QTimer finis;
            finis.setSingleShot(true);
            connect(&finis, &QTimer::timeout, [] { QCoreApplication::exit(0); });
            finis.start(1000);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QApplication::exec();
        }
        if (!tenetur) {
            QVERIFY(!w.isVisible());
            QTest::qWait(50);
            QVERIFY(!quaestio());
            QCOMPARE(ordines(historia(), QStringLiteral("SELECT id FROM conatus")).size(), 2);
            return;
        }
        QTRY_VERIFY(quaestio());
        QMessageBox* m = quaestio();
        QVERIFY(w.isVisible());
        QVERIFY2(m->text().startsWith(QStringLiteral("Conatus (II) in memoria tenentur")), qPrintable(m->text()));
        QVERIFY2(m->text().contains(QStringLiteral("ab alio programmate tenetur")), qPrintable(m->text()));
        QCOMPARE(responsa(m), (QStringList{cancello, relinquere, iterum, servare}));
        QCOMPARE(m->defaultButton()->text(), iterum);
        QCOMPARE(pendentes(w), 2);
        QVERIFY(ordines(historia(), QStringLiteral("SELECT id FROM conatus")).isEmpty());
        responde(m, cancello);
    }

    // Trying again while the file is still held asks again (Enter does just
    // that); once it is free, every attempt goes in, those written before
    // stay, and the window closes.
    void tryingAgainWritesThemAll()
    {
        TScandor w;
        aperi(w, historia());
        iudica(w, 1, 1);
        Sera sera(historia());
        QVERIFY(sera.tenet());
        iudica(w, 2, 3);
        w.partes().Exire->click();
        QTRY_VERIFY(quaestio());
        QVERIFY(quaestio()->text().contains(QStringLiteral("(III)")));

        QTest::keyClick(quaestio(), Qt::Key_Return);
        QTRY_VERIFY(quaestio());
        QVERIFY(quaestio()->text().contains(QStringLiteral("(III)")));
        QVERIFY(w.isVisible());
        QCOMPARE(pendentes(w), 3);

        sera.solve();
        responde(quaestio(), iterum);
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(!quaestio());
        QCOMPARE(pendentes(w), 0);
        const auto r = ordines(historia(), QStringLiteral("SELECT numerus FROM conatus ORDER BY id"));
        QStringList numeri;
        for (const auto& x : r)
            numeri << x[QStringLiteral("numerus")].toString();
        QCOMPARE(numeri, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    }

    // Going back keeps the window, the log and the attempts; the exercise
    // goes on, and the next exit counts the new attempt too.
    void goingBackKeepsEverything_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::newRow("Cancello") << QStringLiteral("Cancello");
        QTest::newRow("Escape") << QStringLiteral("Escape");
        QTest::newRow("the box's close control") << QStringLiteral("close");
    }

    void goingBackKeepsEverything()
    {
        QFETCH(QString, modus);
        TScandor w;
        aperi(w, historia());
        Sera sera(historia());
        QVERIFY(sera.tenet());
        iudica(w, 1, 2);
        w.partes().Exire1->trigger();
        QTRY_VERIFY(quaestio());
        if (modus == QLatin1String("Escape"))
            QTest::keyClick(quaestio(), Qt::Key_Escape);
        else if (modus == QLatin1String("close"))
            quaestio()->close();
        else
            responde(quaestio(), cancello);
        QTest::qWait(50);
        QVERIFY(!quaestio());
        QVERIFY(w.isVisible());
        QCOMPARE(pendentes(w), 2);
        QCOMPARE(w.acta().versusscansi().size(), 8);

        iudica(w, 3, 1);
        QCOMPARE(pendentes(w), 3);
        w.close();
        QTRY_VERIFY(quaestio());
        QVERIFY(quaestio()->text().contains(QStringLiteral("(III)")));
        QVERIFY(w.isVisible());
        responde(quaestio(), cancello);
    }

    // Saved as a table where the student chooses: the export's table, one row
    // per attempt waiting; a file dialog left without a name asks again.
    void savedAsATable()
    {
        TScandor w;
        aperi(w, historia());
        Sera sera(historia());
        QVERIFY(sera.tenet());
        iudica(w, 1, 2);
        QString electa;
        QWidget* super = nullptr;
        w.memoria().quaerefile = [&](QWidget* parent) {
            super = parent;
            return electa;
        };
        w.close();
        QTRY_VERIFY(quaestio());
        responde(quaestio(), servare); // the dialog cancelled
        QTRY_VERIFY(quaestio());
        QVERIFY(w.isVisible());
        QCOMPARE(super, static_cast<QWidget*>(&w));

        electa = dir.filePath(QStringLiteral("conatus.csv"));
        responde(quaestio(), servare);
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(!quaestio());
        const QList<QStringList> r = lineae(electa);
        QCOMPARE(r.size(), 2);
        const QStringList caput = QString::fromStdString(exercitatio::tabula::caput()).trimmed().split(QLatin1Char(','));
        const qsizetype versus = caput.indexOf(QStringLiteral("versus")), numerus = caput.indexOf(QStringLiteral("numerus"));
        QVERIFY(versus >= 0 && numerus >= 0);
        QCOMPARE(r[0].size(), caput.size());
        QCOMPARE(r[0][versus], QStringLiteral("sic fatur lacrimans classique immitit habenas"));
        QCOMPARE(r[0][numerus], QStringLiteral("1"));
        QCOMPARE(r[1][numerus], QStringLiteral("2"));
        QVERIFY(ordines(historia(), QStringLiteral("SELECT id FROM conatus")).isEmpty());
    }

    // Leaving without them takes a second question, which Enter and Escape
    // answer "no": back to the first.
    void givenUpOnlyAfterASecondQuestion()
    {
        TScandor w;
        aperi(w, historia());
        Sera sera(historia());
        QVERIFY(sera.tenet());
        iudica(w, 1, 1);
        w.partes().Exire->click();
        QTRY_VERIFY(quaestio());
        QVERIFY2(quaestio()->text().startsWith(QStringLiteral("Conatus (I) in memoria tenetur")), qPrintable(quaestio()->text()));
        for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Escape}) {
            responde(quaestio(), relinquere);
            QTRY_VERIFY(quaestio() && quaestio()->buttons().size() == 2);
            QMessageBox* secunda = quaestio();
            QVERIFY2(secunda->text().contains(QStringLiteral("peribit")), qPrintable(secunda->text()));
            QCOMPARE(responsa(secunda), (QStringList{cancello, QStringLiteral("Exire")}));
            QTest::keyClick(secunda, k);
            QTRY_VERIFY(quaestio() && quaestio() != secunda);
            QCOMPARE(quaestio()->buttons().size(), 4);
            QVERIFY(w.isVisible());
            QCOMPARE(pendentes(w), 1);
        }
        responde(quaestio(), relinquere);
        QTRY_VERIFY(quaestio() && quaestio()->buttons().size() == 2);
        responde(quaestio(), QStringLiteral("Exire"));
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(!quaestio());
    }

    // A real full disk, a small tmpfs filled to the last byte: the cause is
    // told; a table saved on the same full disk fails, says so and asks
    // again; saved elsewhere, it holds both attempts.
    void aFullDisk()
    {
        const QString locus = dir.filePath(QStringLiteral("plenus"));
        adiumenta::Tmpfs tmpfs(locus, QStringLiteral("512k"));
        if (!tmpfs.causa().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no tmpfs to fill here (") + tmpfs.causa()
                + QStringLiteral("); the held lock shows the same exit")));
        TScandor w;
        aperi(w, locus + QStringLiteral("/historia.sqlite"));
        {
            QFile plenum(locus + QStringLiteral("/plenum"));
            QVERIFY(plenum.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray pagina(4096, 'x');
            while (plenum.write(pagina) == pagina.size()) {
            }
        }
        iudica(w, 1, 2);
        QCOMPARE(pendentes(w), 2);

        // the export, written whole or not at all, fails there and says why
        // (a buffered save file put an empty file in place and called it saved)
        const QString tota = locus + QStringLiteral("/tota.csv");
        QVERIFY(!w.memoria().exporta(tota, {}, {}));
        QVERIFY(!QFile::exists(tota));
        QMessageBox* nuntius = nullptr;
        QTRY_VERIFY((nuntius = quaestio(QLatin1String("Exportatio"))));
        QCOMPARE(nuntius->text(), QStringLiteral("Tabulam %1 scribere non possum : discus plenus est.").arg(tota));
        nuntius->close();

        QString electa = locus + QStringLiteral("/conatus.csv");
        w.memoria().quaerefile = [&](QWidget*) { return electa; };
        w.close();
        QTRY_VERIFY(quaestio());
        QVERIFY2(quaestio()->text().contains(QStringLiteral("(II)")), qPrintable(quaestio()->text()));
        QVERIFY2(quaestio()->text().contains(QStringLiteral("discus plenus est")), qPrintable(quaestio()->text()));

        responde(quaestio(), servare);
        QTRY_VERIFY(quaestio());
        QVERIFY(w.isVisible());
        QVERIFY2(quaestio()->text().startsWith(QStringLiteral("Tabulam ") + electa + QStringLiteral(" scribere non possum : ")),
            qPrintable(quaestio()->text()));
        QVERIFY2(quaestio()->text().contains(electa + QStringLiteral(" scribere non possum : discus plenus est.")),
            qPrintable(quaestio()->text()));
        QVERIFY(quaestio()->text().contains(QStringLiteral("Conatus (II)")));
        QVERIFY(!QFile::exists(electa));

        electa = dir.filePath(QStringLiteral("conatus.csv"));
        responde(quaestio(), servare);
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(lineae(electa).size(), 2);
    }
};

QTEST_MAIN(PendentesTest)
#include "pendentes_test.moc"
