// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the four secondary windows for the documentation, taken as the
// student sees them: the verse dialog on verse CXXIII, the same dialog
// refusing it, the dialog on a verse of the Amores with its poem, the clock
// dialog, the help window and the About box. Writes metrum2.png,
// metrum2-recusatio.png, metrum2-carmen.png, horologium.png, auxilia.png and
// de.png into the directory named by SCANDOR_IMAGINES.

#include "dialogi/Auxilium.h"
#include "dialogi/Chrono.h"
#include "dialogi/Metrum2.h"
#include "dialogi/auctor.h"
#include "dominusfictus.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

bool serva(QWidget& w, const QDir& locus, const char* nomen)
{
    QApplication::processEvents();
    const QString via = locus.filePath(QString::fromLatin1(nomen));
    const QPixmap imago = w.grab();
    if (imago.isNull() || !imago.save(via, "PNG")) {
        std::fprintf(stderr, "imago non servata : %s\n", qPrintable(via));
        return false;
    }
    std::printf("%s\n", qPrintable(via));
    return true;
}

void pulsa(TRotula* r, int quoties)
{
    for (int i = 0; i < quoties; ++i)
        QTest::keyClick(r, Qt::Key_Up);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString locus = qEnvironmentVariable("SCANDOR_IMAGINES");
    if (locus.isEmpty()) {
        std::fprintf(stderr, "SCANDOR_IMAGINES : directorium imaginum deest.\n");
        return 2;
    }
    const QDir dir(locus);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "directorium non creatum : %s\n", qPrintable(locus));
        return 1;
    }

    DominusFictus dominus;
    bool bene = true;

    // Verse CXXIII is one the engine cannot fit to a single pattern: with the
    // sound off, "Consentio" writes the refusal under it.
    TScandor2 metrum(dominus, nullptr);
    QTimer::singleShot(0, &metrum, [&] {
        pulsa(metrum.UpDown3, 1);
        pulsa(metrum.UpDown2, 2);
        pulsa(metrum.UpDown1, 3);
        bene &= serva(metrum, dir, "metrum2.png");
        metrum.Consentio->click();
        if (metrum.NonPossum->isHidden()) {
            std::fprintf(stderr, "versus CXXIII non recusatus\n");
            bene = false;
        }
        bene &= serva(metrum, dir, "metrum2-recusatio.png");
        metrum.Cancello->click();
    });
    metrum.aperi();

    // Am. I, line CXXIV: the twelfth verse of the fourth poem
    dominus.libellus = scansio::liber(scansio::Opus::amores, 1);
    QTimer::singleShot(0, &metrum, [&] {
        pulsa(metrum.UpDown3, 1);
        pulsa(metrum.UpDown2, 2);
        pulsa(metrum.UpDown1, 4);
        bene &= serva(metrum, dir, "metrum2-carmen.png");
        metrum.Cancello->click();
    });
    metrum.aperi();
    dominus.libellus.reset();

    THorologium horologium(dominus, nullptr);
    QTimer::singleShot(0, &horologium, [&] {
        bene &= serva(horologium, dir, "horologium.png");
        horologium.Cancello->click();
    });
    horologium.aperi();

    TAuxilia auxilia(dominus, nullptr);
    auxilia.aperi();
    bene &= serva(auxilia, dir, "auxilia.png");
    auxilia.hide();

    TDe de;
    de.aperi();
    bene &= serva(de, dir, "de.png");
    de.hide();

    return bene ? 0 : 1;
}
