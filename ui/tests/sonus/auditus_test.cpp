// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What actually comes out of the sound device. A private PulseAudio server with
// a null sink (pulse-fixture.sh, started by ctest) stands in for the speakers;
// parecord listens to the sink's monitor while Sonus plays, and sox measures
// the recording: loud enough, and sounding for as long as the clip should.
#include "sonus.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

using exercitatio::Clip;

namespace {

using Ordo = std::vector<std::pair<int, Clip>>; // milliseconds after the first, clip

// Below this (of full scale) counts as silence. The same cut serves the clips
// themselves and what the sink heard, so the two spans compare.
constexpr const char* limen = "1%";

QString sox(const QStringList& args, bool* ok)
{
    QProcess p;
    p.start(QStringLiteral("sox"), args);
    *ok = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromLocal8Bit(p.readAllStandardError());
}

// Seconds from the first sound to the last in a WAVE file, or -1.
double spatium(const QString& wav, const QString& scratch)
{
    bool ok = false;
    sox({wav, scratch, QStringLiteral("silence"), QStringLiteral("1"), QStringLiteral("0.01"), limen,
         QStringLiteral("reverse"), QStringLiteral("silence"), QStringLiteral("1"), QStringLiteral("0.01"), limen,
         QStringLiteral("reverse")},
        &ok);
    if (!ok)
        return -1;
    QProcess p;
    p.start(QStringLiteral("soxi"), {QStringLiteral("-D"), scratch});
    if (!p.waitForFinished(10000))
        return -1;
    const double d = p.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? d : -1;
}

double apex(const QString& wav)
{
    bool ok = false;
    const QString stat = sox({wav, QStringLiteral("-n"), QStringLiteral("stat")}, &ok);
    const auto m = QRegularExpression(QStringLiteral("Maximum amplitude:\\s*([0-9.]+)")).match(stat);
    return ok && m.hasMatch() ? m.captured(1).toDouble() : -1;
}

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
    QFile::remove(file);
    if (!QFile::copy(Sonus::via(c), file))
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

    const QString rec = tmp_.filePath(QStringLiteral("auditum.wav"));
    QFile::remove(rec);
    QProcess parecord;
    parecord.start(QStringLiteral("parecord"),
                   {QStringLiteral("-d"), QStringLiteral("nullsink.monitor"), QStringLiteral("--file-format=wav"),
                    QStringLiteral("--channels=1"), QStringLiteral("--rate=22050"), QStringLiteral("--format=s16le"),
                    // small fragments: with the default ones the last two seconds
                    // are still on their way when parecord is stopped
                    QStringLiteral("--latency-msec=20"), rec});
    QVERIFY(parecord.waitForStarted());
    // An idle null sink hands its monitor nothing for a second or two, and a
    // sound started meanwhile is lost to the recording; once silence arrives
    // on disk, the stream runs and whatever Sonus plays next is caught.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(rec).size() > 44 + 2 * 22050 / 5, 5000);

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

    ::kill(static_cast<pid_t>(parecord.processId()), SIGINT);
    QVERIFY(parecord.waitForFinished(5000));
    QCOMPARE(parecord.exitCode(), 0);

    const auto f = static_cast<std::size_t>(finalis);
    const double clip = sonans(ordo[f].second);
    QVERIFY2(clip > 0, "could not measure the clip itself");
    const double expectatum = static_cast<double>(quando[f] - quando[0]) / 1000.0 + clip;
    const double a = apex(rec);
    const double s = spatium(rec, tmp_.filePath(QStringLiteral("auditum-sonans.wav")));
    qInfo("peak %.2f, sounded %.3f s, expected %.3f s", a, s, expectatum);
    QVERIFY2(a > 0.2, qPrintable(QStringLiteral("peak %1: nothing came out").arg(a)));
    // Measured here to within a few milliseconds; what this must catch is a
    // quarter of a second or more (a clip played late, cut early, or not cut).
    QVERIFY2(std::abs(s - expectatum) <= 0.15,
             qPrintable(QStringLiteral("sounded %1 s, expected %2 s").arg(s).arg(expectatum)));
}

// The server is started by ctest's fixture; where it could not be (not root,
// pulseaudio missing) the fixture leaves its reason, and this test reports
// itself skipped (exit code 77) instead of passing without having listened.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray dir = qgetenv("SONUS_PULSE");
    QString causa;
    if (dir.isEmpty()) {
        causa = QStringLiteral("SONUS_PULSE unset: run through ctest, whose fixture starts the sound server");
    } else if (QFile f(QString::fromLocal8Bit(dir) + "/causa"); f.open(QIODevice::ReadOnly)) {
        causa = QString::fromLocal8Bit(f.readAll().trimmed());
    }
    if (!causa.isEmpty()) {
        std::printf("SKIPPED: %s\n", qPrintable(causa));
        return 77;
    }
    AuditusTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "auditus_test.moc"
