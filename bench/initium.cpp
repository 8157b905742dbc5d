// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted main window, for the trainer and for a bare
// Qt main window built the same way: `initium scandor` or `initium nudum`.
// Prints the microseconds from entering main to the end of the first paint,
// and the peak resident memory in KiB. The trainer opens its history and
// settings where XDG_DATA_HOME and XDG_CONFIG_HOME say (bench.sh gives it
// folders of its own).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

#include "applicatio/applicatio.h"

namespace {

const auto initium = std::chrono::steady_clock::now();

// Ends the program right after the first paint of the watched window.
class Speculator : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !pictum_) {
            pictum_ = true;
            QTimer::singleShot(0, [] {
                const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now() - initium).count();
                rusage r{};
                getrusage(RUSAGE_SELF, &r);
                std::printf("%lld %ld\n", static_cast<long long>(us), r.ru_maxrss);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool pictum_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || (std::strcmp(argv[1], "scandor") != 0 && std::strcmp(argv[1], "nudum") != 0)) {
        std::fprintf(stderr, "usage: initium scandor|nudum\n");
        return 2;
    }
    QApplication app(argc, argv);
    Speculator s;
    if (std::strcmp(argv[1], "scandor") == 0) {
        Applicatio a;
        a.aperimemoriam(Applicatio::locushistoriae(), Applicatio::locuspraeferentiarum(), true); // as the program does
        a.scandor.installEventFilter(&s);
        a.scandor.show();
        return QApplication::exec();
    }
    // the bare window: the same size, a menu, nothing else
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("&Scansio"));
    w.setFixedSize(632, 430);
    w.installEventFilter(&s);
    w.show();
    return QApplication::exec();
}
