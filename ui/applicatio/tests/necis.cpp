// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer as the program builds it, one attempt judged through the real
// buttons, then SIGKILL on itself the moment "Laboravi" has returned: what a
// crash, or a student's kill -9, would leave. It prints the verse's number and
// the student's mark line first, for the test that reopens the history.
#include <QApplication>
#include <QTest>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include "applicatio/applicatio.h"
#include "cancelli/cancelli.h"
#include "litterae.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("scandor"));
    Applicatio a;
    a.aperimemoriam();
    a.scandor.show();
    if (!QTest::qWaitForWindowExposed(&a.scandor))
        return 1;
    const auto& p = a.scandor.partes();
    QTest::mouseClick(p.Alea, Qt::LeftButton);
    // a long mark on the first vowel of the drawn verse
    const std::string& v = a.scandor.status().versusdiscipuli;
    const auto k = std::find_if(v.begin(), v.end(), [](char c) { return scansio::vocalis(c); }) - v.begin();
    const int w = p.scansiodiscipuli->latitudocolumnae();
    for (int n = 0; n < 2; ++n)
        QTest::mouseClick(p.scansiodiscipuli, Qt::LeftButton, {}, QPoint(int(k) * w + w / 2, 10));
    QTest::mouseClick(p.Laboravi, Qt::LeftButton);
    std::printf("%d\n%s\n", a.scandor.status().numerusversus + 1, a.scandor.status().notaediscipuli.c_str());
    std::fflush(stdout);
    std::raise(SIGKILL);
    return 0;
}
