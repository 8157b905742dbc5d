// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Recita through the main window's real widgets, on a machine without a sound
// server (ctest points PULSE_SERVER at nothing): the syllables light up in
// the engine's rows one after another, each told to a screen reader as the
// focused cell; no message, no wait; a refused verse cannot be recited; the
// recitation stops with its exercise, and when Recita is pressed again.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

#include "acta.h"
#include "cancelli/cancelli.h"
#include "cancelli/visus.h"
#include "corpus.h"
#include "fenestra/Metrum1.h"
#include "sonus/recitator.h"

namespace {

// What was lit at each change of a grid: the mark's column and the first and
// last column of the syllable, and the cell a screen reader finds focused.
struct Lux {
    int columna, prima, ultima, focus;
};

int focus(Cancelli* c)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c);
    QAccessibleInterface* f = i ? i->focusChild() : nullptr;
    return f ? i->indexOfChild(f) : -1;
}

bool nuntius()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible())
            return true;
    return false;
}

} // namespace

class RecitatioTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TScandor> w_;

    // Verse n of the corpus on the board, judged with nothing marked, or
    // with one mark (which the log keeps).
    void iudica(int n, bool nota = false)
    {
        TScandor& w = *w_;
        QVERIFY(w.status().elige(scansio::corpus::versus(n - 1)));
        w.status().numerusversus = n - 1;
        w.incipeexercitium();
        QVERIFY(!w.partes().Recita->isEnabled() && !w.partes().Recita1->isEnabled());
        if (nota) { // a long on the first vowel
            QTest::keyClick(w.partes().scansiodiscipuli, Qt::Key_Right);
            QTest::keyClick(w.partes().scansiodiscipuli, Qt::Key_L);
        }
        w.partes().Laboravi->click();
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Recit|recit")));
        w_ = std::make_unique<TScandor>();
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        w_->ponebrevem(100); // a verse in two or three seconds
    }
    void cleanup() { w_.reset(); }

    // The syllable sounding lights up in both of the engine's rows, in the
    // plan's order, each once, its mark the focused cell; then all goes dark.
    void theSyllablesLightUpInOrder()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        QVERIFY(!p.Recita->isEnabled());
        iudica(1);
        QVERIFY(p.Recita->isEnabled() && p.Recita1->isEnabled());
        QCOMPARE(p.Recita1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));

        // nothing lit before the click
        std::vector<Lux> notae{{-1, -1, -1, -1}}, versus{{-1, -1, -1, -1}};
        // each change of what is lit (a grid tells of other changes too)
        auto nota = [](Cancelli* c, std::vector<Lux>& l) {
            const Lux x{c->sonans(), c->sonansprima(), c->sonansultima(), focus(c)};
            if (l.empty() || l.back().columna != x.columna || l.back().prima != x.prima)
                l.push_back(x);
        };
        connect(p.scansiomagistri, &Cancelli::mutata, this, [&] { nota(p.scansiomagistri, notae); });
        connect(p.hexammagistri, &Cancelli::mutata, this, [&] { nota(p.hexammagistri, versus); });
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(p.Recita, Qt::LeftButton);
        QVERIFY2(t.elapsed() < 500, qPrintable(QString::number(t.elapsed()))); // the window never waits
        QVERIFY(w.recitator().recitans() && p.Recita->isChecked());
        const exercitatio::Recitatio plan = w.recitator().recitatio();
        QCOMPARE(plan.brevis, 100);
        QTRY_VERIFY_WITH_TIMEOUT(!w.recitator().recitans(), plan.duratio() + 5000);
        QVERIFY(!p.Recita->isChecked());
        QVERIFY(!nuntius());

        for (const auto* lux : {&notae, &versus}) {
            QCOMPARE(lux->size(), plan.syllabae.size() + 2);
            for (std::size_t i = 0; i < plan.syllabae.size(); ++i) {
                const auto& s = plan.syllabae[i];
                const Lux& l = (*lux)[i + 1];
                QCOMPARE(l.columna, s.columna);
                QCOMPARE(l.prima, s.prima);
                QCOMPARE(l.ultima, s.ultima);
                QCOMPARE(l.focus, s.columna);
            }
            QCOMPARE(lux->back().columna, -1);
            QCOMPARE(lux->back().prima, -1);
        }
        // the letters lit are the syllable's own: the mark's column holds its vowel
        for (std::size_t i = 0; i < plan.syllabae.size(); ++i) {
            const auto c = static_cast<std::size_t>(plan.syllabae[i].columna);
            QVERIFY(std::string("U_?").find(p.scansiomagistri->linea()[c]) != std::string::npos);
        }
        // and it can be heard again
        p.Recita1->trigger();
        QVERIFY(w.recitator().recitans());
    }

    // A pentameter of the Amores, judged on the board, is recited in its metre:
    // two feet, the long at the middle, two dactyls, the last syllable.
    void aPentameterIsRecitedInItsMetre()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        p.Opera[static_cast<std::size_t>(scansio::Opus::amores)][0]->trigger(); // Am. I
        QVERIFY(w.status().elige(w.liber().versus(7), w.liber().metrum(7))); // dicitur atque unum ...
        QCOMPARE(w.status().metrum, scansio::Metrum::pentametrum);
        w.status().numerusversus = 7;
        w.incipeexercitium();
        p.Laboravi->click();
        p.Recita->click();
        const exercitatio::Recitatio& plan = w.recitator().recitatio();
        std::string pedes, quantitates;
        for (const auto& s : plan.syllabae) {
            pedes += static_cast<char>('0' + s.pes);
            quantitates += s.quantitas;
        }
        QCOMPARE(QString::fromStdString(pedes), QStringLiteral("1112234445556"));
        QCOMPARE(QString::fromStdString(quantitates), QStringLiteral("_UU____UU_UU_"));
        p.Recita->click();
        QVERIFY(!w.recitator().recitans());
    }

    // A wholly right attempt hides the engine's rows: they are shown while the
    // verse sounds, and hidden again after.
    void theHiddenRowsShowWhileTheVerseSounds()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        QVERIFY(w.status().elige(scansio::corpus::versus(0)));
        w.incipeexercitium();
        // the engine's scansion of verse I copied with the mouse: wholly right
        auto preme = [](Cancelli* c, int k, Qt::MouseButton b = Qt::LeftButton) {
            const int l = c->latitudocolumnae();
            QTest::mouseClick(c, b, {}, QPoint((k - 1) * l + l / 2, 10));
        };
        preme(p.hexamdiscipuli, 29);
        preme(p.hexamdiscipuli, 20, Qt::RightButton);
        for (int c : {2, 2, 6, 6, 8, 8, 12, 15, 17, 17, 24, 24, 27, 27, 32, 32, 35, 35, 37, 41, 43, 43, 45, 45})
            preme(p.scansiodiscipuli, c);
        for (int c : {41, 32, 24, 15, 6})
            preme(p.scansiodiscipuli, c, Qt::RightButton);
        p.Laboravi->click();
        QVERIFY(p.scansiomagistri->isHidden() && p.hexammagistri->isHidden());
        p.Recita->click();
        QVERIFY(!p.scansiomagistri->isHidden() && !p.hexammagistri->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!w.recitator().recitans(), 10000);
        QVERIFY(p.scansiomagistri->isHidden() && p.hexammagistri->isHidden());
    }

    // Whatever ends the exercise ends the recitation, and darkens its syllable.
    void itStopsWhenTheExerciseChanges_data()
    {
        QTest::addColumn<int>("quomodo");
        QTest::newRow("Recita pressed again") << 0;
        QTest::newRow("Vt pergas") << 1;
        QTest::newRow("a new verse") << 2;
    }
    void itStopsWhenTheExerciseChanges()
    {
        QFETCH(int, quomodo);
        TScandor& w = *w_;
        const auto& p = w.partes();
        iudica(1);
        p.Recita->click();
        QTRY_VERIFY(p.hexammagistri->sonans() > 0); // into the verse
        QElapsedTimer t;
        t.start();
        switch (quomodo) {
        case 0: p.Recita->click(); break;
        case 1: p.Pergisne->click(); break;
        case 2: iudica(2); break;
        }
        QVERIFY2(t.elapsed() < 500, qPrintable(QString::number(t.elapsed())));
        QVERIFY(!w.recitator().recitans());
        QVERIFY(!p.Recita->isChecked());
        QCOMPARE(p.hexammagistri->sonans(), -1);
        QCOMPARE(p.scansiomagistri->sonansprima(), -1);
        QCOMPARE(p.Recita->isEnabled(), quomodo != 1); // the board is empty after Vt pergas
        QTest::qWait(300);
        QCOMPARE(p.hexammagistri->sonans(), -1); // nothing lights up afterwards
    }

    // A verse the engine refused has no recitation: the command stays disabled.
    void aRefusedVerseCannotBeRecited()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        QVERIFY(!w.status().elige("externique iterum thalami"));
        w.incipeexercitium();
        p.Laboravi->click();
        QVERIFY(!p.Recita->isEnabled() && !p.Recita1->isEnabled());
        p.Recita1->trigger();
        QVERIFY(!w.recitator().recitans());
    }

    // An attempt chosen in the log is recited, lit in the log's own rows.
    void anAttemptOfTheLogIsRecited()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        iudica(1, true);
        p.Pergisne->click();
        iudica(2, true);
        p.Pergisne->click();
        QVERIFY(!p.Recita->isEnabled());
        p.Videre->click();
        Visus* v = p.OmnesScansi;
        const OrdinesActorum& o = v->ordines();
        // a cell of the second attempt
        QCOMPARE(w.acta().versus().size(), std::size_t{2});
        QVERIFY(v->isVisible());
        const QRect r = v->visualRect(o.index(4 + 3, 5));
        QVERIFY(r.isValid());
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(p.Recita->isEnabled());
        p.Recita->click();
        const exercitatio::Recitatio plan = w.recitator().recitatio();
        // the plan is the second attempt's, not the first's
        const auto secundus = exercitatio::recitatio(w.acta().versus()[1], w.acta().metra()[1], false, 100);
        QVERIFY(secundus);
        QCOMPARE(plan.syllabae.size(), secundus->syllabae.size());
        for (std::size_t i = 0; i < plan.syllabae.size(); ++i)
            QCOMPARE(plan.syllabae[i].litterae, secundus->syllabae[i].litterae);
        QVERIFY(w.acta().versus()[0] != w.acta().versus()[1]);
        QTRY_VERIFY(w.recitator().recitans() && o.index(4 + 3, plan.syllabae[1].prima + 1).data(Qt::BackgroundRole).isValid());
        // nothing lit in the first attempt's rows
        for (int c = 1; c < o.columnCount(); ++c)
            QVERIFY(!o.index(3, c).data(Qt::BackgroundRole).isValid());
        QTRY_VERIFY_WITH_TIMEOUT(!w.recitator().recitans(), plan.duratio() + 5000);
        for (int c = 1; c < o.columnCount(); ++c)
            QVERIFY(!o.index(4 + 3, c).data(Qt::BackgroundRole).isValid());
    }
};

QTEST_MAIN(RecitatioTest)
#include "recitatio_test.moc"
