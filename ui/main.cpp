// scandor: the trainer. It needs a display; without one it says so and ends.
#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "Auxilium.h"
#include "Chrono.h"
#include "Metrum1.h"
#include "Metrum2.h"
#include "auctor.h"

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs("scandor: Nulla fenestrarum area adest (no display): start the trainer on a desktop,\n"
                   "or give it one, e.g. with xvfb-run.\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("scandor"));
    QApplication::setDesktopFileName(QStringLiteral("la.scandor.Scandor"));

    // the five windows, in this order; only the first is shown
    TScandor scandor;
    TScandor2 scandor2(scandor, &scandor);
    THorologium horologium(scandor, &scandor);
    TDe de(scandor, &scandor);
    TAuxilia auxilia(scandor, &scandor);
    scandor.ponefenestras({
        [&] { scandor2.aperi(); },
        [&] { horologium.aperi(); },
        [&] { auxilia.aperi(); },
        [&] { de.aperi(); },
    });
    scandor.show();
    return QApplication::exec();
}
