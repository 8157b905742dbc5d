// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the drill costs the window over a history of 100,000 attempts: reading
// every attempt as the drill reads them (its first use, and Progressus), the
// drill made and its first verse drawn over the twelve books, and the rules'
// mastery and the level's course reckoned and drawn in Progressus's tabs. The
// file is prepared first, under /tmp. Prints the median of the runs in ms.
//   peritia_centum_milia [runs]
#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "exemplum.h"
#include "historia/historia.h"
#include "historia/peritia.h"
#include "memoria/Progressus.h"

namespace {

double media(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cursus = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/peritia-XXXXXX"));
    const QString via = dir.filePath(QStringLiteral("historia.sqlite"));
    {
        historia::Historia h(via);
        exemplum::scribe(h, 100000, 365);
    }
    std::vector<double> lecta, exercitatio, peritia, picta;
    for (int k = 0; k < cursus; ++k) {
        historia::Historia h(via);
        QElapsedTimer t;
        t.start();
        const std::vector<exercitatio::Conatus> c = h.conatusexercitationis();
        lecta.push_back(ms(t));
        t.restart();
        exercitatio::Exercitatio e(exercitatio::Ambitus::opus(scansio::Opus::aeneis, false), c, 1);
        if (!e.proximus())
            return 1;
        exercitatio.push_back(ms(t));
        t.restart();
        const historia::Peritia p = historia::peritia(c, false, &exercitatio::pensumap());
        peritia.push_back(ms(t));
        t.restart();
        TProgressus w;
        w.poneperitiam(p);
        w.show();
        w.exercitatio->setCurrentIndex(1);
        QApplication::processEvents();
        picta.push_back(ms(t));
    }
    std::printf("median of %d runs over 100000 attempts: read for the drill %.1f ms, drill made and first verse %.1f ms, "
                "mastery and level reckoned %.1f ms, tabs drawn %.1f ms\n",
        cursus, media(lecta), media(exercitatio), media(peritia), media(picta));
    return 0;
}
