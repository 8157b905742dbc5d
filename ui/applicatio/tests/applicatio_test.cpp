// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The five windows together: the dialogs acting on the real main window.
#include <QApplication>
#include <QRegularExpression>
#include <QAbstractItemView>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <set>

#include "applicatio/applicatio.h"
#include "notae.h"
#include "numerusromanus.h"
#include "purgaversum.h"
#include "cancelli/cancelli.h"
#include "charta.h"
#include "nuntii.h"
#include "impressio/officina.h"
#include "sonus/sonus.h"

class ApplicatioTest : public QObject {
    Q_OBJECT

    static void monstra(Applicatio& a)
    {
        a.scandor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.scandor));
    }

    // Sets the verse dialog's spinners to verse n with the student's clicks:
    // the units' click shows the verse.
    static void pone(TScandor2& d, int n)
    {
        d.UpDown3->setValue(n / 100 * 100);
        d.UpDown2->setValue(n % 100 / 10 * 10);
        d.UpDown1->setValue((n % 10 + d.UpDown1->maximum()) % (d.UpDown1->maximum() + 1));
        d.UpDown1->stepUp();
    }

    // A file dialog as the student sees it: its labels and buttons in Latin,
    // and no English word on any visible label, button, tip or place.
    static void latina(QFileDialog* d, const QString& age)
    {
        QVERIFY(d);
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(), QStringLiteral("Quaere in :"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(), QStringLiteral("&Nomen plicae :"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("fileTypeLabel"))->text(), QStringLiteral("Genus plicarum :"));
        QStringList globuli;
        for (const QAbstractButton* b : d->findChild<QDialogButtonBox*>()->buttons())
            globuli << b->text();
        QCOMPARE(globuli, QStringList({age, QStringLiteral("Cancello")}));
        QStringList visa;
        for (const QWidget* w : d->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            visa << w->toolTip();
            if (const auto* l = qobject_cast<const QLabel*>(w))
                visa << l->text();
            if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                visa << b->text();
            if (const auto* v = qobject_cast<const QAbstractItemView*>(w))
                for (int r = 0; r < v->model()->rowCount(v->rootIndex()); ++r)
                    visa << v->model()->index(r, 0, v->rootIndex()).data().toString();
        }
        static const QRegularExpression anglice(QStringLiteral(
            "\\b(Look|File|Files|Open|Save|Cancel|Back|Forward|Parent|Directory|Folder|Create|View|Detail|Name|Size|"
            "Type|Date|Computer|Sidebar|places)\\b"));
        for (const QString& t : visa)
            QVERIFY2(!anglice.match(t).hasMatch(), qPrintable(t));
    }

private slots:
    void onlyTheMainWindowIsShownAtStart()
    {
        Applicatio a;
        monstra(a);
        QVERIFY(a.scandor2().isHidden() && a.horologium().isHidden() && a.de().isHidden() && a.auxilia().isHidden());
    }

    void theVerseDialogStartsAnExerciseInTheMainWindow()
    {
        Applicatio a;
        monstra(a);
        a.scandor2().show(); // as aperi() does, but without waiting in exec()
        a.scandor2().UpDown3->stepDown(); // 900, a verse the engine accepts
        QCOMPARE(a.scandor2().numeruselectus, 900);
        a.scandor2().Consentio->click();
        QCOMPARE(a.scandor.partes().Numerus->text(), QStringLiteral("Nunc versum CM scandimus"));
        QCOMPARE(a.scandor.status().numerusversus, 899);
        QVERIFY(a.scandor.notans() && a.scandor.partes().Clepsydra->isActive());
        QVERIFY(a.scandor2().isHidden());
    }

    // Each book through the menu: the caption, the verse dialog's spinners
    // stopping at the book's last line, the verse shown for a number, and the
    // random draw inside the book.
    void eachBookOfTheMenu()
    {
        Applicatio a;
        monstra(a);
        const auto& p = a.scandor.partes();
        for (int n = 1; n <= scansio::numeruslibrorum; ++n) {
            const scansio::Liber& liber = scansio::liber(n);
            p.Libri[n - 1]->trigger();
            QVERIFY(p.Libri[n - 1]->isChecked());
            QCOMPARE(a.scandor.windowTitle(), QString::fromStdString(std::string(scansio::tituli[n - 1])));
            QCOMPARE(p.Libri[n - 1]->text().section(QLatin1Char('.'), 0, 0), QString::fromStdString(numerusromanus(n)));
            a.scandor2().show();
            QCOMPARE(a.scandor2().UpDown3->maximum(), liber.numerus() / 100 * 100);
            // the last verse of the book, then one past the closing empty line
            const int ultimus = liber.numerus() - 1;
            a.scandor2().UpDown3->setValue(ultimus / 100 * 100);
            a.scandor2().UpDown2->setValue(ultimus % 100 / 10 * 10);
            a.scandor2().UpDown1->setValue(ultimus % 10 == 0 ? 1 : ultimus % 10 - 1);
            a.scandor2().UpDown1->stepUp();
            QCOMPARE(a.scandor2().numeruselectus, ultimus);
            QCOMPARE(a.scandor2().Versus->text().toLatin1(), QByteArray(liber.versus(ultimus - 1).data(),
                qsizetype(liber.versus(ultimus - 1).size())));
            a.scandor2().Cancello->click();
            a.scandor.sortireversum(static_cast<std::uint64_t>(n));
            QCOMPARE(a.scandor.status().liber, numerusromanus(n));
            QVERIFY(a.scandor.status().numerusversus < liber.numerus());
            QCOMPARE(a.scandor.status().versusdiscipuli, scansio::purgaversum(liber.versus(a.scandor.status().numerusversus)));
            // no other book may be chosen while a verse is being marked
            QVERIFY(!p.Libri[0]->isEnabled() && !p.Textumaperire1->isEnabled());
            p.Laboravi->click();
            p.Pergisne->click();
            QVERIFY(p.Libri[0]->isEnabled() && p.Textumaperire1->isEnabled());
        }
    }

    // A book of each work through its submenu: its caption, the verse
    // dialog's spinners stopping at its last line, Alea and the random draw
    // staying in it with each line in its metre, and the book named as a
    // record of attempts names it. Book VI of the Aeneid is as at the start.
    void aBookOfEachWork_data()
    {
        QTest::addColumn<int>("opus");
        QTest::addColumn<int>("numerus");
        QTest::addColumn<QString>("titulus");
        QTest::addColumn<QString>("nomen");
        QTest::newRow("Met. III") << static_cast<int>(scansio::Opus::metamorphoses) << 3
                                  << QStringLiteral("P. Ovidi Nasonis Metamorphoseon Liber Tertius")
                                  << QStringLiteral("Met. III");
        QTest::newRow("Am. I") << static_cast<int>(scansio::Opus::amores) << 1
                               << QStringLiteral("P. Ovidi Nasonis Amorum Liber Primus") << QStringLiteral("Am. I");
        QTest::newRow("Met. XV") << static_cast<int>(scansio::Opus::metamorphoses) << 15
                                 << QStringLiteral("P. Ovidi Nasonis Metamorphoseon Liber Quintus Decimus")
                                 << QStringLiteral("Met. XV");
        QTest::newRow("Aen. VI") << static_cast<int>(scansio::Opus::aeneis) << 6
                                 << QStringLiteral("P. Vergili Maronis Aeneidos Liber Sextus") << QStringLiteral("VI");
    }

    void aBookOfEachWork()
    {
        QFETCH(int, opus);
        QFETCH(int, numerus);
        QFETCH(QString, titulus);
        QFETCH(QString, nomen);
        Applicatio a;
        monstra(a);
        const auto& p = a.scandor.partes();
        const auto& opera = p.Opera;
        QCOMPARE(opera[0].size(), std::size_t{12});
        QCOMPARE(opera[1].size(), std::size_t{15});
        QCOMPARE(opera[2].size(), std::size_t{3});
        QAction* actio = opera[static_cast<std::size_t>(opus)][static_cast<std::size_t>(numerus - 1)];
        QCOMPARE(actio->text(), QString::fromStdString(numerusromanus(numerus)) + QStringLiteral(". ") + titulus);
        p.Libri[0]->trigger(); // from another book
        actio->trigger();
        QVERIFY(actio->isChecked() && !p.Libri[0]->isChecked());
        QCOMPARE(a.scandor.windowTitle(), titulus);

        const scansio::Liber& liber = scansio::liber(static_cast<scansio::Opus>(opus), numerus);
        QCOMPARE(&a.scandor.liber(), &liber);
        a.scandor2().show();
        QCOMPARE(a.scandor2().UpDown3->maximum(), liber.numerus() / 100 * 100);
        const int ultimus = liber.numerus() - 1; // the last verse, before the closing empty line
        pone(a.scandor2(), ultimus);
        QCOMPARE(a.scandor2().numeruselectus, ultimus);
        QCOMPARE(a.scandor2().Versus->text().toLatin1(),
            QByteArray(liber.versus(ultimus - 1).data(), qsizetype(liber.versus(ultimus - 1).size())));
        a.scandor2().Cancello->click();

        std::set<scansio::Metrum> metra;
        for (std::uint64_t semen = 0; semen < 12; ++semen) {
            if (semen == 0)
                p.Alea->click();
            else
                a.scandor.sortireversum(semen);
            QVERIFY(a.scandor.notans());
            const auto& s = a.scandor.status();
            QCOMPARE(QString::fromStdString(s.liber), nomen);
            QVERIFY(s.numerusversus < liber.numerus());
            QCOMPARE(s.versusdiscipuli, scansio::purgaversum(liber.versus(s.numerusversus)));
            QCOMPARE(s.metrum, liber.metrum(s.numerusversus));
            metra.insert(s.metrum);
            p.Laboravi->click();
            p.Pergisne->click();
        }
        QCOMPARE(metra.size(), std::size_t{liber.elegi() ? 2u : 1u});
    }

    // The verse dialog on a book of the Amores names the poem and the verse
    // of the number chosen, and on a couplet's second line starts a
    // pentameter; on the Aeneid it names no poem.
    void thePoemOfAVerseOfTheAmores()
    {
        Applicatio a;
        monstra(a);
        TScandor2& d = a.scandor2();
        d.show();
        pone(d, 124);
        QVERIFY(!d.Versus->text().isEmpty() && d.Carmen->isHidden());
        d.Cancello->click();

        a.scandor.partes().Opera[static_cast<std::size_t>(scansio::Opus::amores)][0]->trigger();
        d.show();
        const struct {
            int numerus;
            const char* carmen;
        } casus[] = {
            {2, "epigramma, versus II"},
            {124, "carmen IV, versus XII"},
            {779, ""}, // the closing empty line
            {8, "carmen I, versus IV"},
        };
        for (const auto& c : casus) {
            pone(d, c.numerus);
            QCOMPARE(d.numeruselectus, c.numerus);
            QCOMPARE(d.Carmen->text(), QString::fromLatin1(c.carmen));
            QCOMPARE(d.Carmen->isVisible(), *c.carmen != 0);
        }
        d.Consentio->click();
        QVERIFY(a.scandor.notans() && d.isHidden());
        QCOMPARE(a.scandor.status().metrum, scansio::Metrum::pentametrum);
        QCOMPARE(a.scandor.status().versusmagistri, std::string("|dicitur| atqu u|num| // surripu|isse pe|dem|"));
        QCOMPARE(a.scandor.status().liber, std::string("Am. I"));
        QCOMPARE(a.scandor.partes().Numerus->text(), QStringLiteral("Nunc versum VIII scandimus"));
        // the dialog opens again without a poem
        a.scandor.partes().Laboravi->click();
        a.scandor.partes().Pergisne->click();
        d.show();
        QVERIFY(d.Carmen->isHidden() && d.Carmen->text().isEmpty());
    }

    // A teacher's text that declares "metrum: elegi": its even lines are
    // pentameters in the dialog and the draw; a metre the program does not
    // know is said, and the text chosen before stays.
    void aTeachersElegiacText()
    {
        QTemporaryDir dir;
        const QString elegi = dir.filePath(QStringLiteral("Amores.txt"));
        QFile f(elegi);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("metrum: elegi\nArma gravi numero violentaque bella parabam\n"
                "edere, materia conveniente modis.\n");
        f.close();
        const QString iambi = dir.filePath(QStringLiteral("Iambi.txt"));
        QFile g(iambi);
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write("metrum: iambi\nphaselus ille quem videtis hospites\n");
        g.close();

        Applicatio a;
        monstra(a);
        const auto& p = a.scandor.partes();
        QVERIFY(a.scandor.aperitextum(elegi));
        QCOMPARE(a.scandor.windowTitle(), QStringLiteral("Amores.txt"));
        QCOMPARE(a.scandor.liber().numerus(), 2);
        a.scandor2().show();
        QCOMPARE(a.scandor2().UpDown1->maximum(), 2);
        pone(a.scandor2(), 2);
        QCOMPARE(a.scandor2().Versus->text(), QStringLiteral("edere, materia conveniente modis."));
        QVERIFY(a.scandor2().Carmen->isHidden());
        a.scandor2().Consentio->click();
        QVERIFY(a.scandor.notans());
        QCOMPARE(a.scandor.status().metrum, scansio::Metrum::pentametrum);
        QCOMPARE(a.scandor.status().versusmagistri, std::string("|edere| materi|a| // conveni|ente mo|dis|"));
        p.Laboravi->click();
        p.Pergisne->click();
        std::set<scansio::Metrum> metra;
        for (std::uint64_t semen = 1; semen < 9; ++semen) {
            a.scandor.sortireversum(semen);
            const auto& s = a.scandor.status();
            QCOMPARE(s.metrum, s.numerusversus == 1 ? scansio::Metrum::pentametrum : scansio::Metrum::hexametrum);
            metra.insert(s.metrum);
            p.Laboravi->click();
            p.Pergisne->click();
        }
        QCOMPARE(metra.size(), std::size_t{2});

        Nuntii nuntii;
        QVERIFY(!a.scandor.aperitextum(iambi));
        QTRY_COMPARE(nuntii.size(), 1);
        QCOMPARE(a.scandor.windowTitle(), QStringLiteral("Amores.txt"));
        QVERIFY(a.scandor.liber().elegi());
    }

    // A teacher's own text: its name in the caption, its lines in the dialog
    // and the draw; a file that cannot be read changes nothing and says so.
    void aTeachersText()
    {
        QTemporaryDir dir;
        const QString bonus = dir.filePath(QStringLiteral("Eclogae.txt"));
        QFile f(bonus);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Tityre, t\xc5\xab patulae recub\xc4\x81ns sub tegmine f\xc4\x81g\xc4\xab\r\n"
                "silvestrem tenui M\xc5\x8dsam medit\xc4\x81ris av\xc4\x93n\xc4\x81;\r\n");
        f.close();
        Applicatio a;
        monstra(a);
        const auto& p = a.scandor.partes();
        p.Libri[1]->trigger();
        QVERIFY(a.scandor.aperitextum(bonus));
        QCOMPARE(a.scandor.windowTitle(), QStringLiteral("Eclogae.txt"));
        for (QAction* l : p.Libri)
            QVERIFY(!l->isChecked());
        a.scandor2().show();
        QCOMPARE(a.scandor2().UpDown3->maximum(), 0);
        QCOMPARE(a.scandor2().UpDown2->maximum(), 0);
        QCOMPARE(a.scandor2().UpDown1->maximum(), 2);
        a.scandor2().UpDown1->stepUp();
        QCOMPARE(a.scandor2().Versus->text(), QStringLiteral("Tityre, tu patulae recubans sub tegmine fagi"));
        a.scandor2().Cancello->click();
        a.scandor.sortireversum(1);
        QCOMPARE(a.scandor.status().liber, std::string("Eclogae.txt"));

        p.Laboravi->click();
        p.Pergisne->click();
        Nuntii nuntii;
        QVERIFY(!a.scandor.aperitextum(dir.filePath(QStringLiteral("nusquam.txt"))));
        QTRY_COMPARE(nuntii.size(), 1);
        QCOMPARE(nuntii.lecti()[0].globuli, QStringList{QStringLiteral("Intellego")});
        QCOMPARE(a.scandor.windowTitle(), QStringLiteral("Eclogae.txt"));
        QCOMPARE(a.scandor.liber().numerus(), 2);

        // a text in UTF-16 is told to be saved as UTF-8; other data is no text
        const QString utf16 = QStringLiteral("Textus forma UTF-16 scriptus est : serva eum forma UTF-8 ! Alium elige.");
        const struct {
            const char* nomen;
            QByteArray bytes;
            QString nuntius;
        } mali[] = {
            {"utf16le.txt", QByteArray("\xff\xfeT\0i\0t\0y\0r\0e\0\n\0", 16), utf16},
            {"utf16be.txt", QByteArray("\0T\0i\0t\0y\0r\0e\0\n", 14), utf16},
            {"pictura.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                QStringLiteral("Non est textus, sed alia data ! Alium elige.")},
        };
        for (const auto& m : mali) {
            const QString via = dir.filePath(QString::fromLatin1(m.nomen));
            QFile g(via);
            QVERIFY(g.open(QIODevice::WriteOnly) && g.write(m.bytes) == m.bytes.size());
            g.close();
            const qsizetype ante = nuntii.size();
            QVERIFY(!a.scandor.aperitextum(via));
            QTRY_COMPARE(nuntii.size(), ante + 1);
            QCOMPARE(nuntii.lecti().last().textus, m.nuntius);
            QCOMPARE(a.scandor.windowTitle(), QStringLiteral("Eclogae.txt"));
        }
    }

    // "Machina doctior": off at the first start; on, the verse dialog takes
    // verse XXII, which the rules refuse (two patterns fit), and the reasons
    // after judging name the lexicon for the marks it set.
    void machinaDoctior()
    {
        Applicatio a;
        monstra(a);
        const auto& p = a.scandor.partes();
        QVERIFY(!p.Doctior1->isChecked() && !a.scandor.status().doctior);
        const auto elige22 = [&] {
            a.scandor2().show();
            a.scandor2().UpDown2->setValue(10);
            a.scandor2().UpDown1->setValue(1);
            a.scandor2().UpDown2->stepUp(); // XX
            a.scandor2().UpDown1->stepUp(); // II
            QCOMPARE(a.scandor2().numeruselectus, 22);
            a.scandor2().Consentio->click();
        };
        elige22();
        QVERIFY(!a.scandor.notans());
        QVERIFY(a.scandor2().NonPossum->isVisible()); // refused, as the rules alone refuse it
        a.scandor2().Cancello->click();

        p.Doctior1->trigger();
        QVERIFY(a.scandor.status().doctior);
        elige22();
        QVERIFY(a.scandor.notans());
        QVERIFY(a.scandor.status().exlexico);
        QCOMPARE(p.Numerus->text(), QStringLiteral("Nunc versum XXII scandimus"));
        const int lata = p.scansiodiscipuli->latitudocolumnae();
        const int prima = exercitatio::primavocalis(a.scandor.status()); // a short mark on the first syllable
        QTest::mouseClick(p.scansiodiscipuli, Qt::LeftButton, {}, QPoint((prima - 1) * lata + lata / 2, 10));
        p.Laboravi->click();
        QVERIFY(p.scansiomagistri->isVisible());
        bool lexicon = false;
        for (int k = 0; k < p.scansiomagistri->columnae(); ++k)
            lexicon = lexicon || p.scansiomagistri->ratio(k).contains(QStringLiteral("ex lexico ("));
        QVERIFY2(lexicon, "no mark of verse XXII names the lexicon");
    }

    // With the sound on the refusal is spoken; here no sound server can play
    // it, so it is shown in writing as well.
    void aRefusalWithSoundIsSpokenOrWritten()
    {
        Applicatio a;
        monstra(a);
        a.scandor.partes().Sonus1->trigger();
        a.scandor2().show();
        a.scandor2().Versus->setText(QStringLiteral("externique iterum thalami."));
        a.scandor2().Consentio->click();
        QCOMPARE(a.scandor.sonus().ultima(), exercitatio::Clip::rursus);
        QCOMPARE(a.scandor.sonus().rogationes(exercitatio::Clip::rursus), 1);
        QVERIFY(!a.scandor.notans());
        QVERIFY(a.scandor2().NonPossum->isVisible());
        QVERIFY(!a.scandor2().NonPossum->text().isEmpty());
    }

    void helpPausesTheCountdownAndClaudereResumesIt()
    {
        Applicatio a;
        monstra(a);
        a.scandor.sortireversum(3);
        a.scandor.ClepsydraTimer();
        a.scandor.partes().Auxilium->click();
        QVERIFY(a.auxilia().isVisible());
        QVERIFY(!a.scandor.clepsydraactiva());
        QCOMPARE(a.scandor.partes().Chrono->text(), QStringLiteral("LXXXIX"));
        // the student may go on marking while help is open
        QVERIFY(a.scandor.partes().scansiodiscipuli->isEnabled());
        a.auxilia().Claudere->click();
        QVERIFY(a.scandor.clepsydraactiva());
        a.scandor.ClepsydraTimer();
        QCOMPARE(a.scandor.partes().Chrono->text(), QStringLiteral("LXXXVIII"));
    }

    void helpClosedAfterTheJudgingRestartsNoCountdown()
    {
        Applicatio a;
        monstra(a);
        a.scandor.sortireversum(3);
        a.scandor.partes().Auxilium->click();
        a.scandor.partes().Laboravi->click();
        a.scandor.partes().Pergisne->click();
        a.auxilia().Claudere->click();
        QVERIFY(!a.scandor.clepsydraactiva());
    }

    void theClockDialogChangesTheLimitWhileMarking()
    {
        Applicatio a;
        monstra(a);
        a.scandor.sortireversum(5);
        for (int k = 0; k < 20; ++k)
            a.scandor.ClepsydraTimer();
        // the button Tempus stays enabled while marking with the clock on
        QVERIFY(a.scandor.partes().Tempus->isEnabled() && !a.scandor.partes().Tempus1->isEnabled());
        a.horologium().show();
        a.horologium().decem->setText(QStringLiteral("30"));
        a.horologium().Consentio->click();
        QCOMPARE(a.scandor.status().spatiumtemporis, 30);
        for (int k = 0; k < 9; ++k)
            a.scandor.ClepsydraTimer();
        QCOMPARE(a.scandor.partes().Chrono->text(), QStringLiteral("I"));
        a.scandor.ClepsydraTimer(); // 30: the chime
        QCOMPARE(a.scandor.sonus().rogationes(exercitatio::Clip::carillon), 1);
        a.scandor.ClepsydraTimer();
        a.scandor.ClepsydraTimer(); // 32: time is out
        QVERIFY(!a.scandor.notans() && a.scandor.partes().Pergisne->isVisible());
    }

    // Run by ctest beside the private CUPS of the printing tests.
    void helpPrintedOnTheRealPrinter()
    {
        if (const QString cur = charta::cursusimpeditus(); !cur.isEmpty())
            QSKIP(qPrintable(cur));
        const QDateTime ante = QDateTime::currentDateTime().addSecs(-1);
        Applicatio a;
        monstra(a);
        a.scandor.partes().Auxilium->click();
        Nuntii nuntii;
        a.auxilia().Imprimere->click();
        QVERIFY(a.auxilia().isVisible()); // the help window stays open
        const QString pdf = charta::exspecta(QStringLiteral("Tibi auxilium venio !"), ante, QStringLiteral("auxilium-cups"));
        QVERIFY2(!pdf.isEmpty(), "no printout landed");
        const QString titulus = charta::indicium(pdf, QStringLiteral("Title"));
        QVERIFY2(titulus.contains(QStringLiteral("Tibi auxilium venio !")), qPrintable(titulus));
        QVERIFY2(charta::atramentum(charta::pinge(pdf, 50, QStringLiteral("auxilium-cups"))) > 500,
            "the printed page is blank");
        QTRY_VERIFY_WITH_TIMEOUT(!impressio::occupata(), 30000);
        QVERIFY2(nuntii.isEmpty(), qPrintable(nuntii.omnes()));
    }

    // Run by ctest beside the private CUPS, frozen for the test. The help was
    // opened before the verse was drawn, so the countdown runs beside it; its
    // "Imprimere" comes straight back, the countdown goes on ticking while the
    // printer keeps silent, and a few seconds later the student reads that it
    // does not answer. Once it wakes, the help prints.
    void helpPrintedWhileThePrinterIsSilent()
    {
        if (const QString cur = charta::cursusimpeditus(); !cur.isEmpty())
            QSKIP(qPrintable(cur));
        const QDateTime ante = QDateTime::currentDateTime().addSecs(-1);
        Applicatio a;
        monstra(a);
        a.scandor.partes().Auxilium->click();
        a.scandor.sortireversum(3);
        QVERIFY(a.auxilia().isVisible() && a.scandor.clepsydraactiva());
        Nuntii nuntii;

        charta::Silentium silentium;
        QVERIFY2(silentium.factum(), "the private cupsd could not be frozen");
        const std::int32_t tempus = a.scandor.status().tempuselapsum;
        QElapsedTimer t;
        t.start();
        a.auxilia().Imprimere->click();
        QVERIFY2(t.elapsed() < 3000, qPrintable(QStringLiteral("the click took %1 ms").arg(t.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(!nuntii.isEmpty(), 30000);
        qInfo("the message came %lld ms after the click", static_cast<long long>(t.elapsed()));
        QCOMPARE(nuntii.lecti()[0].textus, QStringLiteral("Typographus non respondet : hunc textum imprimere non possum."));
        QCOMPARE(nuntii.lecti()[0].titulus, QStringLiteral("Imprimere"));
        QCOMPARE(nuntii.lecti()[0].globuli, QStringList{QStringLiteral("Intellego")});
        // some five seconds of waiting: the clock has counted them
        const std::int32_t elapsum = a.scandor.status().tempuselapsum - tempus;
        qInfo("the countdown moved %d s meanwhile", int(elapsum));
        QVERIFY2(elapsum >= 2, qPrintable(QStringLiteral("the countdown moved %1 s").arg(elapsum)));
        QVERIFY(a.scandor.clepsydraactiva() && a.scandor.notans());
        QVERIFY(a.auxilia().isVisible());

        QVERIFY(silentium.solve());
        QTRY_VERIFY_WITH_TIMEOUT(!impressio::occupata(), 60000);
        a.auxilia().Imprimere->click();
        const QString pdf = charta::exspecta(QStringLiteral("Tibi auxilium venio !"), ante, QStringLiteral("auxilium-silentium"));
        QVERIFY2(!pdf.isEmpty(), "no printout landed once the printer woke");
        QVERIFY2(charta::indicium(pdf, QStringLiteral("Title")).contains(QStringLiteral("Tibi auxilium venio !")),
            qPrintable(charta::indicium(pdf, QStringLiteral("Title"))));
        QTRY_VERIFY_WITH_TIMEOUT(!impressio::occupata(), 30000);
        QCOMPARE(nuntii.size(), 1);
    }

    // Run by ctest beside the private CUPS, frozen for the test: the trainer
    // (exitus_probatio, which ends as the real one does) is closed while its
    // printout hangs on the service, and must end at once, not when the
    // service would have given up, minutes later.
    void exitWhileThePrinterIsSilent()
    {
        if (const QString cur = charta::cursusimpeditus(); !cur.isEmpty())
            QSKIP(qPrintable(cur));
        charta::Silentium silentium;
        QVERIFY2(silentium.factum(), "the private cupsd could not be frozen");
        QProcess programma;
        programma.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer t;
        t.start();
        programma.start(QStringLiteral(EXITUS_PROBATIO), {});
        if (!programma.waitForFinished(40000)) {
            programma.kill();
            programma.waitForFinished();
            QFAIL(qPrintable(QStringLiteral("the trainer still ran %1 s after it was closed").arg(t.elapsed() / 1000)));
        }
        const QByteArray dictum = programma.readAllStandardOutput();
        QVERIFY2(dictum.contains("opus pendet"), dictum.constData()); // it really was waiting on the printer
        QCOMPARE(programma.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programma.exitCode(), 0);
        qInfo("the trainer ended %lld ms after it started", static_cast<long long>(t.elapsed()));
    }

    // "Exitus" and "Exire" end the program from any state, also with a
    // secondary window open: the event loop returns.
    void exitusEndsTheProgram_data()
    {
        QTest::addColumn<bool>("globulus");
        QTest::addColumn<bool>("notans");
        QTest::newRow("Exitus, idle") << true << false;
        QTest::newRow("Exire, marking") << false << true;
    }
    void exitusEndsTheProgram()
    {
        QFETCH(bool, globulus);
        QFETCH(bool, notans);
        Applicatio a;
        monstra(a);
        if (notans)
            a.scandor.sortireversum(11);
        a.auxilia().aperi();
        QTimer::singleShot(0, [&] {
            if (globulus)
                a.scandor.partes().Exire->click();
            else
                a.scandor.partes().Exire1->trigger();
        });
        QTimer::singleShot(10000, [] { QApplication::exit(1); }); // a loop still running after 10 s fails
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(a.scandor.isHidden());
    }

    void clockSwitchedOffAppliesToTheNextExercise()
    {
        Applicatio a;
        monstra(a);
        a.horologium().show();
        a.horologium().nolo->click();
        a.horologium().Consentio->click();
        QVERIFY(!a.scandor.status().horologiumvolo);
        QVERIFY(!a.scandor.partes().Tempus->isEnabled() && !a.scandor.partes().Tempus1->isChecked());
        a.scandor.sortireversum(9);
        QVERIFY(!a.scandor.clepsydraactiva());
    }

    // The file dialogs speak Latin: the teacher's text and the log as a PDF (a file that is there is written over only when the
    // student agrees, in Latin).
    void theFileDialogsSpeakLatin()
    {
        QTemporaryDir dir;
        Applicatio a;
        monstra(a);
        const auto& p = a.scandor.partes();
        Nuntii nuntii;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            latina(d, QStringLiteral("&Aperire"));
            QVERIFY(d);
            // a name that is not there cannot be opened
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(dir.filePath(QStringLiteral("nusquam.txt")));
            const bool potest = d->findChild<QDialogButtonBox*>()->buttons().constFirst()->isEnabled();
            d->findChild<QDialogButtonBox*>()->buttons().constLast()->click();
            QVERIFY(!potest);
            QVERIFY(!d->isVisible());
        });
        p.Textumaperire1->trigger();
        QVERIFY(nuntii.isEmpty());

        // an attempt in the log, with a mark
        a.scandor.sortireversum(1);
        const int latitudo = p.scansiodiscipuli->latitudocolumnae();
        QTest::mouseClick(p.scansiodiscipuli, Qt::LeftButton, {}, QPoint(latitudo + latitudo / 2, 10));
        p.Laboravi->click();
        p.Pergisne->click();
        const QString via = dir.filePath(QStringLiteral("vestigia.pdf"));
        QFile vetus(via);
        QVERIFY(vetus.open(QIODevice::WriteOnly) && vetus.write("vetus") == 5);
        vetus.close();
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            latina(d, QStringLiteral("&Servare"));
            if (!d)
                return;
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(via);
            d->findChild<QDialogButtonBox*>()->buttons().constFirst()->click(); // the first answer: "Ita"
            if (d->isVisible())
                d->reject();
        });
        p.VestigiaPDF1->trigger();
        QCOMPARE(nuntii.size(), 1);
        QCOMPARE(nuntii.lecti()[0].textus,
            QStringLiteral("Plica vestigia.pdf iam est.\nVisne eam delere et novam scribere ?"));
        QCOMPARE(nuntii.lecti()[0].globuli, QStringList({QStringLiteral("&Ita"), QStringLiteral("&Non")}));
        QVERIFY(vetus.open(QIODevice::ReadOnly));
        QVERIFY(vetus.read(4) == "%PDF");
    }
};

QTEST_MAIN(ApplicatioTest)
#include "applicatio_test.moc"
