// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogi/Metrum2.h"
#include "communia/typi.h"

#include "dialogi/dominus.h"
#include "transcriptio.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using typi::pinge;
using typi::sansserif;

} // namespace

// --- TScandor2 ------------------------------------------------------------

TScandor2::TScandor2(Dominus& d, QWidget* parent)
    : Dialogus(QStringLiteral("Quis versus numerus ?"), QSize(427, 259), parent), dominus(d)
{

    Peto = new QFrame(this);
    Peto->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Peto->setGeometry(4, 4, 421, 165);
    Peto->setAccessibleName(QStringLiteral("Versus numerus ?"));

    Label1 = new QLabel(QStringLiteral("Versus numerus ?"), Peto);
    Label1->move(32, 28);
    Label1->adjustSize();

    // Each spinner with its display: the edit and the arrows of one control.
    const auto rotula = [this](int maximum, int gradus, int x) {
        auto* r = new TRotula(0, maximum, gradus, Peto);
        r->setFont(sansserif(13, true));
        r->pone(x, 53, 50, 24);
        pinge(*r, QPalette::Text, Qt::red);
        r->editor()->setReadOnly(true);
        return r;
    };
    UpDown3 = rotula(900, 100, 32);
    Cent = UpDown3->editor();
    UpDown2 = rotula(90, 10, 120);
    Dix = UpDown2->editor();
    UpDown1 = rotula(9, 1, 208);
    Unite = UpDown1->editor();
    // a screen reader names each spinner and reads its value as the numeral shown
    UpDown3->nomina("Centeni", "Versus numerus");
    UpDown2->nomina("Deni", "Versus numerus");
    UpDown1->nomina("Singuli", "Versus numerus");

    const auto titulus = [this](const char* textus, int x) {
        auto* l = new QLabel(QString::fromLatin1(textus), Peto);
        l->setFont(sansserif(13, true));
        pinge(*l, QPalette::WindowText, Qt::black);
        l->move(x, 84);
        l->adjustSize();
        return l;
    };
    Centum = titulus("C .. CM", 36);
    Decem = titulus("X .. XC", 124);
    Unus = titulus("I .. IX", 216);

    Versus = new QLineEdit(Peto);
    Versus->setGeometry(8, 116, 405, 25);
    Versus->setFont(typi::serif(15));
    Versus->setAccessibleName(QStringLiteral("Versus"));
    pinge(*Versus, QPalette::Text, Qt::blue);

    // Neither button answers Enter by itself: the student confirms by clicking.
    Consentio = bulla("Consentio", QRect(328, 24, 75, 25), Peto);
    Cancello = bulla("Cancello", QRect(328, 68, 75, 25), Peto);

    // where the verse stands in its poem, for the Amores: "carmen IV, versus XII"
    Carmen = new QLabel(Peto);
    Carmen->setGeometry(8, 142, 405, 20);
    Carmen->setFont(sansserif(11));
    Carmen->setAccessibleName(QStringLiteral("Carmen"));
    pinge(*Carmen, QPalette::WindowText, Qt::black);
    Carmen->hide();

    NonPossum = new QLabel(this);
    NonPossum->setGeometry(4, 172, 421, 77);
    NonPossum->setFrameStyle(QFrame::Panel | QFrame::Raised);
    NonPossum->setAlignment(Qt::AlignCenter);
    NonPossum->setWordWrap(true);
    NonPossum->setFont(typi::serif(16));
    pinge(*NonPossum, QPalette::WindowText, Qt::blue);
    NonPossum->hide();

    primus = Consentio;
    setTabOrder(Consentio, Versus);
    setTabOrder(Versus, UpDown1);
    setTabOrder(UpDown1, UpDown2);
    setTabOrder(UpDown2, UpDown3);
    setTabOrder(UpDown3, Cancello);

    connect(UpDown1, &TRotula::pulsatus, this, &TScandor2::UpDown1Click);
    connect(UpDown2, &TRotula::pulsatus, this, &TScandor2::UpDown2Click);
    connect(UpDown3, &TRotula::pulsatus, this, &TScandor2::UpDown3Click);
    connect(Consentio, &QPushButton::clicked, this, &TScandor2::ConsentioClick);
    connect(Cancello, &QPushButton::clicked, this, &TScandor2::CancelloClick);
}

// The spinners stop at the book's last line: a book of 757 lines counts its
// hundreds up to DCC, a text of 30 lines its tens up to XXX.
void TScandor2::showEvent(QShowEvent* event)
{
    const int n = dominus.liber().numerus();
    UpDown3->setMaximum(n / 100 * 100);
    UpDown2->setMaximum(n >= 100 ? 90 : n / 10 * 10);
    UpDown1->setMaximum(n >= 10 ? 9 : n);
    Dialogus::showEvent(event);
}

void TScandor2::aperi()
{
    UpDown1->ostende();
    UpDown2->ostende();
    UpDown3->ostende();
    exec();
}

void TScandor2::UpDown1Click()
{
    pulsatio(*UpDown1);
}

void TScandor2::UpDown2Click()
{
    pulsatio(*UpDown2);
}

void TScandor2::UpDown3Click()
{
    pulsatio(*UpDown3);
}

// After every click the verse of the number on the spinners is shown as the
// book has it; a number outside the book (0, or past its last line) shows nothing.
void TScandor2::pulsatio(TRotula& rotula)
{
    NonPossum->clear();
    rotula.ostende();
    numeruselectus = UpDown1->value() + UpDown2->value() + UpDown3->value();
    const scansio::Liber& liber = dominus.liber();
    if (numeruselectus >= 1 && numeruselectus <= liber.numerus() && !dominus.inpenso(numeruselectus)) {
        Versus->clear();
        NonPossum->setText(QStringLiteral("Hic versus in penso non est."));
        NonPossum->show();
    } else if (numeruselectus >= 1 && numeruselectus <= liber.numerus()) {
        const std::string_view v = liber.versus(numeruselectus - 1);
        Versus->setText(QString::fromLatin1(v.data(), qsizetype(v.size())));
        Versus->setCursorPosition(0);
    } else {
        Versus->clear();
    }
    ponecarmen();
}

// The poem and the verse's number in it, for a line of the Amores; nothing
// for any other book, or a number outside the poems.
void TScandor2::ponecarmen()
{
    const std::string locus = numeruselectus >= 1 ? dominus.liber().locus(numeruselectus - 1) : std::string();
    Carmen->setText(QString::fromLatin1(locus.data(), qsizetype(locus.size())));
    Carmen->setVisible(!locus.empty());
}

void TScandor2::ConsentioClick()
{
    if (Versus->text().isEmpty())
        return;
    // What stands in the field is scanned, even if the student has changed it
    // or pasted a verse with its long vowels marked; in the metre of the line
    // of the number chosen (the second line of a couplet is a pentameter).
    auto& status = dominus.status();
    const scansio::Metrum metrum = dominus.liber().metrum(numeruselectus - 1);
    if (status.elige(scansio::ex_utf8(Versus->text().toUtf8().toStdString()), metrum)) {
        adnihilum();
        accept();
        dominus.anteponere();
        status.numerusversus = numeruselectus - 1;
        status.liber = dominus.liber().nomen();
        dominus.incipeexercitium();
    } else if (!status.sonusvolo || !dominus.sona(exercitatio::Clip::rursus)) {
        // in writing, with the sound off or where it cannot be heard
        NonPossum->setText(QString::fromLatin1(recusatio));
        NonPossum->show();
    }
}

void TScandor2::CancelloClick()
{
    adnihilum();
    QDialog::reject();
    dominus.anteponere();
}

void TScandor2::reject()
{
    CancelloClick();
}

// Every opening starts from an empty number and an empty verse.
void TScandor2::adnihilum()
{
    UpDown1->setValue(0);
    UpDown2->setValue(0);
    UpDown3->setValue(0);
    Versus->clear();
    Carmen->clear();
    Carmen->hide();
}
