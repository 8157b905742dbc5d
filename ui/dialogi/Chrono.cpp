// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogi/Chrono.h"
#include "communia/typi.h"

#include "dialogi/rotula.h"
#include "dialogi/dominus.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Ninety seconds for a verse unless the student asks otherwise.
constexpr int decemprimum = 90;
constexpr int centumprimum = 0;

} // namespace

THorologium::THorologium(Dominus& d, QWidget* parent)
    : Dialogus(QStringLiteral("Horologium"), QSize(362, 180), parent), dominus(d)
{

    Hora = new QGroupBox(QStringLiteral("Visne horologium ?"), this);
    Hora->setGeometry(12, 24, 161, 141);
    // The two items share the height of the group below its caption, one row each.
    volo = new QRadioButton(QStringLiteral("Horologium volo"), Hora);
    volo->setGeometry(8, 14, 145, 61);
    nolo = new QRadioButton(QStringLiteral("Horologium nolo"), Hora);
    nolo->setGeometry(8, 75, 145, 61);

    Quamdiu = new QFrame(this);
    Quamdiu->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Quamdiu->setGeometry(184, 32, 157, 53);
    Quamdiu->setAccessibleName(QStringLiteral("Quamdiu"));

    const QFont numeri = typi::serif(16);
    const auto rotula = [&](int minimum, int maximum, int gradus, int x) {
        auto* r = new TRotula(minimum, maximum, gradus, Quamdiu);
        r->setFont(numeri);
        r->pone(x, 12, 49, 27);
        typi::pinge(*r, QPalette::Text, Qt::red);
        return r;
    };
    // The hundreds go from nothing to one hundred and back: by clicking, a
    // limit is 10 .. 90 or 110 .. 190 seconds; other limits can be typed in.
    UpDown2 = rotula(0, 100, 100, 8);
    centum = UpDown2->editor();
    // The tens stand a little to the right, clear of the hundreds' arrows.
    UpDown1 = rotula(10, 90, 10, 84);
    decem = UpDown1->editor();
    UpDown2->nomina("Centeni", "Secunda");
    UpDown1->nomina("Deni", "Secunda");

    // The dialog is made when first opened: it shows the clock as the record
    // has it then (a fresh start's ninety seconds, or a remembered setting);
    // without a clock the spinners wait at the ninety seconds of a fresh start.
    const auto& status = dominus.status();
    (status.horologiumvolo ? volo : nolo)->setChecked(true);
    Quamdiu->setVisible(status.horologiumvolo);
    const int spatium = status.horologiumvolo ? status.spatiumtemporis : decemprimum + centumprimum;
    UpDown2->setValue(spatium > 100 ? 100 : 0);
    UpDown1->setValue(spatium > 100 ? spatium - 100 : spatium);

    Consentio = bulla("Consentio", QRect(212, 104, 97, 29), this);
    Cancello = bulla("Cancello", QRect(212, 140, 97, 29), this);

    connect(nolo, &QRadioButton::toggled, this, &THorologium::HoraClick);
    connect(UpDown1, &TRotula::pulsatus, this, &THorologium::UpDown1Click);
    connect(UpDown2, &TRotula::pulsatus, this, &THorologium::UpDown2Click);
    connect(Consentio, &QPushButton::clicked, this, &THorologium::ConsentioClick);
    connect(Cancello, &QPushButton::clicked, this, &THorologium::CancelloClick);
}

// The values and the choice are those of the last close, also after "Cancello".
void THorologium::aperi()
{
    UpDown1->lege();
    UpDown2->lege();
    exec();
}

void THorologium::HoraClick()
{
    Quamdiu->setVisible(!nolo->isChecked());
}

void THorologium::UpDown1Click()
{
    UpDown1->ostende();
}

void THorologium::UpDown2Click()
{
    UpDown2->ostende();
}

void THorologium::ConsentioClick()
{
    auto& status = dominus.status();
    if (volo->isChecked()) {
        UpDown1->lege();
        UpDown2->lege();
        status.spatiumtemporis = UpDown1->value() + UpDown2->value();
        status.horologiumvolo = true;
    } else {
        // Without a clock the record's limit is left alone, but the spinners
        // go back to the ninety seconds of a fresh start: whoever wants the
        // clock again later starts from ninety unless they set it anew.
        UpDown1->setValue(decemprimum);
        UpDown2->setValue(centumprimum);
        status.horologiumvolo = false;
    }
    dominus.ponehorologium(status.horologiumvolo);
    accept();
    dominus.anteponere();
}

void THorologium::CancelloClick()
{
    QDialog::reject();
    dominus.anteponere();
}

void THorologium::reject()
{
    CancelloClick();
}

