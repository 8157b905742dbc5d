// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogi/auctor.h"
#include "communia/typi.h"

#include "numerusromanus.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>

namespace {

// The year the trainer was made, written as the Romans wrote it.
constexpr int annus = 2026;

} // namespace

// The about box keeps fixed geometry: the picture on the left, four labels on the right, a credit
// line and one button below.
TDe::TDe(QWidget* parent)
    : Dialogus(QStringLiteral("De hoc ludo"), QSize(318, 205), parent)
{
    // Not modal, so the main window stays usable while it is shown.
    setModal(false);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(3, 8, 313, 145);

    Image1 = new QSvgWidget(QStringLiteral(":/picturae/de.svg"), Panel1);
    Image1->setGeometry(4, 20, 150, 100);
    Image1->setAccessibleName(QStringLiteral("Pictura"));

    // Every label goes into Panel1 at x 164 and is sized to its own text by adjustSize.
    const auto titulus = [this](const QString& textus, int y, const QFont& litterae) {
        auto* l = new QLabel(textus, Panel1);
        l->setFont(litterae);
        l->move(164, y);
        l->adjustSize();
        return l;
    };
    const QFont nomen = typi::serif(16);
    QFont simplex = font();
    Label1 = titulus(QStringLiteral("Hoc composuit"), 20, simplex);
    Label2 = titulus(QStringLiteral("Societas Scandoris"), 40, nomen);
    Label3 = titulus(QStringLiteral("Schola Latina"), 68, simplex);
    // The year comes from annus, written as a Roman numeral by numerusromanus.
    Label4 = titulus(QString::fromStdString(numerusromanus(annus)), 88, nomen);

    // the speakers, and whose word list gives "Machina doctior" its lengths
    voces = new QLabel(QStringLiteral("Voces : espeak-ng (vox Latina) ; lexicon : J. Winge"), Panel1);
    voces->setToolTip(QStringLiteral("Lexicon quantitatum naturalium ex indice verborum Johannis Winge "
                                     "(Latin macronizer, GPL-3.0-or-later) ductum."));
    voces->move(8, 124);
    voces->adjustSize();

    Button1 = bulla("Salve", QRect(104, 168, 93, 29), this);
    connect(Button1, &QPushButton::clicked, this, &TDe::Button1Click);
}

// The same dialog is shown again on each call; raise and activateWindow bring it to the front if
// it is already open.
void TDe::aperi()
{
    show();
    raise();
    activateWindow();
}

void TDe::Button1Click()
{
    // Only hides the dialog, so the next aperi shows it again without building it anew.
    hide();
}

