// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's windows with a memory: settings that come back at the next
// start, every attempt the log takes on disk at the moment of judging, the
// menu "Historia", a fault told once while the exercise goes on, deletion
// after a question, the teacher's export of chosen days.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "memoria/Exportatio.h"
#include "memoria/Progressus.h"
#include "historia/praeferentiae.h"
#include "memoria/memoria.h"
#include "adiumenta.h"
#include "applicatio/applicatio.h"
#include "cancelli/cancelli.h"
#include "notae.h"

using adiumenta::ordines;

namespace {

void preme(Cancelli* c, int p, Qt::MouseButton b = Qt::LeftButton)
{
    const int w = c->latitudocolumnae();
    QTest::mouseClick(c, b, {}, QPoint((p - 1) * w + w / 2, 10));
}

// Runs `opus` on the modal window that the next command opens.
void inmodali(const std::function<void(QWidget*)>& opus)
{
    QTimer::singleShot(0, [opus] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w);
        opus(w);
        if (w->isVisible())
            w->close();
    });
}

QList<QMessageBox*> nuntii()
{
    QList<QMessageBox*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible())
            r << m;
    return r;
}

} // namespace

class MemoriaTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString historia() const { return dir.filePath(QStringLiteral("data/scandor/historia.sqlite")); }
    QString praeferentiae() const { return dir.filePath(QStringLiteral("config/scandor/scandor.conf")); }

    // A start of the program: the windows, then the memory at the standard
    // places, which the environment moves into this test's folder.
    static void incipe(Applicatio& a)
    {
        a.aperimemoriam();
        a.scandor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.scandor));
    }

    // Opens the menu "Historia" and closes it again: its items are enabled as it opens.
    static void recense(TScandor& w)
    {
        w.memoria().partes().Historia1->popup(QPoint(0, 0));
        w.memoria().partes().Historia1->hide();
    }

    static void elige(TScandor& w, int n)
    {
        QVERIFY(w.status().elige(scansio::corpus::versus(n - 1)));
        w.status().numerusversus = n - 1;
        w.incipeexercitium();
    }

    // Opens the clock dialog from its menu item, as the student does, and
    // works it inside its own loop.
    static void horologium(Applicatio& a, const std::function<void()>& opus)
    {
        QTimer::singleShot(0, &a.horologium(), [&] {
            opus();
            a.horologium().Consentio->click();
        });
        a.scandor.partes().Tempus1->trigger();
        QVERIFY(a.horologium().isHidden());
    }

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    }
    void cleanup()
    {
        for (QMessageBox* m : nuntii())
            m->close();
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    // The settings' folder cannot be made (a file stands where it should
    // be; no permission bit, so that it holds for root too): the first change
    // of a setting says so in Latin, and no later change says it again.
    void settingsThatCannotBeWrittenAreToldOnce()
    {
        QFile obex(dir.filePath(QStringLiteral("obex")));
        QVERIFY(obex.open(QIODevice::WriteOnly));
        obex.close();
        const QString via = dir.filePath(QStringLiteral("obex/scandor/scandor.conf"));
        TScandor w;
        w.aperimemoriam(historia(), via);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(nuntii().isEmpty());
        w.sonusClick();
        QTRY_COMPARE(nuntii().size(), 1);
        const QString textus = nuntii().constFirst()->text();
        QVERIFY2(textus.startsWith(QStringLiteral("Optiones servare non possum")) && textus.contains(via),
            qPrintable(textus));
        w.sonusClick();
        w.eligelibrum(3);
        w.partes().Doctior1->trigger();
        QTest::qWait(100);
        QCOMPARE(nuntii().size(), 1);
        QVERIFY(!QFile::exists(via));
        QVERIFY(w.status().sonusvolo == false && w.status().doctior); // the run keeps them
    }

    void aFirstStartIsTodaysStart()
    {
        Applicatio a;
        incipe(a);
        const auto& p = a.scandor.partes();
        QVERIFY(a.scandor.status().horologiumvolo && !a.scandor.status().sonusvolo);
        QCOMPARE(a.scandor.status().spatiumtemporis, 90);
        QVERIFY(p.Tempus1->isChecked() && p.Tempus->isEnabled());
        QVERIFY(!p.Sonus1->isChecked() && !p.sonus->isEnabled());
        QVERIFY(a.horologium().volo->isChecked());
        QCOMPARE(a.horologium().UpDown1->value() + a.horologium().UpDown2->value(), 90);
        QCOMPARE(a.horologium().decem->text(), QStringLiteral("XC"));
        QVERIFY(QFile::exists(historia()));
        QVERIFY(!QFile::exists(praeferentiae()));
        QVERIFY(nuntii().isEmpty());
    }

    void theSettingsComeBackAtTheNextStart()
    {
        {
            Applicatio a;
            incipe(a);
            QCOMPARE(a.scandor.windowTitle(), QStringLiteral("P. Vergili Maronis Aeneidos Liber Sextus"));
            a.scandor.partes().Libri[3]->trigger(); // book IV
            QVERIFY(!a.scandor.partes().Doctior1->isChecked());
            a.scandor.partes().Doctior1->trigger();
            a.scandor.partes().Sonus1->trigger();
            horologium(a, [&] {
                a.horologium().UpDown2->setValue(100);
                a.horologium().UpDown1->setValue(20);
            });
            QCOMPARE(a.scandor.status().spatiumtemporis, 120);
        }
        QVERIFY(QFile::exists(praeferentiae()));
        {
            Applicatio a;
            incipe(a);
            const auto& p = a.scandor.partes();
            QCOMPARE(a.scandor.status().spatiumtemporis, 120);
            QVERIFY(a.scandor.status().sonusvolo && p.Sonus1->isChecked() && p.sonus->isEnabled());
            // the book chosen last, and the lexicon
            QVERIFY(p.Libri[3]->isChecked());
            QVERIFY(p.Doctior1->isChecked() && a.scandor.status().doctior);
            QCOMPARE(a.scandor.windowTitle(), QStringLiteral("P. Vergili Maronis Aeneidos Liber Quartus"));
            QVERIFY(a.scandor.status().horologiumvolo && p.Tempus1->isChecked() && p.Tempus->isEnabled());
            // the dialog shows the limit it would have left
            QVERIFY(a.horologium().volo->isChecked());
            QCOMPARE(a.horologium().centum->text(), QStringLiteral("C"));
            QCOMPARE(a.horologium().decem->text(), QStringLiteral("XX"));
            // the next exercise counts down from it
            elige(a.scandor, 1);
            a.scandor.ClepsydraTimer();
            QCOMPARE(p.Chrono->text(), QStringLiteral("CXIX"));
        }
        {
            Applicatio a;
            incipe(a);
            horologium(a, [&] { a.horologium().nolo->setChecked(true); });
            QVERIFY(!a.scandor.status().horologiumvolo);
        }
        {
            Applicatio a;
            incipe(a);
            const auto& p = a.scandor.partes();
            QVERIFY(!a.scandor.status().horologiumvolo);
            QVERIFY(!p.Tempus1->isChecked() && !p.Tempus->isEnabled());
            QVERIFY(a.horologium().nolo->isChecked() && a.horologium().Quamdiu->isHidden());
            QVERIFY(a.scandor.status().sonusvolo);
            // the sound button switches it off, and that is remembered too
            p.sonus->click();
            QVERIFY(!a.scandor.status().sonusvolo);
        }
        Applicatio a;
        incipe(a);
        QVERIFY(!a.scandor.status().sonusvolo && !a.scandor.partes().sonus->isEnabled());
        elige(a.scandor, 1);
        QVERIFY(!a.scandor.partes().Clepsydra->isActive());
    }

    // A book of another work chosen from the menu comes back at the next
    // start with its work; the history names the book of each attempt as a
    // citation, the number of the verse inside it.
    void theWorkComesBackAndTheHistoryNamesIt()
    {
        constexpr auto met = static_cast<std::size_t>(scansio::Opus::metamorphoses);
        constexpr auto am = static_cast<std::size_t>(scansio::Opus::amores);
        QList<int> numeri;
        {
            Applicatio a;
            incipe(a);
            const auto& p = a.scandor.partes();
            p.Opera[met][2]->trigger();
            for (std::uint64_t semen : {5, 6}) {
                a.scandor.sortireversum(semen);
                numeri << a.scandor.status().numerusversus + 1;
                preme(p.scansiodiscipuli, exercitatio::primavocalis(a.scandor.status())); // the log takes it
                p.Laboravi->click();
                p.Pergisne->click();
            }
        }
        const auto r = ordines(historia(), QStringLiteral("SELECT liber, numerus FROM conatus ORDER BY id"));
        QCOMPARE(r.size(), 2);
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(r[k][QStringLiteral("liber")].toString(), QStringLiteral("Met. III"));
            QCOMPARE(r[k][QStringLiteral("numerus")].toInt(), numeri[k]);
        }
        {
            Applicatio a;
            incipe(a);
            const auto& p = a.scandor.partes();
            QVERIFY(p.Opera[met][2]->isChecked() && !p.Libri[5]->isChecked());
            QCOMPARE(a.scandor.windowTitle(), QStringLiteral("P. Ovidi Nasonis Metamorphoseon Liber Tertius"));
            QCOMPARE(&a.scandor.liber(), &scansio::liber(scansio::Opus::metamorphoses, 3));
            p.Opera[am][0]->trigger();
        }
        const optiones::Praeferentiae::Locus l = optiones::Praeferentiae(praeferentiae()).locus();
        QVERIFY(l.opus == scansio::Opus::amores && l.liber == 1);
        {
            Applicatio a;
            incipe(a);
            QVERIFY(a.scandor.partes().Opera[am][0]->isChecked());
            QCOMPARE(a.scandor.windowTitle(), QStringLiteral("P. Ovidi Nasonis Amorum Liber Primus"));
            // back to the Aeneid: its book alone, as a file of before held it
            a.scandor.partes().Libri[3]->trigger();
        }
        QCOMPARE(optiones::Praeferentiae(praeferentiae()).lege(QStringLiteral("opus")).toString(), QStringLiteral("aeneis"));
        Applicatio a;
        incipe(a);
        QVERIFY(a.scandor.partes().Libri[3]->isChecked());
    }

    // The remembered settings are the window's state however often they are
    // read (an option that toggled itself on each reading would be switched
    // off by the second, and saved so); reading them writes nothing.
    void theSettingsAreAppliedAsStateAndReadingThemWritesNothing()
    {
        QDir().mkpath(QFileInfo(praeferentiae()).path());
        QFile f(praeferentiae());
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray textus
            = "[optiones]\nhorologium=false\nspatium=150\nsonus=true\nliber=2\ndoctior=true\nbrevis=200\ntympanum=true\n";
        f.write(textus);
        f.close();
        Applicatio a;
        for (int k = 0; k < 2; ++k) {
            incipe(a);
            const auto& p = a.scandor.partes();
            const auto& s = a.scandor.status();
            QVERIFY(!s.horologiumvolo && !p.Tempus1->isChecked() && !p.Tempus->isEnabled());
            QCOMPARE(s.spatiumtemporis, 150);
            QVERIFY(s.sonusvolo && p.Sonus1->isChecked() && p.sonus->isEnabled());
            QVERIFY(s.doctior && p.Doctior1->isChecked());
            QVERIFY(p.Libri[1]->isChecked());
            // Recita's drum, and its tempo checked in its menu
            QVERIFY(a.scandor.tympanum() && p.Tympanum1->isChecked());
            QCOMPARE(a.scandor.brevis(), 200);
            QVERIFY(p.Celeritas->checkedAction() && p.Celeritas->checkedAction()->data().toInt() == 200);
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), textus);
        f.close();
        // one change writes that change, whichever control made it
        a.scandor.partes().Doctior1->trigger();
        QCOMPARE(optiones::Praeferentiae(praeferentiae()).doctior(), false);
        a.scandor.partes().sonus->click();
        QCOMPARE(optiones::Praeferentiae(praeferentiae()).sonus(), false);
        QCOMPARE(optiones::Praeferentiae(praeferentiae()).spatium(), 150);
        a.scandor.partes().Tympanum1->trigger();
        QCOMPARE(optiones::Praeferentiae(praeferentiae()).tympanum(), false);
        a.scandor.partes().Celeritas->actions().constFirst()->trigger(); // the slowest
        QCOMPARE(optiones::Praeferentiae(praeferentiae()).brevis(), 500);
        QCOMPARE(a.scandor.brevis(), 500);
    }

    // The row is in the file when the handler returns, before the window has
    // painted anything of the verdict; and only the attempts the log takes.
    void eachAttemptTheLogTakesIsOnDiskAtOnce_data()
    {
        QTest::addColumn<bool>("notat");
        QTest::addColumn<bool>("tempusexactum");
        QTest::addColumn<int>("ordines");
        QTest::newRow("Laboravi, something marked") << true << false << 1;
        QTest::newRow("Laboravi, nothing marked") << false << false << 0;
        QTest::newRow("time-out, nothing marked") << false << true << 1;
        QTest::newRow("time-out, something marked") << true << true << 1;
    }

    void eachAttemptTheLogTakesIsOnDiskAtOnce()
    {
        QFETCH(bool, notat);
        QFETCH(bool, tempusexactum);
        QFETCH(int, ordines);
        TScandor w;
        w.aperimemoriam(historia(), praeferentiae());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        elige(w, 1);
        const auto& p = w.partes();
        if (notat) {
            preme(p.scansiodiscipuli, 2);
            preme(p.scansiodiscipuli, 6, Qt::RightButton);
        }
        if (tempusexactum)
            for (int k = 0; k < w.status().spatiumtemporis + 2; ++k)
                w.ClepsydraTimer();
        else
            p.Laboravi->click();
        const auto r = ::ordines(historia(), QStringLiteral("SELECT * FROM conatus"));
        QCOMPARE(r.size(), ordines);
        QCOMPARE(w.acta().versusscansi().size(), 4 * ordines);
        if (ordines == 0)
            return;
        // the row holds what the log holds
        const auto& acta = w.acta().versusscansi();
        QCOMPARE(r[0][QStringLiteral("notaediscipuli")].toString(), QString::fromLatin1(acta[0]));
        QCOMPARE(QStringLiteral("*") + r[0][QStringLiteral("versusdiscipuli")].toString().toUpper(), QString::fromLatin1(acta[1]));
        QCOMPARE(QStringLiteral("#") + r[0][QStringLiteral("versusmagistri")].toString().toUpper(), QString::fromLatin1(acta[3]));
        QCOMPARE(r[0][QStringLiteral("modus")].toString(), tempusexactum ? QStringLiteral("tempus") : QStringLiteral("laboravi"));
        QCOMPARE(r[0][QStringLiteral("numerus")].toInt(), 1);
        QCOMPARE(r[0][QStringLiteral("liber")].toString(), QStringLiteral("VI"));
        QCOMPARE(r[0][QStringLiteral("versus")].toString(), QStringLiteral("sic fatur lacrimans classique immitit habenas"));
        QCOMPARE(r[0][QStringLiteral("nihilactum")].toInt(), notat ? 0 : 1);
        QCOMPARE(r[0][QStringLiteral("prosodiamala")].toInt(), w.status().prosodiamala ? 1 : 0);
        QCOMPARE(r[0][QStringLiteral("scansiomala")].toInt(), notat ? 1 : 0);
        QVERIFY(w.status().scansiomala == notat);
    }

    // As the program starts: the settings at once, the history once the window
    // has been painted (its driver is a good part of a start's work).
    void theHistoryOpensAfterTheFirstPainting()
    {
        Applicatio a;
        a.aperimemoriam(historia(), praeferentiae(), true);
        QVERIFY(!QFile::exists(historia()));
        a.scandor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.scandor));
        QTRY_VERIFY(QFile::exists(historia()));
        QVERIFY(a.scandor.memoria().historia() && a.scandor.memoria().historia()->aperta());
    }

    void aTypedVerseHasTheNumberNought()
    {
        TScandor w;
        w.aperimemoriam(historia(), praeferentiae());
        QVERIFY(w.status().elige("Arma virumque cano, Troiae qui primus ab oris"));
        w.status().numerusversus = -1; // the verse dialog with no number chosen
        w.incipeexercitium();
        preme(w.partes().scansiodiscipuli, 1);
        w.partes().Laboravi->click();
        const auto r = ordines(historia(), QStringLiteral("SELECT numerus, versus FROM conatus"));
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0][QStringLiteral("numerus")].toInt(), 0);
        QCOMPARE(r[0][QStringLiteral("versus")].toString(), QStringLiteral("arma virumque cano troiae qui primus ab oris"));
    }

    // A verse of another book: the book's numeral and the verse's own number;
    // and for each mistake its kind and the engine's rule, as Progressus
    // counts them.
    void theBookAndTheRulesMissed()
    {
        TScandor w;
        w.aperimemoriam(historia(), praeferentiae());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.partes().Libri[1]->trigger(); // book II
        w.sortireversum(3);
        QCOMPARE(w.status().liber, std::string("II"));
        const int numerus = w.status().numerusversus + 1;
        // one long mark on the first syllable, one short on the second, one bar after the first letter
        const int prima = exercitatio::primavocalis(w.status());
        preme(w.partes().scansiodiscipuli, prima);
        preme(w.partes().scansiodiscipuli, prima);
        preme(w.partes().scansiodiscipuli, 1, Qt::RightButton);
        w.partes().Laboravi->click();
        const auto r = ordines(historia(), QStringLiteral("SELECT id, liber, numerus FROM conatus"));
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0][QStringLiteral("liber")].toString(), QStringLiteral("II"));
        QCOMPARE(r[0][QStringLiteral("numerus")].toInt(), numerus);
        const auto e = ordines(historia(), QStringLiteral("SELECT genus, codex FROM errata"));
        QStringList errata;
        for (const auto& x : e)
            errata << x[QStringLiteral("genus")].toString() + QLatin1Char(' ') + x[QStringLiteral("codex")].toString();
        // the bar before the first letter is wrong; every syllable but the first is missing
        QVERIFY2(errata.contains(QStringLiteral("linea linea")), qPrintable(errata.join(QStringLiteral(", "))));
        QVERIFY2(std::any_of(errata.begin(), errata.end(),
                     [](const QString& s) { return s.startsWith(QStringLiteral("quantitas ")) && !s.endsWith(QLatin1Char(' ')); }),
            qPrintable(errata.join(QStringLiteral(", "))));
        QVERIFY(!errata.contains(QStringLiteral("caesura caesura"))); // no caesura marked: not counted
    }

    void theMenuHistoria()
    {
        Applicatio a;
        incipe(a);
        QMenuBar* mb = a.scandor.menuBar();
        QStringList menus;
        for (QAction* m : mb->actions())
            menus << m->text();
        QCOMPARE(menus, (QStringList{QStringLiteral("&Scansio"), QStringLiteral("&Liber"), QStringLiteral("&Optiones"),
                            QStringLiteral("&Historia"), QStringLiteral("&Auxilium")}));
        const auto& h = a.scandor.memoria().partes();
        QCOMPARE(h.Progressus1->text(), QStringLiteral("&Progressus"));
        QCOMPARE(h.Exportare1->text(), QStringLiteral("&Exportare ..."));
        QCOMPARE(h.Delere1->text(), QStringLiteral("&Delere ..."));
        // one mnemonic per menu of the bar and per item of this menu; no
        // shortcut anywhere but Recita's, which no button of the window takes,
        // and the drill's (Ctrl+E)
        const auto littera = [](const QString& t) { return t.at(t.indexOf(QLatin1Char('&')) + 1).toLower(); };
        QSet<QChar> summae;
        for (QAction* m : mb->actions()) {
            QVERIFY(!summae.contains(littera(m->text())));
            summae.insert(littera(m->text()));
            for (QAction* i : m->menu()->actions())
                QVERIFY2(i->shortcut().isEmpty() || i == a.scandor.partes().Recita1
                             || i == a.scandor.partes().Exercitatio1, qPrintable(i->text()));
        }
        const QKeySequence recita = a.scandor.partes().Recita1->shortcut();
        QCOMPARE(recita, QKeySequence(Qt::CTRL | Qt::Key_R));
        QVERIFY(recita != a.scandor.partes().Laboravi->shortcut() && recita != a.scandor.partes().Pergisne->shortcut());
        QSet<QChar> res;
        for (QAction* i : h.Historia1->actions()) {
            QVERIFY2(!res.contains(littera(i->text())), qPrintable(i->text()));
            res.insert(littera(i->text()));
        }

        // Progressus at any time; export and deletion between exercises, the
        // export once there is something to export
        const auto aperi = [&] { recense(a.scandor); };
        aperi();
        QVERIFY(h.Progressus1->isEnabled() && h.Delere1->isEnabled() && !h.Exportare1->isEnabled());
        elige(a.scandor, 1);
        aperi();
        QVERIFY(h.Progressus1->isEnabled() && !h.Delere1->isEnabled() && !h.Exportare1->isEnabled());
        h.Progressus1->trigger();
        TProgressus* pr = a.scandor.memoria().progressus();
        QVERIFY(pr && pr->isVisible());
        QVERIFY(!pr->vacua->isHidden());
        QVERIFY(a.scandor.partes().Clepsydra->isActive()); // the exercise runs on
        preme(a.scandor.partes().scansiodiscipuli, 2);
        a.scandor.partes().Laboravi->click();
        aperi();
        QVERIFY(!h.Delere1->isEnabled());
        a.scandor.partes().Pergisne->click();
        aperi();
        QVERIFY(h.Progressus1->isEnabled() && h.Delere1->isEnabled() && h.Exportare1->isEnabled());
        h.Progressus1->trigger();
        QVERIFY(pr->vacua->isHidden() && !pr->cursus->isHidden());

        // Escape closes it, wherever the focus is; opened again, the focus is on "Claudere"
        QVERIFY(QTest::qWaitForWindowActive(pr));
        pr->cursus->setFocus();
        QCOMPARE(pr->focusWidget(), pr->cursus);
        QTest::keyClick(pr->cursus, Qt::Key_Escape);
        QVERIFY(!pr->isVisible());
        h.Progressus1->trigger();
        QVERIFY(QTest::qWaitForWindowActive(pr));
        QCOMPARE(pr->focusWidget(), pr->Claudere);
    }

    // The history's folder cannot be made (a file stands where it should be):
    // one message, after the start; the attempts are judged and logged as
    // ever, and kept in memory.
    void aFaultIsToldOnceAndTheExerciseGoesOn()
    {
        QFile obex(dir.filePath(QStringLiteral("obex")));
        QVERIFY(obex.open(QIODevice::WriteOnly));
        obex.close();
        TScandor w;
        w.aperimemoriam(dir.filePath(QStringLiteral("obex/scandor/historia.sqlite")), praeferentiae());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(nuntii().size(), 1);
        QMessageBox* m = nuntii()[0];
        QVERIFY(m->text().startsWith(QStringLiteral("Historia servari non potest : indicem ")));
        QVERIFY(!m->isModal());
        QCOMPARE(m->buttons().size(), 1);
        QCOMPARE(m->buttons()[0]->text(), QStringLiteral("Intellego"));
        m->buttons()[0]->click();
        for (int k = 0; k < 2; ++k) {
            elige(w, 1);
            preme(w.partes().scansiodiscipuli, 2);
            w.partes().Laboravi->click();
            QVERIFY(w.partes().Pergisne->isVisible());
            w.partes().Pergisne->click();
        }
        QTest::qWait(50);
        QVERIFY(nuntii().isEmpty());
        QCOMPARE(w.acta().versusscansi().size(), 8);
        QCOMPARE(w.memoria().historia()->pendentes(), 2);
        QCOMPARE(w.status().conatus, 2);
    }

    void deletingAsksFirst()
    {
        Applicatio a;
        incipe(a);
        auto* h = a.scandor.memoria().historia();
        QVERIFY(h->inscribe(adiumenta::conatus(QStringLiteral("arma"))));
        QVERIFY(h->inscribe(adiumenta::conatus(QStringLiteral("virumque"))));
        const auto responde = [&](const char* bulla) {
            inmodali([bulla](QWidget* w) {
                auto* m = qobject_cast<QMessageBox*>(w);
                QVERIFY(m);
                QVERIFY(m->text().contains(QStringLiteral("(II)")));
                QStringList tituli;
                for (QAbstractButton* b : m->buttons())
                    tituli << b->text();
                tituli.sort();
                QCOMPARE(tituli, (QStringList{QStringLiteral("Cancello"), QStringLiteral("Delere")}));
                QCOMPARE(m->defaultButton()->text(), QStringLiteral("Cancello"));
                for (QAbstractButton* b : m->buttons())
                    if (b->text() == QLatin1String(bulla))
                        b->click();
            });
            a.scandor.memoria().partes().Delere1->trigger();
        };
        responde("Cancello");
        QCOMPARE(ordines(historia(), QStringLiteral("SELECT id FROM conatus")).size(), 2);
        responde("Delere");
        QCOMPARE(ordines(historia(), QStringLiteral("SELECT id FROM conatus")).size(), 0);
    }

    void theTeachersExportOfChosenDays()
    {
        Applicatio a;
        incipe(a);
        auto* h = a.scandor.memoria().historia();
        const QTime hora(10, 0);
        for (const auto& [dies, versus] : {std::pair{QDate(2026, 12, 14), "prima"}, {QDate(2026, 12, 15), "secunda, cum commate"},
                 {QDate(2026, 12, 16), "tertia"}})
            QVERIFY(h->inscribe(adiumenta::conatus(QString::fromLatin1(versus), QDateTime(dies, hora))));
        const QString via = dir.filePath(QStringLiteral("magistro.csv"));
        a.scandor.memoria().quaerefile = [&](QWidget*) { return via; };
        recense(a.scandor);
        inmodali([](QWidget* w) {
            auto* d = qobject_cast<TExportatio*>(w);
            QVERIFY(d);
            QCOMPARE(d->ab->count(), 3);
            QCOMPARE(d->ab->itemText(1), QStringLiteral("XV Dec. MMXXVI"));
            QVERIFY(!d->ab->isEnabled());
            d->inter->setChecked(true);
            QVERIFY(d->ab->isEnabled());
            d->ab->setCurrentIndex(2); // the days may be given in either order
            d->ad->setCurrentIndex(1);
            d->Exportare->click();
        });
        a.scandor.memoria().partes().Exportare1->trigger();
        QFile f(via);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lineae = f.readAll().split('\n');
        QCOMPARE(lineae.size(), 4); // header, two rows, and nothing after the last CR LF
        QVERIFY(lineae[1].contains("\"secunda, cum commate\""));
        QVERIFY(lineae[2].contains(",tertia,"));

        // "Cancello" and Escape export nothing
        QVERIFY(f.remove());
        inmodali([](QWidget* w) { qobject_cast<TExportatio*>(w)->Cancello->click(); });
        a.scandor.memoria().partes().Exportare1->trigger();
        QVERIFY(!QFile::exists(via));
        inmodali([](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        });
        a.scandor.memoria().partes().Exportare1->trigger();
        QVERIFY(!QFile::exists(via));

        // where it cannot be written, the message says why in Latin
        const QString nusquam = dir.filePath(QStringLiteral("nusquam/magistro.csv"));
        QVERIFY(!a.scandor.memoria().exporta(nusquam, {}, {}));
        QTRY_COMPARE(nuntii().size(), 1);
        QCOMPARE(nuntii().constFirst()->text(),
            QStringLiteral("Tabulam %1 scribere non possum : nulla capsa aut plica huius nominis est.").arg(nusquam));
        nuntii().constFirst()->close();
    }
};

QTEST_MAIN(MemoriaTest)
#include "memoria_test.moc"
