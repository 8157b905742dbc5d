// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogi/Auxilium.h"
#include "communia/typi.h"

#include "auxilium_textus.h"
#include "dialogi/dominus.h"
#include "impressio/impressio.h"
#include "impressio/officina.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QString textusauxilii()
{
    const std::string t = auxilium::textus();
    return QString::fromLatin1(t.data(), qsizetype(t.size()));
}

} // namespace

TAuxilia::TAuxilia(Dominus& d, QWidget* parent)
    : Dialogus(QStringLiteral("Tibi auxilio venio !"), QSize(632, 428), parent), dominus(d)
{
    setModal(false);

    usus = new QPlainTextEdit(this);
    usus->setGeometry(4, 12, 513, 401);
    usus->setFont(typi::serif(16));
    typi::pinge(*usus, QPalette::Text, Qt::black);
    usus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    usus->setTabStopDistance(impressio::tabulatio(usus->font()));
    usus->setPlainText(textusauxilii());
    usus->setReadOnly(true);
    usus->setAccessibleName(QStringLiteral("Auxilium"));

    Claudere = bulla("Claudere", QRect(529, 40, 95, 29), this);
    Imprimere = bulla("Imprimere", QRect(529, 84, 95, 29), this);

    setTabOrder(usus, Claudere);
    setTabOrder(Claudere, Imprimere);

    connect(Claudere, &QPushButton::clicked, this, &TAuxilia::ClaudereClick);
    connect(Imprimere, &QPushButton::clicked, this, &TAuxilia::ImprimereClick);
}

// The student reading the help is not scanning: the clock of the verse waits.
void TAuxilia::aperi()
{
    horologiumresumendum = dominus.clepsydraactiva();
    if (horologiumresumendum) {
        dominus.clepsydra(false);
        conatusintermissus = dominus.status().conatus;
    }
    show();
    raise();
    activateWindow();
}

// The paused clock goes on only for the attempt it was timing, and only while
// that attempt is still being marked: one judged meanwhile (or followed by a
// new verse) must not be timed out a second time.
void TAuxilia::ClaudereClick()
{
    hide();
    dominus.anteponere();
    if (horologiumresumendum && dominus.notans() && dominus.status().conatus == conatusintermissus)
        dominus.clepsydra(true);
}

void TAuxilia::ImprimereClick()
{
    const QString titulus = QString::fromLatin1(titulusoperis);
    // The printing thread gets the text and the face as copies of its own.
    impressio::mitte(this, {titulus, QStringLiteral("hunc textum"), QStringLiteral("Imprimere"),
                            [textus = textusauxilii(), litterae = litteraechartae(), titulus](
                                QPrinter& typographus, QString* error) {
                                return impressio::imprimetextum(typographus, textus, litterae, titulus, error);
                            },
                            {}, {}});
}

bool TAuxilia::imprime(QPrinter& typographus, QString* error) const
{
    return impressio::imprimetextum(typographus, textusauxilii(), litteraechartae(), QString::fromLatin1(titulusoperis),
                                    error);
}

// The box's face at the size it has on the screen it was drawn for: 16 pixels
// at 96 to the inch are 12 points, which a printer understands.
QFont TAuxilia::litteraechartae() const
{
    QFont litterae = usus->font();
    litterae.setPointSizeF(litterae.pixelSize() * 72.0 / 96.0);
    return litterae;
}
