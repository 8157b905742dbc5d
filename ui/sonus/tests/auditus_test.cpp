// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What actually comes out of the sound device. A private PulseAudio server with
// a null sink (pulse-fixture.sh, started by ctest) stands in for the speakers;
// parecord listens to the sink's monitor while Sonus plays, and sox measures
// the recording: loud enough, and sounding for as long as the clip should.
#include "auscultatio.h"
#include "sonus/sonus.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

using exercitatio::Clip;

namespace {

using Ordo = std::vector<std::pair<int, Clip>>; // milliseconds after the first, clip

} // namespace

class AuditusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void heard_data();
    void heard();

private:
    double sonans(Clip c); // the clip's own span of sound
    QTemporaryDir tmp_;
    Sonus* sonus_ = nullptr;
};

void AuditusTest::initTestCase()
{
    QVERIFY(tmp_.isValid());
    sonus_ = new Sonus(this);
    QTRY_VERIFY_WITH_TIMEOUT(sonus_->parata(), 5000);
}

double AuditusTest::sonans(Clip c)
{
    const std::string_view n = exercitatio::nomen(c);
    const QString file = tmp_.filePath(QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size())) + ".wav");
    if (!exscribe(Sonus::via(c), file))
        return -1;
    return spatium(file, tmp_.filePath(QStringLiteral("clip-sonans.wav")));
}

void AuditusTest::heard_data()
{
    QTest::addColumn<Ordo>("ordo");
    QTest::addColumn<int>("finalis"); // which request's clip is heard last

    QTest::newRow("carillon") << Ordo{{0, Clip::carillon}} << 0;
    QTest::newRow("nihilscansio, the shortest comment") << Ordo{{0, Clip::nihilscansio}} << 0;
    QTest::newRow("bonaprosodia, the longest comment") << Ordo{{0, Clip::bonaprosodia}} << 0;
    QTest::newRow("rursus") << Ordo{{0, Clip::rursus}} << 0;
    // A new comment cuts the old: sound stops 400 ms plus the short comment in,
    // not when the long one would have ended (about 0.7 s later).
    QTest::newRow("a comment cut by the next") << Ordo{{0, Clip::bonaprosodia}, {400, Clip::nihilscansio}} << 1;
    // A comment cut short and asked for again starts clean and on time.
    QTest::newRow("a cut comment again")
        << Ordo{{0, Clip::bonaprosodia}, {400, Clip::nihilscansio}, {1800, Clip::bonaprosodia}} << 2;
    // The chime rings over a comment and leaves it whole (cut, the sound would
    // end a good second and a half early).
    QTest::newRow("the chime over a comment") << Ordo{{0, Clip::bonaprosodia}, {400, Clip::carillon}} << 0;
}

void AuditusTest::heard()
{
    QFETCH(Ordo, ordo);
    QFETCH(int, finalis);

    Auscultator auris(tmp_.filePath(QStringLiteral("auditum.wav")));
    QString error;
    QVERIFY2(auris.incipe(&error), qPrintable(error));

    // The moments of the requests are taken as they happen, not as scheduled,
    // so that a busy machine's late timer does not count against Sonus.
    QElapsedTimer horologium;
    horologium.start();
    std::vector<qint64> quando(ordo.size(), -1);
    for (std::size_t i = 0; i < ordo.size(); ++i) {
        QTimer::singleShot(ordo[i].first, Qt::PreciseTimer, sonus_, [this, &quando, &horologium, i, c = ordo[i].second] {
            quando[i] = horologium.elapsed();
            sonus_->sona(c);
        });
    }
    // Long enough for every clip asked for to have played out whole, with a
    // margin for the way through PulseAudio (a tenth of a second here).
    qint64 finis = 0;
    for (const auto& [ms, c] : ordo) {
        QFile clip(Sonus::via(c));
        QVERIFY(clip.open(QIODevice::ReadOnly));
        finis = std::max(finis, ms + (clip.size() - 44) * 1000 / 22050);
    }
    QTest::qWait(static_cast<int>(finis) + 700);
    QVERIFY(quando.back() >= 0);

    QVERIFY2(auris.desine(&error), qPrintable(error));

    const auto f = static_cast<std::size_t>(finalis);
    const double clip = sonans(ordo[f].second);
    QVERIFY2(clip > 0, "could not measure the clip itself");
    const double expectatum = static_cast<double>(quando[f] - quando[0]) / 1000.0 + clip;
    const double a = apex(auris.file());
    const double s = spatium(auris.file(), tmp_.filePath(QStringLiteral("auditum-sonans.wav")));
    qInfo("peak %.2f, sounded %.3f s, expected %.3f s", a, s, expectatum);
    QVERIFY2(a > 0.2, qPrintable(QStringLiteral("peak %1: nothing came out").arg(a)));
    // Measured here to within a few milliseconds; what this must catch is a
    // quarter of a second or more (a clip played late, cut early, or not cut).
    QVERIFY2(std::abs(s - expectatum) <= 0.15,
             qPrintable(QStringLiteral("sounded %1 s, expected %2 s").arg(s).arg(expectatum)));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (const QString causa = causaOmittendi(); !causa.isEmpty()) {
        std::printf("SKIPPED: %s\n", qPrintable(causa));
        return 77;
    }
    AuditusTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "auditus_test.moc"
