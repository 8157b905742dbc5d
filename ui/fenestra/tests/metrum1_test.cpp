// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window through its real widgets: whole exercises played with the mouse.
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

#include "fenestra/Metrum1.h"
#include "cancelli/cancelli.h"
#include "charta.h"
#include "nuntii.h"
#include "impressio/officina.h"
#include "corpus.h"
#include "liber.h"
#include "sonus/sonus.h"
#include "cancelli/visus.h"
#include "acta.h"
#include "notae.h"

namespace {

// Presses and releases a mouse button over column p (1-based) of a grid.
void preme(Cancelli* c, int p, Qt::MouseButton b = Qt::LeftButton)
{
    const int w = c->latitudocolumnae();
    QTest::mouseClick(c, b, {}, QPoint((p - 1) * w + w / 2, 10));
}

int numera(const QImage& img, QRgb color)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == color ? 1 : 0;
    return n;
}

constexpr QRgb caeruleus = 0xff0000ff;
constexpr QRgb ruber = 0xffff0000;
constexpr QRgb flavus = 0xffffff00;

} // namespace

class Metrum1Test : public QObject {
    Q_OBJECT

    // The window every test starts from: new, shown and exposed.
    std::unique_ptr<TScandor> w_;

    // Starts an exercise on corpus verse n, as the verse dialog does.
    void elige(TScandor& w, int n)
    {
        QVERIFY(w.status().elige(scansio::corpus::versus(n - 1)));
        w.status().numerusversus = n - 1;
        w.incipeexercitium();
    }

    // One attempt on verse I, a short mark on its first (long) syllable, judged
    // and cleared: the log holds its four lines and the window is idle.
    void unumconatum(TScandor& w)
    {
        elige(w, 1);
        preme(w.partes().scansiodiscipuli, 2);
        w.partes().Laboravi->click();
        w.partes().Pergisne->click();
    }

    // Copies the engine's scansion of verse I with the mouse.
    void scandeprimum(TScandor& w)
    {
        const auto& p = w.partes();
        preme(p.hexamdiscipuli, 29);                   // the e of classique elided
        preme(p.hexamdiscipuli, 20, Qt::RightButton);  // caesura after lacrimans
        for (int c : {2, 2, 6, 6, 8, 8, 12, 15, 17, 17, 24, 24, 27, 27, 32, 32, 35, 35, 37, 41, 43, 43, 45, 45})
            preme(p.scansiodiscipuli, c);
        for (int c : {41, 32, 24, 15, 6})
            preme(p.scansiodiscipuli, c, Qt::RightButton);
    }

private slots:
    void init()
    {
        w_ = std::make_unique<TScandor>();
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    void cleanup() { w_.reset(); }

    void startUp()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        QCOMPARE(w.windowTitle(), QStringLiteral("P. Vergili Maronis Aeneidos Liber Sextus"));
        QVERIFY(!w.windowIcon().isNull());
        QVERIFY(p.Eligere->isEnabled() && p.Alea->isEnabled() && p.Tempus->isEnabled());
        QVERIFY(!p.Videre->isEnabled() && !p.Imprimere->isEnabled() && !p.sonus->isEnabled());
        QVERIFY(!p.Videre1->isEnabled() && !p.Imprimere1->isEnabled());
        QVERIFY(p.Tempus1->isChecked() && !p.Sonus1->isChecked());
        for (auto* c : {p.scansiodiscipuli, p.hexamdiscipuli, p.scansiomagistri, p.hexammagistri})
            QVERIFY(c->isHidden() && !c->isEnabled());
        QVERIFY(p.Laboravi->isHidden() && p.Pergisne->isHidden() && p.Numerus->isHidden());
        for (auto* s : p.Status)
            QVERIFY(s->text().isEmpty());
        QVERIFY(p.Chrono->text().isEmpty());
        QVERIFY(!p.Clepsydra->isActive() && !p.commentor->isActive());
        // the four panels side by side, the last one's right edge inside the bar
        for (int k = 1; k < 4; ++k)
            QCOMPARE(p.Status[k]->x(), p.Status[k - 1]->geometry().right() + 1);
        QVERIFY(p.Status[3]->geometry().right() < p.Status[3]->parentWidget()->width());
        const QStringList tituli = {"Electio", "Alea", "Visus", "Vestigia", "Tempus", "Sonus", "Auxilium", "Exitus"};
        const QToolButton* b[] = {p.Eligere, p.Alea, p.Videre, p.Imprimere, p.Tempus, p.sonus, p.Auxilium, p.Exire};
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(b[k]->text(), tituli[k]);
            QVERIFY(!b[k]->icon().isNull());
        }
        for (QAction* a : {p.Versumeligere1, p.Versumsortiri1, p.Exire1, p.Tempus1, p.Sonus1, p.Videre1, p.Imprimere1,
                 p.Murisusus1, p.De1})
            QVERIFY(a->shortcut().isEmpty());
        QCOMPARE(p.Versumeligere1->text(), QStringLiteral("Versum &eligere"));
        QCOMPARE(p.De1->text(), QStringLiteral("&De ..."));
    }

    // Alt and a letter choose an item of the open menu: no two items of one
    // menu (nor two menus of the bar) may share that letter, or the letter
    // only moves between them and Enter takes whichever comes next.
    void noTwoItemsOfAMenuShareALetter()
    {
        const auto littera = [](const QString& t) -> QChar {
            for (qsizetype k = 0; k + 1 < t.size(); ++k) {
                if (t[k] != u'&')
                    continue;
                if (t[k + 1] != u'&')
                    return t[k + 1].toLower();
                ++k; // "&&" is a written ampersand
            }
            return {};
        };
        std::function<void(const QString&, const QList<QAction*>&)> perambula;
        perambula = [&](const QString& nomen, const QList<QAction*>& actiones) {
            QHash<QChar, QString> visae;
            for (QAction* a : actiones) {
                if (a->isSeparator())
                    continue;
                const QChar c = littera(a->text());
                if (!c.isNull()) {
                    QVERIFY2(!visae.contains(c),
                        qPrintable(nomen + QStringLiteral(": ") + visae.value(c) + QStringLiteral(" / ") + a->text()));
                    visae.insert(c, a->text());
                }
                if (a->menu() != nullptr)
                    perambula(a->text(), a->menu()->actions());
            }
        };
        const QList<QAction*> tabula = w_->menuBar()->actions();
        QVERIFY(tabula.size() >= 4);
        perambula(QStringLiteral("menubar"), tabula);
        // the caption reads the same, only its letter moved
        QCOMPARE(QString(w_->partes().Exire1->text()).remove(u'&'), QStringLiteral("Exire"));
    }

    // The log view, once shown, scrolls by the keys the student presses.
    void theLogScrollsByTheKeys()
    {
        TScandor& w = *w_;
        for (int k = 0; k < 25; ++k)
            unumconatum(w);
        w.partes().Videre->click();
        Visus* v = w.partes().OmnesScansi;
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v));
        QScrollBar* s = v->verticalScrollBar();
        QVERIFY(s->maximum() > 2 * s->pageStep());
        QCOMPARE(s->value(), 0);
        struct {
            Qt::Key clavis;
            int (*quo)(const QScrollBar&, int ante);
        } const casus[] = {
            {Qt::Key_Down, [](const QScrollBar& b, int a) { return a + b.singleStep(); }},
            {Qt::Key_PageDown, [](const QScrollBar& b, int a) { return a + b.pageStep(); }},
            {Qt::Key_Up, [](const QScrollBar& b, int a) { return a - b.singleStep(); }},
            {Qt::Key_End, [](const QScrollBar& b, int) { return b.maximum(); }},
            {Qt::Key_PageUp, [](const QScrollBar& b, int a) { return a - b.pageStep(); }},
            {Qt::Key_Home, [](const QScrollBar&, int) { return 0; }},
        };
        for (const auto& k : casus) {
            const int ante = s->value();
            QTest::keyClick(QApplication::focusWidget(), k.clavis);
            QCOMPARE(s->value(), k.quo(*s, ante));
        }
    }

    // Book I, verse II: the engine keeps "U U U" in the fifth foot. Its row
    // shows both values at that place, and "Cur ?" tells why.
    void theEnginesRowShowsBothValuesWhereItContradictsTheMetre()
    {
        TScandor& w = *w_;
        QVERIFY(w.status().elige(scansio::liber(1).versus(1)));
        w.incipeexercitium();
        w.scansiodiscipuliKeyPress(Qt::Key_U, QStringLiteral("u")); // one mark, on the first vowel
        w.partes().Laboravi->click();
        Cancelli* m = w.partes().scansiomagistri;
        QVERIFY(m->isVisible());
        const std::string& ostensa = m->linea();
        const std::string& notae = w.status().notaemagistri;
        QCOMPARE(ostensa.size(), notae.size());
        int duplices = 0;
        for (std::size_t k = 0; k < notae.size(); ++k) {
            if (ostensa[k] == notae[k])
                continue;
            QCOMPARE(ostensa[k], '?');
            QVERIFY2(m->ratio(int(k)).startsWith(QStringLiteral("ex metro longa ; regula brevem dat : ")),
                qPrintable(m->ratio(int(k))));
            ++duplices;
        }
        QCOMPARE(duplices, 1);
    }

    // A teacher's text whose lines scan only lexicon first, read with
    // "Machina doctior", then drawn from with the option off: Alea says why
    // nothing starts, instead of doing nothing.
    void aTextThatScansOnlyWithTheLexiconSaysSoWithoutIt()
    {
        TScandor& w = *w_;
        QTemporaryDir d;
        const QString via = d.filePath(QStringLiteral("docta.txt"));
        QFile f(via);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("At pius Aeneas arces quibus altus Apollo\nremigium alarum posuitque immania templa.\n");
        f.close();
        w.partes().Doctior1->trigger();
        QVERIFY(w.status().doctior);
        QVERIFY(w.aperitextum(via));
        w.partes().Doctior1->trigger();
        QVERIFY(!w.status().doctior);
        Nuntii nuntii;
        w.partes().Alea->click();
        QVERIFY(!w.notans());
        QTRY_COMPARE(nuntii.size(), 1);
        QVERIFY2(nuntii.lecti()[0].textus.contains(QStringLiteral("Machina doctiore")), qPrintable(nuntii.omnes()));
        // with the option back on, the draw starts a verse
        w.partes().Doctior1->trigger();
        w.partes().Alea->click();
        QVERIFY(w.notans());
    }

    void aWhollyRightExerciseWithTheMouse()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        elige(w, 1);
        QCOMPARE(p.Numerus->text(), QStringLiteral("Nunc versum I scandimus"));
        QCOMPARE(p.Status[0]->text(), QStringLiteral("Conatus : I"));
        QVERIFY(p.scansiodiscipuli->isVisible() && p.scansiodiscipuli->isEnabled());
        QVERIFY(p.Laboravi->isVisible() && p.Clepsydra->isActive() && p.Tempus->isEnabled());
        QVERIFY(!p.Eligere->isEnabled() && !p.Alea->isEnabled() && !p.Tempus1->isEnabled());
        QCOMPARE(p.scansiodiscipuli->columnae(), 45);
        QCOMPARE(p.scansiodiscipuli->latitudocolumnae(), p.scansiodiscipuli->width() / 45);

        scandeprimum(w);
        QCOMPARE(QString::fromLatin1(w.status().versusdiscipuli.c_str()),
            QStringLiteral("sic fa|tur lacri|mans//cla|ssiqu  i|mmitit ha|benas"));
        QCOMPARE(p.scansiodiscipuli->columnae(), 51);
        QCOMPARE(p.hexamdiscipuli->columnae(), 51);

        QTest::mouseClick(p.Laboravi, Qt::LeftButton);
        QVERIFY(w.status().omniarecta);
        QCOMPARE(p.Status[1]->text(), QStringLiteral("Prosodia emendata : I"));
        QCOMPARE(p.Status[2]->text(), QStringLiteral("Pedes bene secreti : I"));
        QCOMPARE(p.Status[3]->text(), QStringLiteral("Caesura recte posita : I"));
        QVERIFY(p.scansiomagistri->isHidden() && p.hexammagistri->isHidden()); // wholly right: nothing to show
        QVERIFY(p.scansiodiscipuli->isVisible() && !p.scansiodiscipuli->isEnabled());
        QVERIFY(p.Laboravi->isHidden() && p.Pergisne->isVisible() && !p.Clepsydra->isActive());
        QCOMPARE(w.acta().versusscansi().size(), std::size_t{4});
        QVERIFY(!p.Videre->isEnabled());

        QTest::mouseClick(p.Pergisne, Qt::LeftButton);
        QVERIFY(p.Pergisne->isHidden() && p.Numerus->isHidden() && p.Numerus->text().isEmpty());
        QVERIFY(p.Eligere->isEnabled() && p.Alea->isEnabled() && p.Tempus1->isEnabled() && p.Tempus->isEnabled());
        QVERIFY(p.Videre->isEnabled() && p.Imprimere->isEnabled() && p.Videre1->isEnabled());
        QCOMPARE(w.status().tempuselapsum + w.status().lineaepedum + w.status().gradusmonendi, 0);

        // the log view: each mark over its letter, "*" and "#" in the fixed column
        p.Videre->click();
        QVERIFY(p.OmnesScansi->isVisible());
        const auto& o = p.OmnesScansi->ordines();
        const auto cella = [&](int r, int c) { return o.index(r, c).data().toString(); };
        QCOMPARE(o.rowCount(), 5);
        QCOMPARE(cella(1, 0), QStringLiteral("*"));
        QCOMPARE(cella(1, 1), QStringLiteral("s"));
        QCOMPARE(cella(3, 0), QStringLiteral("#"));
        QCOMPARE(cella(2, 1), QStringLiteral("|"));
        // "Cur ?" in the log: the pointer on a cell tells why, on all four rows
        const auto cur = [&](int r, int c) { return o.index(r, c).data(Qt::ToolTipRole).toString(); };
        QCOMPARE(cur(3, 3), QStringLiteral("longa positione : sequuntur c et f trans finem verbi")); // the i of sic
        QCOMPARE(cur(2, 3), cur(3, 3));
        QCOMPARE(cur(0, 2), QStringLiteral("Recte : ") + cur(3, 3));
        const int caesura = static_cast<int>(w.status().versusdiscipuli.find("//")) + 1;
        QVERIFY2(cur(1, caesura).startsWith(QStringLiteral("Recte : caesura penthemimeres")), qPrintable(cur(1, caesura)));
        // the engine's free last syllable, written U/- over three cells
        const int u = static_cast<int>(w.acta().versusscansi()[2].find("U/-")) + 1;
        for (int c = u; c < u + 3; ++c)
            QCOMPARE(cur(2, c), QStringLiteral("syllaba anceps"));
        // the next exercise covers it again
        w.sortireversum(7);
        QVERIFY(p.OmnesScansi->isHidden());
        QCOMPARE(p.Status[0]->text(), QStringLiteral("Conatus : II"));
    }

    // Verse I copied from the engine with the keyboard alone, judged all right
    // through the shortcut of "Laboravi"; Enter presses no button.
    void aWhollyRightExerciseWithTheKeys()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        w.activateWindow(); // shortcuts reach the active window only
        QVERIFY(QTest::qWaitForWindowActive(&w));
        elige(w, 1);
        Cancelli* notae = p.scansiodiscipuli;
        Cancelli* versus = p.hexamdiscipuli;
        notae->setFocus();
        QCOMPARE(notae->cursor(), 0);
        QTest::keyClick(notae, Qt::Key_Right); // the first key shows the cursor on the first vowel
        QCOMPARE(notae->cursor(), 2);
        QCOMPARE(versus->cursor(), 2);
        const auto ad = [&](Cancelli* c, int k) {
            QTest::keyClick(c, Qt::Key_Home);
            for (int i = 1; i < k; ++i)
                QTest::keyClick(c, Qt::Key_Right);
            QCOMPARE(c->cursor(), k);
        };
        QTest::keyClick(notae, Qt::Key_Down);
        QVERIFY(versus->hasFocus());
        ad(versus, 29);
        QTest::keyClick(versus, Qt::Key_E); // the e of classique elided
        ad(versus, 20);
        QTest::keyClick(versus, Qt::Key_Slash); // caesura after lacrimans
        QTest::keyClick(versus, Qt::Key_Up);
        QVERIFY(notae->hasFocus());
        for (int c : {2, 6, 8, 17, 24, 27, 32, 35, 43, 45}) {
            ad(notae, c);
            QTest::keyClick(notae, Qt::Key_L);
        }
        for (int c : {12, 15, 37, 41}) {
            ad(notae, c);
            QTest::keyClick(notae, Qt::Key_U);
        }
        for (int c : {41, 32, 24, 15, 6}) {
            ad(notae, c);
            QTest::keyClick(notae, Qt::Key_B);
        }
        QCOMPARE(QString::fromLatin1(w.status().versusdiscipuli.c_str()),
            QStringLiteral("sic fa|tur lacri|mans//cla|ssiqu  i|mmitit ha|benas"));
        // Tab goes on to Laboravi, where Enter does nothing and the shortcut judges
        QTest::keyClick(notae, Qt::Key_Tab);
        QVERIFY(versus->hasFocus());
        QTest::keyClick(versus, Qt::Key_Tab);
        QVERIFY(p.Laboravi->hasFocus());
        QTest::keyClick(p.Laboravi, Qt::Key_Return);
        QVERIFY(p.Laboravi->isVisible());
        // a button's shortcut presses it visibly: the click follows a moment later
        QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(w.status().omniarecta);
        QVERIFY(p.Pergisne->isVisible());
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(p.Pergisne->isHidden() && p.Eligere->isEnabled());
    }

    // Each key at the cursor does what its button does there, on both rows.
    void eachKeyAtTheCursor()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        elige(w, 1); // "sic fatur lacrimans ...": column 2 is the i of sic
        Cancelli* notae = p.scansiodiscipuli;
        Cancelli* versus = p.hexamdiscipuli;
        const auto N = [&] { return QString::fromLatin1(w.status().notaediscipuli.c_str()); };
        const auto V = [&] { return QString::fromLatin1(w.status().versusdiscipuli.c_str()); };
        notae->setFocus();
        QTest::keyClick(notae, Qt::Key_U); // the first key: at the first vowel, and acts there
        QCOMPARE(N().mid(1, 1), QStringLiteral("U"));
        QTest::keyClick(notae, Qt::Key_Minus);
        QCOMPARE(N().mid(1, 1), QStringLiteral("_"));
        QTest::keyClick(notae, Qt::Key_Backspace);
        QCOMPARE(N().mid(1, 1), QStringLiteral(" "));
        QTest::keyClick(notae, Qt::Key_Space); // the left button's cycle
        QCOMPARE(N().mid(1, 1), QStringLiteral("U"));
        QTest::keyClick(notae, Qt::Key_Delete);
        QTest::keyClick(notae, Qt::Key_Left); // on the s: a consonant takes no mark
        QTest::keyClick(notae, Qt::Key_L);
        QCOMPARE(N().trimmed(), QString());
        QTest::keyClick(notae, Qt::Key_Bar); // a bar after the s, in both lines
        QCOMPARE(V().left(3), QStringLiteral("s|i"));
        QCOMPARE(N().left(3), QStringLiteral(" | "));
        QTest::keyClick(notae, Qt::Key_Right); // onto the bar, which the same key removes
        QTest::keyClick(notae, Qt::Key_B);
        QCOMPARE(V().left(3), QStringLiteral("sic"));
        QTest::keyClick(notae, Qt::Key_End);
        QCOMPARE(notae->cursor(), 45);
        QTest::keyClick(notae, Qt::Key_Right); // the end holds
        QCOMPARE(notae->cursor(), 45);

        QTest::keyClick(notae, Qt::Key_Down);
        QTest::keyClick(versus, Qt::Key_Home);
        for (int i = 1; i < 4; ++i)
            QTest::keyClick(versus, Qt::Key_Right); // the space after sic
        QTest::keyClick(versus, Qt::Key_C);
        QCOMPARE(V().left(6), QStringLiteral("sic//f"));
        QTest::keyClick(versus, Qt::Key_Slash);
        QCOMPARE(V().left(5), QStringLiteral("sic f"));
        QTest::keyClick(versus, Qt::Key_End); // the final s, which cannot be elided
        QTest::keyClick(versus, Qt::Key_Space);
        QCOMPARE(V().right(1), QStringLiteral("s"));
        QCOMPARE(N().size(), V().size());
        QCOMPARE(notae->cursor(), versus->cursor());
    }

    // "Cur ?": one wrong quantity in an otherwise right copy of verse I. Only
    // its column is drawn anew on the student's rows, framed in purple; the
    // pointer resting on it, or on an engine's column, tells why.
    void theWrongMarkAndItsReason()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        elige(w, 1);
        scandeprimum(w);
        preme(p.scansiodiscipuli, 13); // the a of lacri: short (U) becomes long (_), a wrong quantity
        // (the keyboard's cursor, which a judged row no longer shows, out of the way)
        p.scansiodiscipuli->ponecursorem(0);
        p.hexamdiscipuli->ponecursorem(0);
        const QImage notaeante = p.scansiodiscipuli->grab().toImage();
        const QImage versusante = p.hexamdiscipuli->grab().toImage();
        p.Laboravi->click();
        QVERIFY(w.status().prosodiamala && w.status().scansiobona && w.status().caesurabona);
        QVERIFY(p.scansiomagistri->isVisible());

        // the marks row: column 13 (0-based 12) and no other
        const QImage notae = p.scansiodiscipuli->grab().toImage();
        const qreal dpr = notae.devicePixelRatio();
        const int lata = p.scansiodiscipuli->latitudocolumnae();
        QList<int> mutatae;
        for (int k = 0; k < p.scansiodiscipuli->columnae(); ++k) {
            bool mutata = false;
            for (int y = 0; y < notae.height() && !mutata; ++y)
                for (int x = int(k * lata * dpr); x < int((k + 1) * lata * dpr) && !mutata; ++x)
                    mutata = notae.pixel(x, y) != notaeante.pixel(x, y);
            if (mutata)
                mutatae << k;
        }
        QCOMPARE(mutatae, QList<int>{12});
        QCOMPARE(p.scansiodiscipuli->iudicium(12), Cancelli::Iudicium::falsum);
        QVERIFY(numera(notae, 0xff960096) > 20); // purple: the frame and the mark
        QCOMPARE(p.hexamdiscipuli->grab().toImage(), versusante);

        // why, where the pointer rests
        const auto cur = [](Cancelli* c, int k) {
            const int medium = k * c->latitudocolumnae() + c->latitudocolumnae() / 2;
            QHelpEvent e(QEvent::ToolTip, QPoint(medium, 8), c->mapToGlobal(QPoint(medium, 8)));
            QApplication::sendEvent(c, &e);
            const QString t = QToolTip::isVisible() ? QToolTip::text() : QString();
            QToolTip::hideText();
            return t;
        };
        QVERIFY2(cur(p.scansiodiscipuli, 12).startsWith(QStringLiteral("Perperam : ex metro")),
            qPrintable(cur(p.scansiodiscipuli, 12)));
        QVERIFY2(cur(p.scansiodiscipuli, 1).startsWith(QStringLiteral("Recte : longa positione")),
            qPrintable(cur(p.scansiodiscipuli, 1)));
        // the engine's rows: the i of sic (column 2 of "|sic fa|..."), and the caesura
        QCOMPARE(cur(p.scansiomagistri, 2), QStringLiteral("longa positione : sequuntur c et f trans finem verbi"));
        QCOMPARE(cur(p.hexammagistri, 2), cur(p.scansiomagistri, 2));
        const int caesura = static_cast<int>(w.status().versusmagistri.find("//"));
        QVERIFY2(cur(p.hexammagistri, caesura).contains(QStringLiteral("caesura penthemimeres")),
            qPrintable(cur(p.hexammagistri, caesura)));
        QCOMPARE(cur(p.scansiomagistri, 7), QStringLiteral("finis pedis I : spondeus"));

        // the next exercise starts clean
        p.Pergisne->click();
        elige(w, 1);
        QCOMPARE(p.scansiodiscipuli->iudicium(12), Cancelli::Iudicium::nullum);
        QVERIFY(p.scansiodiscipuli->ratio(1).isEmpty() && p.scansiomagistri->ratio(2).isEmpty());
    }

    void aWrongAttemptRevealsTheEnginesRows()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        elige(w, 1);
        preme(p.scansiodiscipuli, 2); // one short mark on a long syllable
        const QImage notae = p.scansiodiscipuli->grab().toImage();
        QVERIFY(numera(notae, caeruleus) > 10);
        QVERIFY(numera(notae, flavus) > p.scansiodiscipuli->width() * 20);
        p.Laboravi->click();
        QVERIFY(w.status().prosodiamala && w.status().scansionulla && w.status().caesuranulla);
        QVERIFY(p.scansiomagistri->isVisible() && p.hexammagistri->isVisible());
        QCOMPARE(p.scansiomagistri->columnae(), 54);
        const QImage magistri = p.scansiomagistri->grab().toImage();
        QVERIFY(numera(magistri, ruber) > 30);
        QCOMPARE(numera(magistri, caeruleus), 0);
        QCOMPARE(p.Status[1]->text(), QStringLiteral("Prosodia emendata : "));
        QCOMPARE(w.acta().versusscansi().size(), std::size_t{4});
    }

    // The grid draws its row when it is handed a line, and only then: a
    // repaint asked for by the window system shows the row it drew last.
    void aRepaintWithoutANewLineDrawsNothingNew()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        elige(w, 1);
        const int picturae = p.scansiodiscipuli->picturae();
        const QImage ante = p.scansiodiscipuli->grab().toImage();
        w.status().notaediscipuli[1] = 'U'; // changed behind the grid's back
        p.scansiodiscipuli->repaint();
        QCOMPARE(p.scansiodiscipuli->picturae(), picturae);
        QCOMPARE(p.scansiodiscipuli->grab().toImage(), ante);
        preme(p.scansiodiscipuli, 6); // a real click hands the grid its line: drawn once more
        QCOMPARE(p.scansiodiscipuli->picturae(), picturae + 1);
        QCOMPARE(p.scansiodiscipuli->linea(), w.status().notaediscipuli);
    }

    void nothingMarkedDiffersBetweenLaboraviAndTimeOut()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        elige(w, 1);
        p.Laboravi->click();
        QVERIFY(w.status().nihilactum);
        QVERIFY(p.scansiomagistri->isHidden());
        QVERIFY(w.acta().vacua());
        p.Pergisne->click();
        QVERIFY2(!p.Videre->isEnabled(), "an empty log cannot be viewed");

        w.status().spatiumtemporis = 10;
        elige(w, 1);
        for (int k = 1; k <= 11; ++k)
            w.ClepsydraTimer();
        QCOMPARE(p.Chrono->text(), QStringLiteral("I"));
        QVERIFY(p.Laboravi->isVisible());
        w.ClepsydraTimer(); // tick 12: time is out
        QVERIFY(p.Chrono->text().isEmpty() && p.Laboravi->isHidden() && !p.Clepsydra->isActive());
        QVERIFY(w.status().nihilactum);
        QVERIFY(p.scansiomagistri->isVisible());
        QCOMPARE(w.acta().versusscansi().size(), std::size_t{4});
        QCOMPARE(w.acta().versusscansi()[0], std::string(45, ' '));
        QVERIFY(p.Pergisne->isVisible());
        QCOMPARE(w.sonus().rogationes(exercitatio::Clip::carillon), 1); // the chime rings with the sound off
    }

    // "Laboravi" with nothing marked shows neither the engine's rows nor a
    // line of the log: the student's rows should then give none of the
    // engine's marks away either, by a frame or by a reason under the pointer.
    void nothingMarkedOnLaboraviFramesNothing()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        elige(w, 1);
        p.Laboravi->click();
        QVERIFY(w.status().nihilactum);
        QVERIFY(p.scansiomagistri->isHidden());
        int framed = 0;
        for (int k = 0; k < static_cast<int>(w.status().versusdiscipuli.size()); ++k)
            framed += p.scansiodiscipuli->iudicium(k) != Cancelli::Iudicium::nullum
                || p.hexamdiscipuli->iudicium(k) != Cancelli::Iudicium::nullum;
        QCOMPARE(framed, 0);
        // and no reason under the pointer tells where a mark goes
        for (int k = 0; k < static_cast<int>(w.status().versusdiscipuli.size()); ++k)
            QVERIFY(p.scansiodiscipuli->ratio(k).isEmpty() && p.hexamdiscipuli->ratio(k).isEmpty());
    }

    void withSoundTheCommentsEndWithVtPergas()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        p.Sonus1->trigger();
        QVERIFY(w.status().sonusvolo && p.Sonus1->isChecked() && p.sonus->isEnabled());
        elige(w, 1);
        preme(p.scansiodiscipuli, 2);
        p.Laboravi->click();
        QVERIFY(p.commentor->isActive());
        QCOMPARE(p.commentor->interval(), 10);
        QVERIFY(p.Pergisne->isHidden());
        w.commentorTimer();
        QCOMPARE(p.commentor->interval(), 4000);
        QCOMPARE(w.sonus().ultima(), exercitatio::Clip::malaprosodia);
        w.commentorTimer();
        QCOMPARE(w.sonus().ultima(), exercitatio::Clip::nihilscansio);
        QVERIFY(p.Pergisne->isHidden());
        w.commentorTimer();
        QCOMPARE(w.sonus().ultima(), exercitatio::Clip::nihilcaesura);
        QVERIFY(p.Pergisne->isVisible() && !p.commentor->isActive());
        p.Pergisne->click();
        QCOMPARE(p.commentor->interval(), 1);
        // the button switches the sound off again; then only the menu can switch it on
        p.sonus->click();
        QVERIFY(!w.status().sonusvolo && !p.Sonus1->isChecked() && !p.sonus->isEnabled());
    }

    void theClockOffLeavesNoCountdown()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        w.status().horologiumvolo = false;
        w.ponehorologium(false);
        elige(w, 1);
        QVERIFY(!p.Clepsydra->isActive() && !p.Tempus->isEnabled() && p.Chrono->text().isEmpty());
        p.Laboravi->click();
        p.Pergisne->click();
        QVERIFY(!p.Tempus->isEnabled() && p.Tempus1->isEnabled());
    }

    // A pentameter of the Amores marked with the mouse and judged: the
    // student's copy of the engine's scansion (five bars, the diaeresis as
    // the caesura), then one slip at a time on each count. The counters, the
    // engine's rows, and the log view's reasons in the pentameter's terms.
    void aPentameterJudged_data()
    {
        QTest::addColumn<int>("lapsus");
        QTest::addColumn<QString>("vexilla"); // nihil, pros n/b/m, prava, scans n/b/m, caes n/b/m, recta
        QTest::newRow("all right") << 0 << QStringLiteral("001000100101");
        QTest::newRow("the free last syllable short, by the keys") << 1 << QStringLiteral("001000100101");
        QTest::newRow("prosody: the long at the middle short") << 2 << QStringLiteral("000100100100");
        QTest::newRow("feet: the last bar left out") << 3 << QStringLiteral("001000010100");
        QTest::newRow("caesura: after dicitur") << 4 << QStringLiteral("001000100010");
        QTest::newRow("caesura: none") << 5 << QStringLiteral("001000101000");
    }

    void aPentameterJudged()
    {
        QFETCH(int, lapsus);
        QFETCH(QString, vexilla);
        TScandor& w = *w_;
        const auto& p = w.partes();
        p.Opera[static_cast<std::size_t>(scansio::Opus::amores)][0]->trigger(); // Am. I
        // line 8, Am. I 1, 4, as the verse dialog starts it
        QVERIFY(w.status().elige(w.liber().versus(7), w.liber().metrum(7)));
        QCOMPARE(w.status().metrum, scansio::Metrum::pentametrum);
        w.status().numerusversus = 7;
        w.status().liber = w.liber().nomen();
        w.incipeexercitium();
        QCOMPARE(QString::fromLatin1(w.status().versusmagistri.c_str()),
            QStringLiteral("|dicitur| atqu u|num| // surripu|isse pe|dem|"));

        preme(p.hexamdiscipuli, 13); // the e of atque elided
        for (int c : {2, 2, 4, 6, 9, 9, 15, 15, 17, 17, 21, 21, 24, 26, 27, 27, 30, 33, 35, 35})
            preme(p.scansiodiscipuli, c);
        preme(p.hexamdiscipuli, 19, Qt::RightButton); // the diaeresis after unum
        for (int c : {34, 27, 18, 15, 7})
            preme(p.scansiodiscipuli, c, Qt::RightButton);
        const std::string& v = w.status().versusdiscipuli;
        QCOMPARE(QString::fromLatin1(v.c_str()), QStringLiteral("dicitur| atqu  u|num|//surripu|isse pe|dem"));
        QCOMPARE(QString::fromLatin1(w.status().notaediscipuli.c_str()),
            QStringLiteral(" _ U U | _     _| _ |// _  U U|_  U  U| _ "));

        const auto columna = [&](std::size_t k) { return static_cast<int>(k) + 1; };
        switch (lapsus) {
        case 1: // End, one letter back, u: a short mark on the e of dem
            QTest::keyClick(p.scansiodiscipuli, Qt::Key_End);
            QTest::keyClick(p.scansiodiscipuli, Qt::Key_Left);
            QTest::keyClick(p.scansiodiscipuli, Qt::Key_U);
            QCOMPARE(w.status().notaediscipuli.back(), ' ');
            QCOMPARE(w.status().notaediscipuli[w.status().notaediscipuli.size() - 2], 'U');
            break;
        case 2: // long, blank, short
            for (int k = 0; k < 2; ++k)
                preme(p.scansiodiscipuli, columna(v.find("um|//")));
            break;
        case 3: preme(p.scansiodiscipuli, columna(v.rfind('|')), Qt::RightButton); break;
        case 4:
            preme(p.hexamdiscipuli, columna(v.find("//")), Qt::RightButton);
            preme(p.hexamdiscipuli, columna(v.find(' ')), Qt::RightButton);
            break;
        case 5: preme(p.hexamdiscipuli, columna(v.find("//")), Qt::RightButton); break;
        default: break;
        }
        p.Laboravi->click();
        QString facta;
        for (bool b : w.status().vexilla())
            facta += QLatin1Char(b ? '1' : '0');
        QCOMPARE(facta, vexilla);
        const auto numerus = [](bool b) { return QString::fromLatin1(b ? "I" : ""); }; // nought is written as nothing
        QCOMPARE(p.Status[1]->text(), QStringLiteral("Prosodia emendata : ") + numerus(w.status().prosodiabona));
        QCOMPARE(p.Status[2]->text(), QStringLiteral("Pedes bene secreti : ") + numerus(w.status().scansiobona));
        QCOMPARE(p.Status[3]->text(), QStringLiteral("Caesura recte posita : ") + numerus(w.status().caesurabona));
        QCOMPARE(p.scansiomagistri->isVisible(), !w.status().omniarecta);
        if (!w.status().omniarecta)
            QCOMPARE(p.hexammagistri->columnae(), static_cast<int>(w.status().versusmagistri.size()));
        // the engine's rows say why as a pentameter: the diaeresis where the engine put it
        const int diaeresis = static_cast<int>(w.status().versusmagistri.find("//"));
        QVERIFY2(p.hexammagistri->ratio(diaeresis).contains(QStringLiteral("diaeresis")),
            qPrintable(p.hexammagistri->ratio(diaeresis)));

        // the log: the four lines, the metre of the entry, and the same reasons
        // in the view as in the window's rows
        QCOMPARE(w.acta().metra(), std::vector<scansio::Metrum>{scansio::Metrum::pentametrum});
        QCOMPARE(QString::fromLatin1(w.acta().versusscansi()[3].c_str()),
            QStringLiteral("#|DICITUR| ATQU U|NUM| // SURRIPU|ISSE PE|DEM|"));
        p.Pergisne->click();
        p.Videre->click();
        const auto& o = p.OmnesScansi->ordines();
        for (int c = 0; c < static_cast<int>(w.status().versusmagistri.size()); ++c)
            QCOMPARE(o.index(3, c + 1).data(Qt::ToolTipRole).toString(), p.hexammagistri->ratio(c));
    }

    // "Machina doctior" through the window: what the lexicon-first scan
    // decides is drawn on the engine's rows (a synizesis one long mark on
    // the first vowel, a consonantal i or a hypermetric syllable no mark, a
    // spondaic fifth foot two longs), and the student marks it with the mouse
    // or the keys as they stand: right as the scan reads it, wrong as the
    // rules would read the letters, and told why.
    void whatTheLexiconDecidesOnTheRows_data()
    {
        QTest::addColumn<int>("liber");
        QTest::addColumn<int>("numerus");
        QTest::addColumn<QString>("acus");       // the letter in brackets
        QTest::addColumn<QChar>("magister");      // the engine's mark over it
        QTest::addColumn<QString>("nota");        // what the student gives it: "_", "U" or ""
        QTest::addColumn<bool>("claves");         // by the keys, else by the mouse
        QTest::addColumn<bool>("recte");
        QTest::addColumn<QString>("sententia");   // how the reason begins
        const QString nulla;
        QTest::newRow("synizesis: the first vowel long, by the keys")
            << 1 << 195 << "d[e]inde" << QChar('_') << "_" << true << true << "Recte : synizesis";
        QTest::newRow("synizesis: the first vowel long, by the mouse")
            << 1 << 195 << "d[e]inde" << QChar('_') << "_" << false << true << "Recte : synizesis";
        QTest::newRow("synizesis: the second vowel unmarked")
            << 1 << 195 << "de[i]nde" << QChar(' ') << nulla << false << true << "";
        QTest::newRow("synizesis: the second vowel marked")
            << 1 << 195 << "de[i]nde" << QChar(' ') << "U" << false << false
            << "Perperam : nulla syllaba : synizesis";
        QTest::newRow("a consonantal i unmarked")
            << 1 << 73 << "conub[i]o" << QChar(' ') << nulla << true << true << "";
        QTest::newRow("a consonantal i marked, by the keys")
            << 1 << 73 << "conub[i]o" << QChar(' ') << "U" << true << false << "Perperam : nulla syllaba : consonans";
        QTest::newRow("a hypermetric syllable marked")
            << 1 << 332 << "locorumqu[e]" << QChar(' ') << "U" << false << false
            << "Perperam : nulla syllaba : syllaba hypermetra";
        QTest::newRow("a spondaic fifth foot: its first long")
            << 2 << 68 << "circ[u]mspexit" << QChar('_') << "_" << false << true << "Recte";
        QTest::newRow("a spondaic fifth foot: marked as a dactyl, by the keys")
            << 2 << 68 << "circ[u]mspexit" << QChar('_') << "U" << true << false << "Perperam : versus spondiacus";
    }

    void whatTheLexiconDecidesOnTheRows()
    {
        QFETCH(int, liber);
        QFETCH(int, numerus);
        QFETCH(QString, acus);
        QFETCH(QChar, magister);
        QFETCH(QString, nota);
        QFETCH(bool, claves);
        QFETCH(bool, recte);
        QFETCH(QString, sententia);
        TScandor& w = *w_;
        const auto& p = w.partes();
        p.Doctior1->trigger();
        QVERIFY(w.status().doctior);
        QVERIFY(w.status().elige(scansio::liber(liber).versus(numerus - 1)));
        QVERIFY(w.status().exlexico);
        w.status().numerusversus = numerus - 1;
        w.incipeexercitium();

        // where the letter stands: in the student's line as it begins, and in the engine's
        const std::string a = acus.toStdString();
        std::string verbum = a;
        verbum.erase(std::remove_if(verbum.begin(), verbum.end(), [](char c) { return c == '[' || c == ']'; }),
            verbum.end());
        const auto intra = a.find('[');
        const std::size_t d = w.status().versusdiscipuli.find(verbum);
        QVERIFY(d != std::string::npos);
        const int columna = static_cast<int>(d + intra) + 1;
        std::size_t m = 0; // the engine's column: the word with its bars and caesura taken out
        const std::string& V = w.status().versusmagistri;
        for (std::size_t k = 0, n = 0; k < V.size() && m == 0; ++k) {
            if (V[k] == '|' || V[k] == '/')
                continue;
            std::size_t j = k, l = 0;
            for (; j < V.size() && l < verbum.size(); ++j) {
                if (V[j] == '|' || V[j] == '/')
                    continue;
                if (V[j] != verbum[l])
                    break;
                if (l++ == intra)
                    n = j;
            }
            if (l == verbum.size())
                m = n + 1;
        }
        QVERIFY2(m > 0, V.c_str());
        QCOMPARE(QChar::fromLatin1(w.status().notaemagistri[m - 1]), magister);

        const char vult = nota.isEmpty() ? ' ' : nota.at(0).toLatin1();
        if (claves) {
            QTest::keyClick(p.scansiodiscipuli, Qt::Key_Home);
            for (int k = 1; k < columna; ++k)
                QTest::keyClick(p.scansiodiscipuli, Qt::Key_Right);
            QCOMPARE(p.scansiodiscipuli->cursor(), columna);
            if (vult == ' ')
                QTest::keyClick(p.scansiodiscipuli, Qt::Key_Delete);
            else
                QTest::keyClick(p.scansiodiscipuli, vult == 'U' ? Qt::Key_U : Qt::Key_L);
        } else {
            for (int k = 0; k < 3 && w.status().notaediscipuli[static_cast<std::size_t>(columna - 1)] != vult; ++k)
                preme(p.scansiodiscipuli, columna);
        }
        QCOMPARE(w.status().notaediscipuli[static_cast<std::size_t>(columna - 1)], vult);
        QCOMPARE(p.scansiodiscipuli->linea()[static_cast<std::size_t>(columna - 1)], vult);
        if (vult == ' ') { // one mark elsewhere, so that something was done
            const int prima = exercitatio::primavocalis(w.status());
            QVERIFY(prima != columna);
            preme(p.scansiodiscipuli, prima);
        }

        p.Laboravi->click();
        // the engine's rows are drawn as the scan read the verse
        QVERIFY(p.scansiomagistri->isVisible());
        QCOMPARE(QChar::fromLatin1(p.scansiomagistri->linea()[m - 1]), magister);
        QCOMPARE(p.scansiodiscipuli->iudicium(columna - 1) == Cancelli::Iudicium::nullum, recte);
        const QString ratio = p.scansiodiscipuli->ratio(columna - 1);
        QVERIFY2(ratio.startsWith(sententia), qPrintable(ratio));
    }

    void aRandomDrawStartsAnAcceptedVerse()
    {
        TScandor& w = *w_;
        w.partes().Alea->click();
        QVERIFY(w.status().scansiofacta);
        QVERIFY(w.partes().Numerus->text().startsWith(QStringLiteral("Nunc versum ")));
        QVERIFY(w.partes().Laboravi->isVisible());
    }

    void vestigiaWithoutAPrinterSaySoAndLoseNothing()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        unumconatum(w);
        Nuntii nuntii;
        p.Imprimere->click();
        QTRY_COMPARE_WITH_TIMEOUT(nuntii.size(), 1, 30000);
        QCOMPARE(nuntii.lecti()[0].textus, QStringLiteral("Nullum typographum invenio : vestigia imprimere non possum."));
        QCOMPARE(nuntii.lecti()[0].titulus, QStringLiteral("Vestigia"));
        // no English button; and the offer of a PDF instead
        QCOMPARE(nuntii.lecti()[0].globuli, (QStringList{QStringLiteral("Intellego"), QStringLiteral("In plicam PDF ...")}));
        // the spacer and the summary stay in the log, which keeps every line
        QCOMPARE(w.acta().versusscansi().size(), std::size_t{6});
        QCOMPARE(w.acta().versusscansi()[5], std::string("Scandere conatus es I  versum."));
        QVERIFY(p.Videre->isEnabled() && p.Imprimere->isEnabled());

        // a second verse and a second printout: the first summary stays between
        // the two entries, and a new one closes the log
        elige(w, 1);
        preme(p.scansiodiscipuli, 6);
        p.Laboravi->click();
        p.Pergisne->click();
        p.Imprimere->click();
        QTRY_COMPARE_WITH_TIMEOUT(nuntii.size(), 2, 30000);
        QCOMPARE(nuntii.lecti()[1].textus, nuntii.lecti()[0].textus);
        const auto& l = w.acta().versusscansi();
        QCOMPARE(l.size(), std::size_t{12});
        QCOMPARE(l[4], std::string(53, ' '));
        QCOMPARE(l[6], w.status().notaediscipuli);
        QCOMPARE(l[11], std::string("Scandere conatus es II  versus."));
        QCOMPARE(p.OmnesScansi->ordines().rowCount(), 9); // the printouts' lines stay out of the view
    }

    // Without a printer the message offers a PDF; the menu item makes one at
    // any time between exercises. Both through the platform's save dialog, and
    // the file read back: every line of the log, in order, letter for letter.
    void vestigiaInAPdf()
    {
        QTemporaryDir dir;
        TScandor& w = *w_;
        const auto& p = w.partes();
        QVERIFY(!p.VestigiaPDF1->isEnabled()); // an empty log
        elige(w, 1);
        preme(p.scansiodiscipuli, 2);
        QVERIFY(!p.VestigiaPDF1->isEnabled()); // nor while marking
        p.Laboravi->click();
        p.Pergisne->click();
        QVERIFY(p.VestigiaPDF1->isEnabled());

        // answers the save dialog with a file of the test's folder
        const auto responde = [&](const QString& nomen) {
            QTimer* t = new QTimer(&w);
            connect(t, &QTimer::timeout, t, [t, &dir, nomen] {
                for (QWidget* x : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QFileDialog*>(x); d && d->isVisible()) {
                        t->deleteLater();
                        // the name typed in, as a student would
                        if (auto* e = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                            e->setText(dir.filePath(nomen));
                        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection); // inside its own loop
                    }
            });
            t->start(20);
        };
        const auto lege = [](const QString& pdf) {
            const charta::Exitus e = charta::exsequere(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
            return QString::fromUtf8(e.textus).remove(QRegularExpression(QStringLiteral("\\s")));
        };
        const auto expectatum = [&](bool summa) {
            exercitatio::Acta a = w.acta();
            if (summa)
                a.adscribesummam(w.status().conatus);
            QString s;
            for (const auto& l : exercitatio::lineaeimprimendae(a))
                s += QString::fromLatin1(l.textus.c_str());
            return s.remove(QRegularExpression(QStringLiteral("\\s")));
        };

        responde(QStringLiteral("menu.pdf"));
        p.VestigiaPDF1->trigger();
        QTRY_VERIFY(QFile::exists(dir.filePath(QStringLiteral("menu.pdf"))));
        QCOMPARE(w.acta().versusscansi().size(), std::size_t{4}); // the log itself is not touched
        QCOMPARE(lege(dir.filePath(QStringLiteral("menu.pdf"))), expectatum(true));

        // where it cannot be written, the message says why in Latin
        {
            Nuntii nuntii;
            responde(QStringLiteral("nusquam/menu.pdf"));
            p.VestigiaPDF1->trigger();
            QTRY_COMPARE(nuntii.size(), 1);
            QCOMPARE(nuntii.lecti()[0].textus,
                QStringLiteral("Plicam %1 scribere non possum : nulla capsa aut plica huius nominis est. "
                               "Vestigia servata non sunt.")
                    .arg(dir.filePath(QStringLiteral("nusquam/menu.pdf"))));
        }

        // "Vestigia" without a printer, and the message's second button
        QTimer* t = new QTimer(&w);
        connect(t, &QTimer::timeout, t, [t] {
            for (QWidget* x : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMessageBox*>(x); m && m->isVisible() && m->buttons().size() == 2) {
                    t->deleteLater();
                    for (QAbstractButton* b : m->buttons())
                        if (b->text() == QStringLiteral("In plicam PDF ..."))
                            b->click();
                }
        });
        t->start(20);
        responde(QStringLiteral("nuntius.pdf"));
        p.Imprimere->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("nuntius.pdf"))), 30000);
        QCOMPARE(w.acta().versusscansi().size(), std::size_t{6}); // the printout's closing lines, once
        QCOMPARE(lege(dir.filePath(QStringLiteral("nuntius.pdf"))), expectatum(false));
    }

    // Run by ctest beside a private CUPS whose default queue writes PDF files.
    void vestigiaOnTheRealPrinter()
    {
        if (const QString cur = charta::cursusimpeditus(); !cur.isEmpty())
            QSKIP(qPrintable(cur));
        const QDateTime ante = QDateTime::currentDateTime().addSecs(-1);
        TScandor& w = *w_;
        elige(w, 1);
        preme(w.partes().scansiodiscipuli, 2);
        w.partes().Laboravi->click();
        w.partes().Pergisne->click();
        Nuntii nuntii;
        w.partes().Imprimere->click();
        const QString pdf = charta::exspecta(QStringLiteral("Vestigia"), ante, QStringLiteral("vestigia-cups"));
        QVERIFY2(!pdf.isEmpty(), "no printout landed");
        QVERIFY2(charta::atramentum(charta::pinge(pdf, 50, QStringLiteral("vestigia-cups"))) > 200,
            "the printed page is blank");
        QTRY_VERIFY_WITH_TIMEOUT(!impressio::occupata(), 30000);
        QVERIFY2(nuntii.isEmpty(), qPrintable(nuntii.omnes()));
    }

    // Run by ctest beside the private CUPS, frozen by SIGSTOP for the test: a
    // printing service that takes the connection and never answers. The click
    // comes straight back, the window goes on with its events, and a few
    // seconds later the student reads that the printer does not answer; a
    // second click meanwhile is told that the first printout still waits.
    // Once the service wakes, the printout given up on does not come out after
    // all, and the next click prints.
    void vestigiaWhileThePrinterIsSilent()
    {
        if (const QString cur = charta::cursusimpeditus(); !cur.isEmpty())
            QSKIP(qPrintable(cur));
        const QDateTime ante = QDateTime::currentDateTime().addSecs(-1);
        const int opera = charta::opera();
        QVERIFY(opera >= 0);
        TScandor& w = *w_;
        const auto& p = w.partes();
        unumconatum(w);
        Nuntii nuntii;
        int ictus = 0;
        QTimer metronomus;
        metronomus.setInterval(100);
        connect(&metronomus, &QTimer::timeout, [&ictus] { ++ictus; });
        metronomus.start();

        charta::Silentium silentium;
        QVERIFY2(silentium.factum(), "the private cupsd could not be frozen");
        QElapsedTimer t;
        t.start();
        p.Imprimere->click();
        QVERIFY2(t.elapsed() < 3000, qPrintable(QStringLiteral("the click took %1 ms").arg(t.elapsed())));
        QCOMPARE(w.acta().versusscansi().size(), std::size_t{6}); // the spacer and the summary, once
        const int ictusante = ictus;
        QTRY_VERIFY_WITH_TIMEOUT(!nuntii.isEmpty(), 30000);
        qInfo("the message came %lld ms after the click", static_cast<long long>(t.elapsed()));
        QCOMPARE(nuntii.lecti()[0].textus, QStringLiteral("Typographus non respondet : vestigia imprimere non possum."));
        QCOMPARE(nuntii.lecti()[0].titulus, QStringLiteral("Vestigia"));
        QCOMPARE(nuntii.lecti()[0].globuli, QStringList{QStringLiteral("Intellego")});
        // about fifty ticks of the 100 ms timer while the window waited; a
        // frozen window has none
        qInfo("%d ticks of the 100 ms timer meanwhile", ictus - ictusante);
        QVERIFY2(ictus - ictusante >= 10, qPrintable(QStringLiteral("%1 ticks").arg(ictus - ictusante)));

        // the first printout still hangs on the service: the second is not sent
        QVERIFY(impressio::occupata());
        p.Imprimere->click();
        QTRY_COMPARE_WITH_TIMEOUT(nuntii.size(), 2, 30000);
        QCOMPARE(nuntii.lecti()[1].textus,
            QStringLiteral("Typographus opus prius nondum absolvit : vestigia imprimere non possum."));
        QCOMPARE(w.acta().versusscansi().size(), std::size_t{8});

        // the service wakes and answers the thread that was left waiting
        QVERIFY(silentium.solve());
        QTRY_VERIFY_WITH_TIMEOUT(!impressio::occupata(), 60000);
        QCOMPARE(nuntii.size(), 2);
        p.Imprimere->click();
        const QString pdf = charta::exspecta(QStringLiteral("Vestigia"), ante, QStringLiteral("vestigia-silentium"));
        QVERIFY2(!pdf.isEmpty(), "no printout landed once the printer woke");
        QVERIFY2(charta::atramentum(charta::pinge(pdf, 50, QStringLiteral("vestigia-silentium"))) > 200,
            "the printed page is blank");
        QTRY_VERIFY_WITH_TIMEOUT(!impressio::occupata(), 30000);
        QCOMPARE(nuntii.size(), 2);
        // one job reached the queue: the one given up on never did
        QCOMPARE(charta::opera(), opera + 1);
    }

    // The window closed while its printout hangs on a frozen cupsd: when the
    // service wakes, the printing thread ends on its own, touching nothing
    // of the window's (AddressSanitizer watches), and prints nothing.
    void windowClosedWhileThePrinterIsSilent()
    {
        if (const QString cur = charta::cursusimpeditus(); !cur.isEmpty())
            QSKIP(qPrintable(cur));
        const int opera = charta::opera();
        QVERIFY(opera >= 0);
        charta::Silentium silentium;
        QVERIFY2(silentium.factum(), "the private cupsd could not be frozen");
        unumconatum(*w_);
        w_->partes().Imprimere->click();
        QTest::qWait(200);
        QVERIFY(impressio::occupata());
        w_.reset();
        QVERIFY(silentium.solve());
        QTRY_VERIFY_WITH_TIMEOUT(!impressio::occupata(), 60000);
        QTest::qWait(500); // anything the thread might still post
        QCOMPARE(charta::opera(), opera);
    }

    // Hundreds of exercises with random clicks: no crash, no leak, the lines stay sound.
    void aLongSession()
    {
        TScandor& w = *w_;
        const auto& p = w.partes();
        std::mt19937 alea(42);
        for (int k = 0; k < 300; ++k) {
            w.sortireversum(alea());
            for (int c = 0; c < 25; ++c) {
                Cancelli* g = alea() % 2 ? p.scansiodiscipuli : p.hexamdiscipuli;
                const int x = static_cast<int>(alea() % 640) - 10;
                QTest::mouseClick(g, alea() % 2 ? Qt::LeftButton : Qt::RightButton, {}, QPoint(x, 5));
            }
            QCOMPARE(w.status().notaediscipuli.size(), w.status().versusdiscipuli.size());
            if (k % 3 == 0) {
                p.Laboravi->click();
            } else {
                while (p.Laboravi->isVisible())
                    w.ClepsydraTimer();
            }
            p.Pergisne->click();
        }
        QCOMPARE(w.status().conatus, 300);
        p.Videre->click();
        QVERIFY(p.OmnesScansi->ordines().rowCount() > 100);
    }
};

QTEST_MAIN(Metrum1Test)
#include "metrum1_test.moc"
