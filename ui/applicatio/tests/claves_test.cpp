// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The program by the keyboard alone, with real keys on a real X server
// (xvfb-run, xdotool): an exercise started through the menu, at random or by
// the verse dialog, takes the keys on its marks row; Alt+S, E, Enter opens the
// verse dialog and never ends the program. On the offscreen platform there is
// no keyboard focus of the window system to lose, so the test runs only there.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "applicatio/applicatio.h"
#include "cancelli/cancelli.h"
#include "dialogi/rotula.h"

namespace {

bool xdotool() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Real key strokes, as the X server delivers them to the window that has its focus.
void claves(const QStringList& claves)
{
    QProcess::execute(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                                     QStringLiteral("120")} + claves);
    QTest::qWait(300);
}

} // namespace

class ClavesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Applicatio> a_;

    void incipe()
    {
        a_ = std::make_unique<Applicatio>();
        TScandor& w = a_->scandor;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }

    // After the start of an exercise: the marks row has the keys, and "l" marks a long syllable there.
    void notaclave()
    {
        TScandor& w = a_->scandor;
        QVERIFY(w.notans());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.partes().scansiodiscipuli));
        const std::string ante = w.status().notaediscipuli;
        claves({QStringLiteral("l")});
        QVERIFY2(w.status().notaediscipuli != ante, "the key did not mark");
        QVERIFY(QApplication::activePopupWidget() == nullptr); // no menu opened by it
    }

private slots:
    void initTestCase()
    {
        if (!xdotool())
            QSKIP("real keys need an X server (xvfb.sh)");
    }
    void cleanup() { a_.reset(); }

    // Alt+S, S: a verse drawn at random.
    void aRandomVerseByTheMenuTakesTheKeys()
    {
        incipe();
        claves({QStringLiteral("alt+s"), QStringLiteral("s")});
        notaclave();
    }

    // Alt+S, E, Enter: the verse dialog, not the end of the program; in it, by
    // Tab and the arrow keys, verse I, and Space on "Consentio".
    void theVerseDialogByTheKeysTakesTheKeys()
    {
        incipe();
        TScandor& w = a_->scandor;
        // the dialog waits in its own loop: it is driven from there
        bool peractum = false;
        QTimer::singleShot(0, &w, [&] { claves({QStringLiteral("alt+s"), QStringLiteral("e"), QStringLiteral("Return")}); });
        QTimer::singleShot(1500, &w, [&] {
            TScandor2& d = a_->scandor2();
            const auto inest = [&](QWidget* quod) {
                QWidget* f = QApplication::focusWidget();
                return f == quod || quod->isAncestorOf(f);
            };
            const auto ad = [&](QWidget* quod) {
                for (int k = 0; k < 8 && !inest(quod); ++k)
                    claves({QStringLiteral("Tab")});
                return inest(quod);
            };
            if (QApplication::activeModalWidget() != &d || !ad(d.UpDown1))
                return d.reject();
            claves({QStringLiteral("Up")});
            if (d.Versus->text().isEmpty() || !ad(d.Consentio))
                return d.reject();
            claves({QStringLiteral("space")});
            peractum = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(peractum, 20000);
        QVERIFY(w.isVisible()); // Enter chose the dialog, not Exire
        QTRY_VERIFY(!a_->scandor2().isVisible());
        QTRY_VERIFY(w.isActiveWindow());
        notaclave();
    }
};

QTEST_MAIN(ClavesTest)
#include "claves_test.moc"
