// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock dialog: the time a student has for a verse, set on the tens and
// hundreds of seconds or typed in, and the clock switched off and on.

#include "dialogi/Chrono.h"
#include "adiumenta.h"
#include "dominusfictus.h"
#include "numerusromanus.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QtTest>

namespace {

QMap<QChar, TRotula*> rotulae(THorologium& h)
{
    return {{QLatin1Char('d'), h.UpDown1}, {QLatin1Char('c'), h.UpDown2}};
}

} // namespace

class ProbatioChrono : public QObject {
    Q_OBJECT
private slots:
    void apertio();
    void spatium_data();
    void spatium();
    void nolo();
    void cancello_data();
    void cancello();
};

// A fresh dialog offers the clock with ninety seconds: XC, and no hundreds.
void ProbatioChrono::apertio()
{
    DominusFictus dominus;
    THorologium h(dominus, nullptr);
    inDialogo(h, [&] {
        QCOMPARE(h.decem->text(), QStringLiteral("XC"));
        QCOMPARE(h.centum->text(), QString());
        QVERIFY(h.volo->isChecked());
        QVERIFY(h.Quamdiu->isVisible());
        // The widest numeral of the tens, LXXX, fits in its display.
        age(QStringLiteral("d-"), rotulae(h));
        QCOMPARE(h.decem->text(), QStringLiteral("LXXX"));
        QVERIFY(capit(*h.UpDown1));
        h.Cancello->click();
    });
}

void ProbatioChrono::spatium_data()
{
    QTest::addColumn<QString>("acta");
    QTest::addColumn<QString>("decem");  // the displays as the step shows them
    QTest::addColumn<QString>("centum");
    QTest::addColumn<int>("secundae");   // the limit "Consentio" writes

    QTest::newRow("XC") << "" << "XC" << "" << 90;
    QTest::newRow("XC supra ad X") << "d+" << "X" << "" << 10;
    QTest::newRow("X infra ad XC") << "d- d- d- d- d- d- d- d- d-" << "XC" << "" << 90;
    QTest::newRow("X") << "d- d- d- d- d- d- d- d-" << "X" << "" << 10;
    QTest::newRow("C supra") << "c+" << "XC" << "C" << 190;
    QTest::newRow("C infra") << "c-" << "XC" << "C" << 190;
    QTest::newRow("C bis") << "c+ c+" << "XC" << "" << 90;
    QTest::newRow("CX") << "d+ c+" << "X" << "C" << 110;
    QTest::newRow("scriptum XV") << "D=15" << "15" << "" << 15;
    QTest::newRow("scriptum deinde pulsatum") << "D=15 d+" << "XXV" << "" << 25;
    QTest::newRow("scriptum X in centum: C") << "C=10" << "XC" << "10" << 100;
    QTest::newRow("scriptum C et XC") << "C=100 D=90" << "90" << "100" << 190;
    QTest::newRow("L scriptum deinde supra") << "C=50 c+" << "XC" << "" << 90;
    QTest::newRow("decem nimis") << "D=95" << "95" << "" << 90;
    QTest::newRow("decem parum") << "D=5" << "5" << "" << 90;
    QTest::newRow("centum nimis") << "C=150" << "XC" << "150" << 90;
    QTest::newRow("centum negativum") << "C=-5" << "XC" << "-5" << 90;
    QTest::newRow("litterae") << "D=XL" << "XL" << "" << 90;
    QTest::newRow("nihil scriptum") << "D=" << "" << "" << 90;
}

// By clicking the limit is 10 .. 90 or 110 .. 190; a whole number typed in
// counts when the dialog reads it, if it lies within its spinner's range.
void ProbatioChrono::spatium()
{
    QFETCH(QString, acta);
    QFETCH(QString, decem);
    QFETCH(QString, centum);
    QFETCH(int, secundae);

    DominusFictus dominus;
    THorologium h(dominus, nullptr);
    inDialogo(h, [&] {
        age(acta, rotulae(h));
        QCOMPARE(h.decem->text(), decem);
        QCOMPARE(h.centum->text(), centum);
        QTest::mouseClick(h.Consentio, Qt::LeftButton);
        QVERIFY(!h.isVisible());
    });
    QCOMPARE(dominus.exercitium.spatiumtemporis, secundae);
    QVERIFY(dominus.exercitium.horologiumvolo);
    QCOMPARE(dominus.acta, QStringList({"horologium volo", "anteponere"}));
    QCOMPARE(h.UpDown1->value() + h.UpDown2->value(), secundae);

    // Reopened, the values read are shown as numerals.
    inDialogo(h, [&] {
        QCOMPARE(h.decem->text(), QString::fromStdString(numerusromanus(h.UpDown1->value())));
        QCOMPARE(h.centum->text(), QString::fromStdString(numerusromanus(h.UpDown2->value())));
        h.Cancello->click();
    });
}

// "Horologium nolo": the clock goes, the spinners return to ninety seconds,
// the limit stays; the choice is still there at the next opening, and the
// first item brings the spinners back.
void ProbatioChrono::nolo()
{
    DominusFictus dominus;
    THorologium h(dominus, nullptr);
    inDialogo(h, [&] {
        age(QStringLiteral("d+ c+"), rotulae(h));
        h.Consentio->click();
    });
    QCOMPARE(dominus.exercitium.spatiumtemporis, 110);

    inDialogo(h, [&] {
        QTest::mouseClick(h.nolo, Qt::LeftButton);
        QVERIFY(h.nolo->isChecked());
        QVERIFY(h.Quamdiu->isHidden());
        h.Consentio->click();
    });
    QVERIFY(!dominus.exercitium.horologiumvolo);
    QCOMPARE(dominus.exercitium.spatiumtemporis, 110);
    QCOMPARE(h.UpDown1->value(), 90);
    QCOMPARE(h.UpDown2->value(), 0);
    QCOMPARE(dominus.acta.mid(2), QStringList({"horologium nolo", "anteponere"}));

    inDialogo(h, [&] {
        QVERIFY(h.nolo->isChecked());
        QVERIFY(h.Quamdiu->isHidden());
        QTest::mouseClick(h.volo, Qt::LeftButton);
        QVERIFY(h.Quamdiu->isVisible());
        QCOMPARE(h.decem->text(), QStringLiteral("XC"));
        QCOMPARE(h.centum->text(), QString());
        h.Consentio->click();
    });
    QVERIFY(dominus.exercitium.horologiumvolo);
    QCOMPARE(dominus.exercitium.spatiumtemporis, 90);
}

namespace {

enum class Exitus { Cancello, fenestra, effugium };

} // namespace

void ProbatioChrono::cancello_data()
{
    QTest::addColumn<int>("exitus"); // how the student leaves the dialog
    QTest::newRow("Cancello") << int(Exitus::Cancello);
    QTest::newRow("clausura fenestrae") << int(Exitus::fenestra);
    QTest::newRow("Esc") << int(Exitus::effugium);
}

// "Cancello", the close control and Escape change no setting, but the spinners
// and the choice stay as the student left them, and a later "Consentio" takes
// them. The focus is on the first item whenever the dialog opens.
void ProbatioChrono::cancello()
{
    QFETCH(int, exitus);

    DominusFictus dominus;
    THorologium h(dominus, nullptr);
    inDialogo(h, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&h));
        QCOMPARE(h.focusWidget(), h.volo);
        age(QStringLiteral("d+ c+ D=30"), rotulae(h));
        QTest::mouseClick(h.nolo, Qt::LeftButton);
        h.Cancello->setFocus();
        switch (Exitus(exitus)) {
        case Exitus::Cancello: h.Cancello->click(); break;
        case Exitus::fenestra: h.close(); break;
        case Exitus::effugium: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
        }
        QVERIFY(!h.isVisible());
    });
    QCOMPARE(h.result(), int(QDialog::Rejected));
    QCOMPARE(dominus.exercitium.spatiumtemporis, 90);
    QVERIFY(dominus.exercitium.horologiumvolo);
    QCOMPARE(dominus.acta, QStringList{"anteponere"});

    inDialogo(h, [&] {
        // the clock's choice is first, and the Tab key enters it at its checked item
        QVERIFY(QTest::qWaitForWindowActive(&h));
        QCOMPARE(h.focusWidget(), h.nolo);
        QVERIFY(h.nolo->isChecked());
        QVERIFY(h.Quamdiu->isHidden());
        QTest::mouseClick(h.volo, Qt::LeftButton);
        QCOMPARE(h.decem->text(), QStringLiteral("XXX"));
        QCOMPARE(h.centum->text(), QStringLiteral("C"));
        h.Consentio->click();
    });
    QCOMPARE(dominus.exercitium.spatiumtemporis, 130);
}

QTEST_MAIN(ProbatioChrono)
#include "chrono_test.moc"
