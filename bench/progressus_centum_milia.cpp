// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// How long "Progressus" takes to open over a history of 100,000 attempts (a
// year of daily practice): the file is prepared first, under /tmp, then each
// run opens it anew, reads it, reckons the points and draws the charts to the
// first paint. Prints the milliseconds of each part, the median of the runs.
//   progressus_centum_milia [runs]
#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "memoria/Progressus.h"
#include "exemplum.h"

namespace {

// Waits for the first paint of a widget.
class Pictor : public QObject {
public:
    bool pictum = false;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        pictum = pictum || e->type() == QEvent::Paint;
        return QObject::eventFilter(o, e);
    }
};

double media(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int cursus = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/progressus-XXXXXX"));
    const QString via = dir.filePath(QStringLiteral("historia.sqlite"));
    {
        historia::Historia h(via);
        exemplum::scribe(h, 100000, 365);
        std::printf("history: %lld attempts on %lld days, %.1f MB\n", static_cast<long long>(h.numerus()),
            static_cast<long long>(h.dies().size()), double(QFileInfo(via).size()) / 1e6);
    }
    std::vector<double> aperta, lecta, picta, summa;
    for (int k = 0; k < cursus; ++k) {
        QElapsedTimer t;
        t.start();
        historia::Historia h(via);
        const double a = double(t.nsecsElapsed()) / 1e6;
        const historia::Summarium s = historia::summa(h);
        const double l = double(t.nsecsElapsed()) / 1e6;
        TProgressus w;
        Pictor p;
        w.cursus->viewport()->installEventFilter(&p);
        w.pone(s);
        w.show();
        while (!p.pictum)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        const double f = double(t.nsecsElapsed()) / 1e6;
        aperta.push_back(a);
        lecta.push_back(l - a);
        picta.push_back(f - l);
        summa.push_back(f);
    }
    std::printf("median of %d runs: open %.1f ms, read and reckon %.1f ms, charts to first paint %.1f ms, total %.1f ms\n",
        cursus, media(aperta), media(lecta), media(picta), media(summa));
    return 0;
}
