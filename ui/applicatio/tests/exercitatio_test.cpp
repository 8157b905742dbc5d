// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The ways of drawing a verse for the student, through the real widgets: the
// level chosen under "Optiones -> Gradus" and kept, Alea by it, the drill on
// a history prepared beforehand with its level in the status, a teacher's
// pensum (good and bad) limiting the dialog, Alea and the drill, Progressus's
// charts of the drill, and menus whose keys never collide.
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <set>

#include "adiumenta.h"
#include "applicatio/applicatio.h"
#include "exemplum.h"
#include "cancelli/cancelli.h"
#include "gradus_libri.h"
#include "historia/historia.h"
#include "memoria/Progressus.h"
#include "memoria/memoria.h"
#include "nuntii.h"
#include "numerusromanus.h"

namespace {

void preme(Cancelli* c, int p, Qt::MouseButton b = Qt::LeftButton)
{
    const int w = c->latitudocolumnae();
    QTest::mouseClick(c, b, {}, QPoint((p - 1) * w + w / 2, 10));
}

// The level of verse n (1 ..) of a book of the Aeneid, as read by the rules.
int gradus(int liber, int n)
{
    return exercitatio::gradus(scansio::Opus::aeneis, liber, false)[static_cast<std::size_t>(n - 1)].gradus;
}

// An attempt on verse n of book VI, right on all three counts or wrong on all.
historia::Conatus conatus(int n, bool recte)
{
    historia::Conatus c;
    c.tempus = QDateTime(QDate(2026, 12, 1), QTime(17, 0));
    c.liber = QStringLiteral("VI");
    c.numerus = n;
    c.versus = QStringLiteral("versus");
    for (const char* v : {"prosodiabona", "scansiobona", "caesurabona", "omniarecta"})
        c.vexilla[static_cast<std::size_t>(
            std::find(exercitatio::nominavexillorum.begin(), exercitatio::nominavexillorum.end(), v)
            - exercitatio::nominavexillorum.begin())] = recte;
    if (!recte)
        c.errata.append({QStringLiteral("prosodia"), QStringLiteral("positio")});
    return c;
}

} // namespace

class ExercitatioTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString historia() const { return dir.filePath(QStringLiteral("historia.sqlite")); }
    QString praeferentiae() const { return dir.filePath(QStringLiteral("scandor.conf")); }
    QString pensum(const QByteArray& textus) const
    {
        const QString via = dir.filePath(QStringLiteral("pensum.txt"));
        QFile f(via);
        if (!f.open(QIODevice::WriteOnly) || f.write(textus) != textus.size())
            return {};
        return via;
    }

    void aperi(Applicatio& a)
    {
        a.scandor.aperimemoriam(historia(), praeferentiae());
        a.scandor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a.scandor));
    }

    // Ends the exercise on the board with one foot bar, a wrong attempt, judged and cleared.
    static void fini(TScandor& w)
    {
        const auto& p = w.partes();
        QVERIFY(p.Laboravi->isVisible());
        preme(p.scansiodiscipuli, 2, Qt::RightButton);
        QVERIFY(!w.status().notaediscipuli.empty() && w.status().notaediscipuli.find('|') != std::string::npos);
        p.Laboravi->click();
        QVERIFY(p.Pergisne->isVisible());
        p.Pergisne->click();
    }

    // The verses of book VI that the history's attempts are on: ten right on
    // level-I verses, so that the student has reached level I.
    QList<int> praepara(int recti)
    {
        QList<int> versus;
        for (int n = 1; versus.size() < recti; ++n)
            if (gradus(6, n) == 1)
                versus << n;
        historia::Historia h(historia());
        QList<historia::Conatus> c;
        for (int n : versus)
            c << conatus(n, true);
        [&] { QVERIFY(h.inscribe(c)); }();
        return versus;
    }

private slots:
    void init() { QVERIFY(dir.isValid()); }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible())
                m->close();
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
            QFile::remove(dir.filePath(f));
    }

    void aLevelChosenIsKeptAndAleaDrawsOnlyIt()
    {
        {
            Applicatio a;
            aperi(a);
            TScandor& w = a.scandor;
            QVERIFY(w.partes().Gradus[0]->isChecked());
            w.partes().Gradus[3]->trigger();
            QCOMPARE(w.gradus(), 3);
            for (int k = 0; k < 6; ++k) {
                w.partes().Alea->click();
                QCOMPARE(gradus(6, w.status().numerusversus + 1), 3);
                fini(w);
            }
        }
        // the next start draws at the same level
        Applicatio b;
        aperi(b);
        QVERIFY(b.scandor.partes().Gradus[3]->isChecked());
        QCOMPARE(b.scandor.gradus(), 3);
        b.scandor.partes().Gradus[0]->trigger();
        Applicatio c;
        aperi(c);
        QCOMPARE(c.scandor.gradus(), 0);
    }

    void theDrillShowsTheLevelReachedAndDrawsNearIt()
    {
        const QList<int> facti = praepara(exercitatio::Exercitatio::series);
        Applicatio a;
        aperi(a);
        TScandor& w = a.scandor;
        const auto& p = w.partes();
        // the student's key, not the menu
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(p.Laboravi->isVisible());
        QCOMPARE(p.Status[0]->text(), QStringLiteral("Gradus : I"));
        std::set<std::pair<int, int>> tracti;
        bool fractus = false; // a wrong attempt at level I: the level is lost
        for (int k = 0; k < 8; ++k) {
            if (k > 0)
                p.Exercitatio1->trigger();
            // a verse of any book of the Aeneid, shown as that book
            const int liber = w.liber().ordo();
            const int n = w.status().numerusversus + 1;
            QCOMPARE(w.status().liber, numerusromanus(liber));
            QCOMPARE(w.exercitatio()->gradus(), fractus ? 0 : 1);
            QVERIFY2(gradus(liber, n) <= (fractus ? 1 : 2), "at most one level above the level reached");
            QVERIFY2(liber != 6 || !facti.contains(n), "a verse of the last fifty came again");
            QVERIFY(tracti.insert({liber, n}).second);
            // a wrong attempt: at level I it breaks the last ten right
            fini(w);
            fractus = fractus || gradus(liber, n) == 1;
            QCOMPARE(p.Status[0]->text(), fractus ? QStringLiteral("Gradus : nullus") : QStringLiteral("Gradus : I"));
        }
        // Alea is not the drill: the status counts the attempts again
        p.Alea->click();
        QVERIFY(p.Status[0]->text().startsWith(QStringLiteral("Conatus : ")));
        fini(w);

        // Progressus draws the rules' mastery and the level's course
        w.memoria().partes().Progressus1->trigger();
        TProgressus* g = w.memoria().progressus();
        QVERIFY(g);
        QVERIFY(g->exercitatio->isVisible());
        QVERIFY(!g->pensum->isVisible());
        const auto* series = qobject_cast<QLineSeries*>(g->gradus->chart()->series().value(0));
        QVERIFY(series);
        QCOMPARE(series->at(exercitatio::Exercitatio::series - 1).y(), 1.0);
        QCOMPARE(series->at(0).y(), 0.0);
        QVERIFY(g->peritia->chart() && !g->peritia->chart()->series().isEmpty());
        QVERIFY(g->height() <= g->screen()->availableGeometry().height());
        g->close();
    }

    // The drill's own reading of the history (only the columns it needs) gives
    // what the whole attempts give, with the reasons of the mistakes.
    void theDrillReadsTheHistoryAsItIsKept()
    {
        historia::Historia h(historia());
        exemplum::scribe(h, 400, 6);
        QVERIFY(h.inscribe(conatus(7, false)));
        const std::vector<exercitatio::Conatus> a = h.conatusexercitationis();
        const std::vector<exercitatio::Conatus> b = historia::adexercitationem(h.lege());
        QCOMPARE(a.size(), std::size_t(401));
        QCOMPARE(a.size(), b.size());
        bool errata = false;
        for (std::size_t k = 0; k < a.size(); ++k) {
            QCOMPARE(a[k].liber, b[k].liber);
            QCOMPARE(a[k].numerus, b[k].numerus);
            QVERIFY(a[k].vexilla == b[k].vexilla);
            QCOMPARE(a[k].vacuus, b[k].vacuus);
            QVERIFY(a[k].errata == b[k].errata);
            errata = errata || !a[k].errata.empty();
        }
        QVERIFY(errata);
        QCOMPARE(a.back().errata.front().second, std::string("positio"));
    }

    void aNewStudentHasNoLevel()
    {
        Applicatio a;
        aperi(a);
        a.scandor.partes().Exercitatio1->trigger();
        QCOMPARE(a.scandor.partes().Status[0]->text(), QStringLiteral("Gradus : nullus"));
        QVERIFY(gradus(a.scandor.liber().ordo(), a.scandor.status().numerusversus + 1) <= 1);
    }

    void aPensumLimitsTheDialogAleaAndTheDrill()
    {
        Applicatio a;
        aperi(a);
        TScandor& w = a.scandor;
        const auto& p = w.partes();
        QVERIFY(!p.Pensumomittere1->isEnabled());
        QVERIFY(w.aperipensum(pensum("titulus: Probatio\nAen. VI 10-12\n")));
        QVERIFY(p.Pensumomittere1->isEnabled());
        QVERIFY(!p.PensumAP1->isChecked());
        for (int k = 0; k < 4; ++k) {
            p.Alea->click();
            QVERIFY(w.status().numerusversus >= 9 && w.status().numerusversus <= 11);
            fini(w);
        }
        for (int k = 0; k < 3; ++k) {
            p.Exercitatio1->trigger();
            QVERIFY(w.status().numerusversus >= 9 && w.status().numerusversus <= 11);
            fini(w);
        }
        TScandor2& d = a.scandor2();
        inDialogo(d, [&] {
            pulsaMure(*d.UpDown1, true); // verse I: outside the pensum
            QVERIFY(d.Versus->text().isEmpty());
            QCOMPARE(d.NonPossum->text(), QStringLiteral("Hic versus in penso non est."));
            pulsaMure(*d.UpDown2, true); // verse XI
            QCOMPARE(d.Versus->text().toStdString(), std::string(scansio::liber(6).versus(10)));
            d.Cancello->click();
        });
        // Progressus counts the pensum's verses scanned right: none yet
        w.memoria().partes().Progressus1->trigger();
        QCOMPARE(w.memoria().progressus()->pensum->text(), QStringLiteral("Probatio : versus recte scansi nulli ex III"));
        w.memoria().progressus()->close();

        // the pensum left, the whole book again
        p.Pensumomittere1->trigger();
        QVERIFY(!w.pensum());
        QVERIFY(w.inpenso(1));
    }

    void theBuiltInAssignmentChoosesItsBook()
    {
        Applicatio a;
        aperi(a);
        TScandor& w = a.scandor;
        w.eligelibrum(3); // no verse of Book III is in it
        w.partes().PensumAP1->trigger();
        QVERIFY(w.pensum());
        QCOMPARE(w.liber().ordo(), 1);
        QVERIFY(w.inpenso(209) && !w.inpenso(210));
        w.partes().PensumAP1->trigger();
        QVERIFY(!w.pensum());
    }

    // A pensum that holds nothing of the book chosen chooses its first book,
    // of whatever work, in the works' menu; the drill then draws its verses,
    // each with its book checked there.
    void aPensumChoosesItsBookInTheWorksMenu_data()
    {
        QTest::addColumn<int>("opusante");
        QTest::addColumn<int>("liberante");
        QTest::addColumn<QByteArray>("textus");
        QTest::addColumn<int>("opus");
        QTest::addColumn<int>("liber");
        const auto aen = static_cast<int>(scansio::Opus::aeneis);
        const auto met = static_cast<int>(scansio::Opus::metamorphoses);
        const auto am = static_cast<int>(scansio::Opus::amores);
        QTest::newRow("the Aeneid's first") << aen << 3 << QByteArray("Met. I 1-4\nAen. IV 160-165\nAen. II 40-44\n") << aen << 2;
        QTest::newRow("the Metamorphoses only") << aen << 6 << QByteArray("Met. III 339-345\n") << met << 3;
        QTest::newRow("the Amores only") << met << 1 << QByteArray("Am. I 1-10\n") << am << 1;
        QTest::newRow("the book chosen stays") << met << 3 << QByteArray("Aen. I 1-5\nMet. III 339-345\n") << met << 3;
    }

    void aPensumChoosesItsBookInTheWorksMenu()
    {
        QFETCH(int, opusante);
        QFETCH(int, liberante);
        QFETCH(QByteArray, textus);
        QFETCH(int, opus);
        QFETCH(int, liber);
        Applicatio a;
        aperi(a);
        TScandor& w = a.scandor;
        const auto& p = w.partes();
        w.eligelibrum(static_cast<scansio::Opus>(opusante), liberante);
        QVERIFY(w.aperipensum(pensum(textus)));
        QCOMPARE(static_cast<int>(w.liber().opus()), opus);
        QCOMPARE(w.liber().ordo(), liber);
        QVERIFY(p.Opera[static_cast<std::size_t>(opus)][static_cast<std::size_t>(liber - 1)]->isChecked());
        for (int k = 0; k < 3; ++k) {
            p.Exercitatio1->trigger();
            QVERIFY(p.Laboravi->isVisible());
            const scansio::Liber& l = w.liber();
            QVERIFY(w.pensum()->continet({l.opus(), l.ordo(), w.status().numerusversus + 1}));
            QVERIFY(p.Opera[static_cast<std::size_t>(l.opus())][static_cast<std::size_t>(l.ordo() - 1)]->isChecked());
            QVERIFY(p.Status[0]->text().startsWith(QStringLiteral("Gradus : ")));
            fini(w);
        }
    }

    // Without a pensum the drill draws from every book of the work chosen in
    // the works' menu (the Aeneid's for a text of one's own), each verse shown
    // as its book, with the level reached in that work; turned to another
    // work and back, it does not draw again a verse drawn lately.
    void theDrillDrawsFromTheWorkChosen_data()
    {
        QTest::addColumn<int>("opus");
        QTest::addColumn<int>("liber"); // 0: a text of one's own
        QTest::addColumn<int>("trahit");
        const auto aen = static_cast<int>(scansio::Opus::aeneis);
        const auto met = static_cast<int>(scansio::Opus::metamorphoses);
        const auto am = static_cast<int>(scansio::Opus::amores);
        QTest::newRow("a book of the Metamorphoses") << met << 3 << met;
        QTest::newRow("a book of the Amores") << am << 2 << am;
        QTest::newRow("a book of the Aeneid") << aen << 4 << aen;
        QTest::newRow("a text of one's own") << met << 0 << aen;
    }

    void theDrillDrawsFromTheWorkChosen()
    {
        QFETCH(int, opus);
        QFETCH(int, liber);
        QFETCH(int, trahit);
        praepara(exercitatio::Exercitatio::series); // level I, in the Aeneid
        Applicatio a;
        aperi(a);
        TScandor& w = a.scandor;
        const auto& p = w.partes();
        p.Opera[static_cast<std::size_t>(opus)][static_cast<std::size_t>(std::max(liber, 1) - 1)]->trigger();
        if (liber == 0) {
            const QString via = dir.filePath(QStringLiteral("textus.txt"));
            QFile f(via);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Arma virumque cano, Troiae qui primus ab oris\nItaliam fato profugus Laviniaque venit\n");
            f.close();
            QVERIFY(w.aperitextum(via));
        }
        std::set<std::pair<int, int>> tracti;
        bool fractus = false;
        const auto exerce = [&](int opusexpectatum) {
            QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
            QVERIFY(p.Laboravi->isVisible());
            const scansio::Liber& l = w.liber();
            const int n = w.status().numerusversus;
            QCOMPARE(static_cast<int>(l.opus()), opusexpectatum);
            QCOMPARE(w.status().liber, l.nomen());
            QVERIFY(w.status().metrum == l.metrum(n));
            QVERIFY(exercitatio::gradus(l.opus(), l.ordo(), false).at(static_cast<std::size_t>(n)).gradus > 0);
            QVERIFY(p.Opera[static_cast<std::size_t>(l.opus())][static_cast<std::size_t>(l.ordo() - 1)]->isChecked());
            QCOMPARE(w.windowTitle(),
                QString::fromLatin1(scansio::descriptio(l.opus()).tituli[static_cast<std::size_t>(l.ordo() - 1)]));
            // the level reached in the Aeneid, until a wrong attempt at level I there; none in Ovid
            const bool aeneis = l.opus() == scansio::Opus::aeneis;
            QCOMPARE(p.Status[0]->text(), aeneis && !fractus ? QStringLiteral("Gradus : I") : QStringLiteral("Gradus : nullus"));
            QVERIFY(tracti.insert({static_cast<int>(l.opus()) * 100 + l.ordo(), n}).second);
            fini(w);
            fractus = fractus || (aeneis && gradus(l.ordo(), n + 1) == 1);
        };
        for (int k = 0; k < 3; ++k)
            exerce(trahit);
        // another work, and back
        const int alterum = trahit == static_cast<int>(scansio::Opus::amores) ? 1 : 2;
        p.Opera[static_cast<std::size_t>(alterum)][0]->trigger();
        exerce(alterum);
        p.Opera[static_cast<std::size_t>(trahit)][0]->trigger();
        for (int k = 0; k < 3; ++k)
            exerce(trahit);
    }

    void aBadPensumIsToldWithItsLineAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("textus");
        QTest::addColumn<QString>("linea");
        QTest::newRow("unknown book") << QByteArray("titulus: x\nAen. I 1-10\nAen. XIII 1-5\n") << QStringLiteral("Linea III");
        QTest::newRow("beyond the book") << QByteArray("Aen. I 1-900\n") << QStringLiteral("Linea I");
        QTest::newRow("reversed") << QByteArray("# c\nAen. II 50-40\n") << QStringLiteral("Linea II");
        QTest::newRow("not text") << QByteArray("Aen. I 1-5\n\x01\x02\x03\n", 15) << QStringLiteral("Linea II");
    }

    void aBadPensumIsToldWithItsLineAndChangesNothing()
    {
        QFETCH(QByteArray, textus);
        QFETCH(QString, linea);
        Applicatio a;
        aperi(a);
        TScandor& w = a.scandor;
        w.partes().PensumAP1->trigger();
        Nuntii nuntii;
        QVERIFY(!w.aperipensum(pensum(textus)));
        QTRY_COMPARE(nuntii.size(), 1);
        QCOMPARE(nuntii.lecti()[0].titulus, QStringLiteral("Pensum aperire"));
        QVERIFY2(nuntii.lecti()[0].textus.startsWith(linea + QStringLiteral(" : ")), qPrintable(nuntii.omnes()));
        // the assignment open before stays
        QVERIFY(w.pensum());
        QCOMPARE(w.pensum()->loci().size(), exercitatio::pensumap().loci().size());
        QVERIFY(w.partes().PensumAP1->isChecked());
    }

    // No two items of a menu share a letter, and no two commands a key.
    void theMenusHaveNoTwoKeysAlike()
    {
        Applicatio a;
        aperi(a);
        std::set<QKeySequence> claves;
        for (const QKeySequence& k : {a.scandor.partes().Laboravi->shortcut(), a.scandor.partes().Pergisne->shortcut()})
            QVERIFY(claves.insert(k).second);
        const auto littera = [](const QString& t) {
            const qsizetype k = t.indexOf(QLatin1Char('&'));
            return k >= 0 && k + 1 < t.size() ? t.at(k + 1).toLower() : QChar();
        };
        std::function<void(QList<QAction*>, const QString&)> perlustra = [&](QList<QAction*> actiones, const QString& ubi) {
            std::set<QChar> litterae;
            for (QAction* x : actiones) {
                if (x->isSeparator())
                    continue;
                if (const QChar c = littera(x->text()); !c.isNull())
                    QVERIFY2(litterae.insert(c).second, qPrintable(ubi + QStringLiteral(": ") + x->text()));
                if (!x->shortcut().isEmpty())
                    QVERIFY2(claves.insert(x->shortcut()).second, qPrintable(x->text()));
                if (x->menu())
                    perlustra(x->menu()->actions(), x->text());
            }
        };
        perlustra(a.scandor.menuBar()->actions(), QStringLiteral("menubar"));
        QCOMPARE(a.scandor.partes().Exercitatio1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    }
};

QTEST_MAIN(ExercitatioTest)
#include "exercitatio_test.moc"
