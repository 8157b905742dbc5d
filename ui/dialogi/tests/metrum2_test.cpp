// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The verse dialog as the student meets it: the number built on the three
// Roman spinners, the verse it shows, the scansion asked for, and the refusal.

#include "dialogi/Metrum2.h"
#include "adiumenta.h"
#include "dominusfictus.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The first verse of the book, the 123rd (it ends with a quotation mark) and the last.
const QString primus = QStringLiteral("Sic fatur lacrimans classique immitit habenas,");
const QString centesimus = QStringLiteral("quid memorem Alciden ? Et mi genus ab Jove summo.\"");
const QString ultimus = QStringLiteral("Ancora de prora jacitur ; stant litore puppes.");
// Verse IX, which the engine cannot fit to a single pattern: one click down on the units.
const QString recusandus = QStringLiteral("u-");

QMap<QChar, TRotula*> rotulae(TScandor2& d)
{
    return {{QLatin1Char('c'), d.UpDown3}, {QLatin1Char('d'), d.UpDown2}, {QLatin1Char('u'), d.UpDown1}};
}

// The engine's line for a text, from a record of its own.
std::string scansus(const QString& textus)
{
    exercitatio::Exercitium e;
    e.elige(textus.toLatin1().toStdString());
    return e.versusmagistri;
}

} // namespace

class ProbatioMetrum2 : public QObject {
    Q_OBJECT
private slots:
    void numerus_data();
    void numerus();
    void mus();
    void latitudo();
    void consentio_data();
    void consentio();
    void longissimus();
    void vacuum();
    void recusatioSineSono();
    void recusatioCumSono();
    void clausura_data();
    void clausura();
    void claves();
};

// Ready for the next verse: every spinner at nothing, its display empty, the
// verse field empty; the dialog is opened once more to look, and closed.
void reductus(TScandor2& d)
{
    QCOMPARE(d.UpDown1->value() + d.UpDown2->value() + d.UpDown3->value(), 0);
    QVERIFY(d.Versus->text().isEmpty());
    inDialogo(d, [&] {
        QCOMPARE(d.Cent->text() + d.Dix->text() + d.Unite->text(), QString());
        d.Cancello->click();
    });
}

void ProbatioMetrum2::numerus_data()
{
    QTest::addColumn<QString>("acta");
    QTest::addColumn<QString>("cent");
    QTest::addColumn<QString>("dix");
    QTest::addColumn<QString>("unite");
    QTest::addColumn<int>("numerus");
    QTest::addColumn<QString>("versus");

    QTest::newRow("I") << "u+" << "" << "" << "I" << 1 << primus;
    QTest::newRow("IX supra ad nihil") << "u- u+" << "" << "" << "" << 0 << "";
    QTest::newRow("decem infra ad XC") << "d-" << "" << "XC" << "" << 90
                                       << "natus et ipse dea ; nec Teucris addita Juno";
    QTest::newRow("XC supra ad nihil") << "d- d+" << "" << "" << "" << 0 << "";
    QTest::newRow("centum infra ad CM") << "c-" << "CM" << "" << "" << 900
                                        << "Tum se ad Cajetae recto fert limite portum.";
    QTest::newRow("decies supra") << "u+ u+ u+ u+ u+ u+ u+ u+ u+ u+ u+" << "" << "" << "I" << 1 << primus;
    QTest::newRow("CXXIII") << "c+ d+ d+ u+ u+ u+" << "C" << "XX" << "III" << 123 << centesimus;
    QTest::newRow("CMI ultimus") << "c- u+" << "CM" << "" << "I" << 901 << ultimus;
    QTest::newRow("CMII linea vacua") << "c- u+ u+" << "CM" << "" << "II" << 902 << "";
    QTest::newRow("CMIII extra librum") << "c- u+ u+ u+" << "CM" << "" << "III" << 903 << "";
    QTest::newRow("CMXCIX") << "c- d- u-" << "CM" << "XC" << "IX" << 999 << "";
    QTest::newRow("versus deinde nihil") << "u+ u-" << "" << "" << "" << 0 << "";
    QTest::newRow("ultimus deinde extra") << "c- u+ u+ u+ u-" << "CM" << "" << "II" << 902 << "";
}

// Every click shows its numeral, forms the number from the three values and
// shows that verse of the book, or nothing outside it.
void ProbatioMetrum2::numerus()
{
    QFETCH(QString, acta);
    QFETCH(QString, cent);
    QFETCH(QString, dix);
    QFETCH(QString, unite);
    QFETCH(int, numerus);
    QFETCH(QString, versus);

    DominusFictus dominus;
    TScandor2 d(dominus, nullptr);
    inDialogo(d, [&] {
        QCOMPARE(d.Cent->text(), QString());
        QCOMPARE(d.Dix->text(), QString());
        QCOMPARE(d.Unite->text(), QString());
        age(acta, rotulae(d));
        QCOMPARE(d.Cent->text(), cent);
        QCOMPARE(d.Dix->text(), dix);
        QCOMPARE(d.Unite->text(), unite);
        QCOMPARE(d.numeruselectus, numerus);
        QCOMPARE(d.Versus->text(), versus);
        d.Cancello->click();
    });
    QVERIFY(dominus.acta.indexOf(QRegularExpression(QStringLiteral("^incipe"))) < 0);
}

// The arrows answer the mouse, also beside a display the student cannot type into.
void ProbatioMetrum2::mus()
{
    DominusFictus dominus;
    TScandor2 d(dominus, nullptr);
    inDialogo(d, [&] {
        pulsaMure(*d.UpDown1, true);
        pulsaMure(*d.UpDown2, false);
        pulsaMure(*d.UpDown3, true);
        QCOMPARE(d.Unite->text(), QStringLiteral("I"));
        QCOMPARE(d.Dix->text(), QStringLiteral("XC"));
        QCOMPARE(d.Cent->text(), QStringLiteral("C"));
        QCOMPARE(d.numeruselectus, 191);
        QVERIFY(d.Cent->isReadOnly());
        d.Cancello->click();
    });
}

// The widest numeral of each spinner (DCCC, LXXX, VIII) fits in its display.
void ProbatioMetrum2::latitudo()
{
    DominusFictus dominus;
    TScandor2 d(dominus, nullptr);
    inDialogo(d, [&] {
        age(QStringLiteral("c- c- d- d- u- u-"), rotulae(d));
        QCOMPARE(d.Cent->text() + d.Dix->text() + d.Unite->text(), QStringLiteral("DCCCLXXXVIII"));
        QVERIFY(capit(*d.UpDown3));
        QVERIFY(capit(*d.UpDown2));
        QVERIFY(capit(*d.UpDown1));
        d.Cancello->click();
    });
}

void ProbatioMetrum2::consentio_data()
{
    QTest::addColumn<QString>("acta");
    QTest::addColumn<QString>("textus");     // what replaces the verse field; empty: left as shown
    QTest::addColumn<bool>("glutinatum");    // pasted rather than typed
    QTest::addColumn<QString>("exemplar");   // a text that must give the same line
    QTest::addColumn<int>("numerusversus");

    QTest::newRow("ex libro") << "u+" << "" << false << primus << 0;
    QTest::newRow("XLVI ex libro") << "d+ d+ d+ d+ u+ u+ u+ u+ u+ u+" << "" << false
                                   << "tempus\" ait ; \"Deus ecce deus !\" Cui talia fanti" << 45;
    QTest::newRow("mutatus") << "u+ u+" << "Obvertunt pelago proras ; tum dente tenaci" << false
                             << "Obvertunt pelago proras ; tum dente tenaci" << 1;
    QTest::newRow("sine numero") << "" << "et tandem Euboicis Cumarum adlabitur oris." << false
                                 << "et tandem Euboicis Cumarum adlabitur oris." << -1;
    QTest::newRow("macrones") << "u+ u+ u+"
                              << QStringLiteral("S\u012Bc f\u0101tur lacrim\u0101ns class\u012Bque "
                                                "immitit hab\u0113n\u0101s,")
                              << true << primus << 2;
    QTest::newRow("verbum alienum") << "u+" << QStringLiteral("\u201CSic fatur lacrimans classique immitit habenas,\u201D")
                                    << true << primus << 0;
}

// Whatever stands in the field is scanned; on success the dialog empties
// itself, closes, brings the main window forward and starts the exercise on
// the number of the last click.
void ProbatioMetrum2::consentio()
{
    QFETCH(QString, acta);
    QFETCH(QString, textus);
    QFETCH(bool, glutinatum);
    QFETCH(QString, exemplar);
    QFETCH(int, numerusversus);

    DominusFictus dominus;
    TScandor2 d(dominus, nullptr);
    inDialogo(d, [&] {
        age(acta, rotulae(d));
        const int electus = d.numeruselectus;
        if (!textus.isEmpty()) {
            d.Versus->selectAll();
            if (glutinatum) {
                QApplication::clipboard()->setText(textus);
                d.Versus->paste();
            } else {
                QTest::keyClicks(d.Versus, textus);
            }
            QCOMPARE(d.Versus->text(), textus);
        }
        QTest::mouseClick(d.Consentio, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.numeruselectus, electus);
    });
    QCOMPARE(dominus.acta, QStringList({QStringLiteral("anteponere"), QStringLiteral("incipe %1").arg(numerusversus)}));
    QVERIFY(dominus.exercitium.scansiofacta);
    QCOMPARE(dominus.exercitium.versusmagistri, scansus(exemplar));
    QVERIFY(!dominus.exercitium.versusmagistri.empty());
    QVERIFY(d.NonPossum->isHidden());

    // Ready for the next verse: all at nothing, the field empty.
    reductus(d);
}

// Ten thousand pasted characters: scanned and refused, without crash or delay.
void ProbatioMetrum2::longissimus()
{
    DominusFictus dominus;
    TScandor2 d(dominus, nullptr);
    const QString longus = QStringLiteral("arma virumque cano, Troiae qui primus ab oris ").repeated(250).left(10000);
    inDialogo(d, [&] {
        QApplication::clipboard()->setText(longus);
        d.Versus->paste();
        QCOMPARE(d.Versus->text().size(), 10000);
        d.Consentio->click();
        QVERIFY(d.isVisible());
        QCOMPARE(d.NonPossum->text(), QString::fromLatin1(TScandor2::recusatio));
        d.Cancello->click();
    });
    QVERIFY(!dominus.exercitium.scansiofacta);
    QCOMPARE(dominus.exercitium.versusdiscipuli, dominus.exercitium.versusmagistri);
    QCOMPARE(dominus.acta, QStringList{QStringLiteral("anteponere")});
}

// An empty field, whether never filled or emptied by a number outside the
// book, asks nothing of the engine.
void ProbatioMetrum2::vacuum()
{
    DominusFictus dominus;
    dominus.exercitium.versusmagistri = "intactus";
    TScandor2 d(dominus, nullptr);
    inDialogo(d, [&] {
        d.Consentio->click();
        age(QStringLiteral("c- u+ u+ u+"), rotulae(d));
        QVERIFY(d.Versus->text().isEmpty());
        d.Consentio->click();
        QVERIFY(d.isVisible());
        QVERIFY(d.NonPossum->isHidden());
        QVERIFY(dominus.acta.isEmpty());
        d.Cancello->click();
    });
    QCOMPARE(dominus.exercitium.versusmagistri, std::string("intactus"));
}

// Without sound the refusal is written; the next click wipes the words but
// the panel stays, at this and every later opening.
void ProbatioMetrum2::recusatioSineSono()
{
    DominusFictus dominus;
    TScandor2 d(dominus, nullptr);
    const QString nuntius = QString::fromLatin1(TScandor2::recusatio);
    inDialogo(d, [&] {
        age(recusandus, rotulae(d));
        d.Consentio->click();
        QVERIFY(d.isVisible());
        QVERIFY(d.NonPossum->isVisible());
        QCOMPARE(d.NonPossum->text(), nuntius);
        d.Cancello->click();
    });
    QVERIFY(!dominus.exercitium.scansiofacta);
    QVERIFY(!dominus.exercitium.versusmagistri.empty());
    QCOMPARE(dominus.exercitium.versusdiscipuli, dominus.exercitium.versusmagistri);

    // Closed before any click: the message is still there.
    inDialogo(d, [&] {
        QVERIFY(d.NonPossum->isVisible());
        QCOMPARE(d.NonPossum->text(), nuntius);
        age(QStringLiteral("d+"), rotulae(d));
        QVERIFY(d.NonPossum->isVisible());
        QVERIFY(d.NonPossum->text().isEmpty());
        d.Cancello->click();
    });
    inDialogo(d, [&] {
        QVERIFY(d.NonPossum->isVisible());
        QVERIFY(d.NonPossum->text().isEmpty());
        d.Cancello->click();
    });
    QCOMPARE(dominus.acta, QStringList({"anteponere", "anteponere", "anteponere"}));
}

// With sound the refusal is spoken, and the panel is left exactly as it was:
// hidden, or showing an earlier written refusal.
void ProbatioMetrum2::recusatioCumSono()
{
    DominusFictus dominus;
    dominus.exercitium.sonusvolo = true;
    TScandor2 d(dominus, nullptr);
    const QString nuntius = QString::fromLatin1(TScandor2::recusatio);
    inDialogo(d, [&] {
        age(recusandus, rotulae(d));
        d.Consentio->click();
        QVERIFY(d.isVisible());
        QVERIFY(d.NonPossum->isHidden());
        QCOMPARE(dominus.acta, QStringList{"sona rursus"});

        dominus.exercitium.sonusvolo = false;
        d.Consentio->click();
        QCOMPARE(d.NonPossum->text(), nuntius);
        dominus.exercitium.sonusvolo = true;
        d.Consentio->click();
        QVERIFY(d.NonPossum->isVisible());
        QCOMPARE(d.NonPossum->text(), nuntius);
        QCOMPARE(dominus.acta, QStringList({"sona rursus", "sona rursus"}));
        d.Cancello->click();
    });
}

void ProbatioMetrum2::clausura_data()
{
    QTest::addColumn<bool>("perfenestram");
    QTest::newRow("Cancello") << false;
    QTest::newRow("clausura fenestrae") << true;
}

// "Cancello" and the close control: spinners at nothing, field empty, the
// number of the last click kept, the main window forward, nothing started.
void ProbatioMetrum2::clausura()
{
    QFETCH(bool, perfenestram);

    DominusFictus dominus;
    TScandor2 d(dominus, nullptr);
    inDialogo(d, [&] {
        age(QStringLiteral("c+ d+ u+"), rotulae(d));
        QVERIFY(!d.Versus->text().isEmpty());
        if (perfenestram)
            d.close();
        else
            QTest::mouseClick(d.Cancello, Qt::LeftButton);
        QVERIFY(!d.isVisible());
    });
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(d.numeruselectus, 111);
    QCOMPARE(dominus.acta, QStringList{"anteponere"});
    reductus(d);
}

// Neither Enter nor Escape does anything by itself; Tab walks the dialog from
// "Consentio" through the verse and the units, tens and hundreds to "Cancello".
// Whenever the dialog opens, the focus is on "Consentio", wherever it was left.
void ProbatioMetrum2::claves()
{
    DominusFictus dominus;
    TScandor2 d(dominus, nullptr);
    inDialogo(d, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&d));
        age(QStringLiteral("u+"), rotulae(d));
        QTest::keyClick(d.Versus, Qt::Key_Return);
        QTest::keyClick(d.Versus, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        QVERIFY(dominus.acta.isEmpty());

        const QList<QWidget*> ordo = {d.Consentio, d.Versus, d.UpDown1, d.UpDown2, d.UpDown3, d.Cancello, d.Consentio};
        d.Consentio->setFocus();
        for (qsizetype i = 1; i < ordo.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            QVERIFY2(w == ordo[i] || (w && w->parentWidget() == ordo[i]), qPrintable(QString::number(i)));
        }
        d.Versus->setFocus();
        d.Cancello->click();
    });
    inDialogo(d, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(d.focusWidget(), d.Consentio);
        d.Cancello->click();
    });
}

QTEST_MAIN(ProbatioMetrum2)
#include "metrum2_test.moc"
