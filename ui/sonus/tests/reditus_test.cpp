// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer as the sound server sees it. Streams cut at any stage leave
// nothing behind. The server goes away and comes back while the trainer runs,
// as it does across a suspend or when a desktop restarts it: killed, then
// started again on the same socket; the clip asked for after its return must be
// heard, and the comment asked for while it was away must not turn up late.
// The private server of pulse-fixture.sh stands in for the desktop's.
#include "auscultatio.h"
#include "sonus/sonus.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

using exercitatio::Clip;

namespace {

// What pulse-fixture.sh says and whether it did it.
bool fixtura(const char* actio, QString* error)
{
    QProcess p;
    p.start(qEnvironmentVariable("SONUS_FIXTURA"), {QString::fromLatin1(actio), qEnvironmentVariable("SONUS_PULSE")});
    const bool ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    *error = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    return ok;
}

// The streams playing into the server, one line each.
QString fluxus()
{
    QProcess p;
    p.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// CPU seconds the whole process spends while this thread sleeps: whatever
// Sonus runs beside the user-interface thread, and nothing else.
double otiumCPU(std::chrono::milliseconds quamdiu)
{
    auto cpu = [] {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        auto sec = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
        return sec(r.ru_utime) + sec(r.ru_stime);
    };
    const double ante = cpu();
    std::this_thread::sleep_for(quamdiu);
    return cpu() - ante;
}

} // namespace

class ReditusTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nothingLingersOnTheServer();
    void theClipAfterTheServerReturnsIsHeard();

private:
    struct Auditum {
        double apex = -1;    // loudest sample heard
        double spatium = -1; // seconds of sound
        double mora = -1;    // seconds from the request to the clip's first sound
        qint64 rogatum = -1; // when it was asked for, by the caller's clock
    };
    // Records while asking for `c`, until it has long played out.
    Auditum audi(Clip c, const QElapsedTimer& horologium);

    QTemporaryDir tmp_;
    Sonus* sonus_ = nullptr;
};

void ReditusTest::initTestCase()
{
    QVERIFY(tmp_.isValid());
    sonus_ = new Sonus(this);
    QTRY_VERIFY_WITH_TIMEOUT(sonus_->parata(), 5000);
}

// A burst of requests cuts streams the server has not finished making, streams
// playing, and (the last comment and the chime) none: once those have played
// out, not one stream of the trainer's is left on the server.
void ReditusTest::nothingLingersOnTheServer()
{
    QCOMPARE(fluxus(), QString());
    for (int r = 0; r < 3; ++r) {
        for (int i = 0; i < exercitatio::numerusclipium; ++i)
            sonus_->sona(static_cast<Clip>(i));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!fluxus().isEmpty(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(fluxus(), QString(), 15000);
}

ReditusTest::Auditum ReditusTest::audi(Clip c, const QElapsedTimer& horologium)
{
    Auditum a;
    Auscultator auris(tmp_.filePath(QStringLiteral("auditum.wav")));
    QString error;
    if (!auris.incipe(&error)) {
        qWarning("%s", qPrintable(error));
        return a;
    }
    const double quando = auris.recordatum();
    a.rogatum = horologium.elapsed();
    sonus_->sona(c);
    QTest::qWait(2500); // the chime lasts 0.72 s; the rest is room for a late start
    if (!auris.desine(&error)) {
        qWarning("%s", qPrintable(error));
        return a;
    }
    const QString clip = tmp_.filePath(QStringLiteral("clip.wav"));
    const QString scratch = tmp_.filePath(QStringLiteral("sonans.wav"));
    if (!exscribe(Sonus::via(c), clip))
        return a;
    a.apex = apex(auris.file());
    a.spatium = spatium(auris.file(), scratch);
    // Where the clip's first sound lies in the recording, less where it lies
    // in the clip itself, less how much had been recorded at the request.
    a.mora = initium(auris.file(), scratch) - initium(clip, scratch) - quando;
    return a;
}

void ReditusTest::theClipAfterTheServerReturnsIsHeard()
{
    const QString clip = tmp_.filePath(QStringLiteral("carillon.wav"));
    QVERIFY(exscribe(Sonus::via(Clip::carillon), clip));
    const double campana = spatium(clip, tmp_.filePath(QStringLiteral("sonans.wav")));
    QVERIFY2(campana > 0, "could not measure the chime itself");

    // First the sound works at all, or the rest proves nothing.
    QElapsedTimer horologium;
    horologium.start();
    const Auditum ante = audi(Clip::carillon, horologium);
    qInfo("before: peak %.2f, sounded %.3f s, %.3f s after the request", ante.apex, ante.spatium, ante.mora);
    QVERIFY2(ante.apex > 0.2, "nothing came out before the server went away");
    qInfo("CPU while idle, server up: %.4f s in 2 s", otiumCPU(std::chrono::seconds(2)));

    QString error;
    QVERIFY2(fixtura("stop", &error), qPrintable(error));
    // Asked for while nothing listens: returns at once and is lost, not kept.
    sonus_->sona(Clip::bonaprosodia);
    // Away for longer than a moment, as across a suspend; the event loop runs
    // meanwhile, so that whatever the sound code tries while the server is
    // away, it tries.
    QTest::qWait(4000);
    qInfo("CPU while idle, server away: %.4f s in 2 s", otiumCPU(std::chrono::seconds(2)));
    QVERIFY2(fixtura("start", &error), qPrintable(error));
    QElapsedTimer reditus;
    reditus.start();

    const Auditum post = audi(Clip::carillon, reditus);
    qInfo("after: peak %.2f, sounded %.3f s (the chime itself %.3f s); asked for %lld ms after the server "
          "was back, heard %.3f s after the request",
          post.apex, post.spatium, campana, post.rogatum, post.mora);
    QVERIFY2(post.apex > 0.2, qPrintable(QStringLiteral("peak %1: the chime after the server's return was not heard")
                                             .arg(post.apex)));
    // The chime alone: the comment lost while the server was away sounds for
    // more than a second and would stretch this to a second and a half.
    QVERIFY2(std::abs(post.spatium - campana) <= 0.3,
             qPrintable(QStringLiteral("sounded %1 s, the chime %2 s").arg(post.spatium).arg(campana)));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (const QString causa = causaOmittendi(); !causa.isEmpty()) {
        std::printf("SKIPPED: %s\n", qPrintable(causa));
        return 77;
    }
    ReditusTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "reditus_test.moc"
