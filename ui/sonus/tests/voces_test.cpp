// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program carries: every clip's recording, read from the embedded
// resources (not from resources/voces on disk), in the one form Sonus hands to
// the sound server unconverted, short enough for its place, and padded with
// silence at each edge as scripts/voces.sh makes them (a sound that starts or
// stops mid-wave clicks).
#include "sonus/sonus.h"
#include "unda.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using exercitatio::Clip;

namespace {

constexpr int frequentia = 22050;

// Samples within one step of the 8-bit midline count as silence.
bool tacet(char s)
{
    return std::abs(static_cast<int>(static_cast<unsigned char>(s)) - 128) <= 1;
}

double secunda(qsizetype samples)
{
    return static_cast<double>(samples) / frequentia;
}

} // namespace

class VocesTest : public QObject {
    Q_OBJECT
private slots:
    void recordings_data();
    void recordings();
};

void VocesTest::recordings_data()
{
    QTest::addColumn<int>("clip");
    QTest::addColumn<double>("maxima");         // longest allowed, padding included
    QTest::addColumn<double>("silentiumPost");  // least silence at the end
    for (int i = 0; i < exercitatio::numerusclipium; ++i) {
        const auto c = static_cast<Clip>(i);
        const bool campana = c == Clip::carillon;
        // A comment must be over well inside its four-second step; the chime is a
        // short stroke that dies away into its own tail.
        QTest::newRow(exercitatio::nomen(c).data()) << i << (campana ? 1.0 : 3.2) << (campana ? 0.04 : 0.25);
    }
}

void VocesTest::recordings()
{
    QFETCH(int, clip);
    QFETCH(double, maxima);
    QFETCH(double, silentiumPost);

    QFile f(Sonus::via(static_cast<Clip>(clip)));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName() + " is not among the resources"));
    QString error;
    const auto u = legeUndam(f.readAll(), &error);
    QVERIFY2(u, qPrintable(error));
    QCOMPARE(u->forma, std::uint16_t{1});
    QCOMPARE(u->canales, std::uint16_t{1});
    QCOMPARE(u->frequentia, static_cast<std::uint32_t>(frequentia));
    QCOMPARE(u->bits, std::uint16_t{8});

    const QByteArray& d = u->data;
    const double longitudo = secunda(d.size());
    QVERIFY2(longitudo < maxima, qPrintable(QStringLiteral("%1 s").arg(longitudo)));

    qsizetype primum = 0;
    while (primum < d.size() && tacet(d[primum]))
        ++primum;
    QVERIFY2(primum < d.size(), "nothing but silence");
    qsizetype ultimum = d.size() - 1;
    while (tacet(d[ultimum]))
        --ultimum;
    QVERIFY2(secunda(primum) >= 0.15, qPrintable(QStringLiteral("only %1 s of silence before").arg(secunda(primum))));
    const double post = secunda(d.size() - 1 - ultimum);
    QVERIFY2(post >= silentiumPost, qPrintable(QStringLiteral("only %1 s of silence after").arg(post)));

    // Loud enough to be heard: the peak reaches well into the 8-bit range.
    int apex = 0;
    for (char s : d)
        apex = std::max(apex, std::abs(static_cast<int>(static_cast<unsigned char>(s)) - 128));
    QVERIFY2(apex >= 64, qPrintable(QStringLiteral("peak only %1 of 128").arg(apex)));
}

QTEST_GUILESS_MAIN(VocesTest)
#include "voces_test.moc"
