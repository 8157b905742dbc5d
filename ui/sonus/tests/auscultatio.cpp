// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "auscultatio.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

namespace {

// Matches the --rate given to parecord; with mono 16-bit samples each second on disk is 2 × 22050
// bytes.
constexpr int frequentia = 22050;
constexpr int caput = 44; // parecord's WAVE header

// Sets `ok` only if sox ends normally with exit code 0 within 20 s; returns its stderr, where the
// "stat" effect prints its figures for apex to read.
QString sox(const QStringList& args, bool* ok)
{
    QProcess p;
    p.start(QStringLiteral("sox"), args);
    *ok = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return QString::fromLocal8Bit(p.readAllStandardError());
}

double longitudo(const QString& wav)
{
    QProcess p;
    p.start(QStringLiteral("soxi"), {QStringLiteral("-D"), wav});
    // -1 on a timeout, a non-zero exit, or output soxi -D gives that is not a number of seconds.
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return -1;
    bool ok = false;
    const double d = p.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? d : -1;
}

// `wav` with the silence at its start cut off (and at its end too, if `utrimque`).
bool reseca(const QString& wav, const QString& scratch, bool utrimque)
{
    // sox's silence effect drops audio until 0.01 s stays above `limen`; to trim the end too, the
    // audio is reversed, trimmed the same way, and reversed back.
    QStringList args{wav, scratch, QStringLiteral("silence"), QStringLiteral("1"), QStringLiteral("0.01"), limen};
    if (utrimque)
        args << QStringLiteral("reverse") << QStringLiteral("silence") << QStringLiteral("1")
             << QStringLiteral("0.01") << limen << QStringLiteral("reverse");
    bool ok = false;
    sox(args, &ok);
    return ok;
}

} // namespace

QString causaOmittendi()
{
    // Checked in order: the build's own reason, then a missing server directory, then the
    // fixture's reason file; empty means the test may run.
    if (const QString omitte = qEnvironmentVariable("SONUS_OMITTE"); !omitte.isEmpty())
        return omitte;
    const QString dir = qEnvironmentVariable("SONUS_PULSE");
    if (dir.isEmpty())
        return QStringLiteral("SONUS_PULSE unset: run through ctest, whose fixture starts the sound server");
    if (QFile f(dir + QStringLiteral("/causa")); f.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(f.readAll().trimmed());
    return {};
}

Auscultator::~Auscultator()
{
    // Reached when incipe started parecord but desine was never called, so no recorder outlives
    // the test.
    if (parecord_.state() != QProcess::NotRunning) {
        parecord_.kill();
        parecord_.waitForFinished(5000);
    }
}

bool Auscultator::incipe(QString* error)
{
    // Removed first so that the wait below cannot be satisfied by an earlier recording's size.
    QFile::remove(file_);
    parecord_.start(QStringLiteral("parecord"),
                    {QStringLiteral("-d"), QStringLiteral("nullsink.monitor"), QStringLiteral("--file-format=wav"),
                     QStringLiteral("--channels=1"), QStringLiteral("--rate=22050"), QStringLiteral("--format=s16le"),
                     // small fragments: with the default ones the last two seconds
                     // are still on their way when parecord is stopped
                     QStringLiteral("--latency-msec=20"), file_});
    if (!parecord_.waitForStarted()) {
        *error = QStringLiteral("parecord did not start: ") + parecord_.errorString();
        return false;
    }
    // A fifth of a second of silence on disk: the stream runs.
    const QDeadlineTimer mora(10000);
    // 44 + 2 × 22050 / 5 = 44 + 8820 bytes, i.e. 4410 samples or 0.2 s of audio past the header.
    while (QFileInfo(file_).size() <= caput + 2 * frequentia / 5) {
        if (mora.hasExpired() || parecord_.state() == QProcess::NotRunning) {
            *error = QStringLiteral("parecord wrote nothing: ") + QString::fromLocal8Bit(parecord_.readAllStandardError());
            return false;
        }
        QTest::qWait(20);
    }
    return true;
}

double Auscultator::recordatum() const
{
    // E.g. 44 + 44100 bytes on disk gives (44100) / 44100 = 1.0 s.
    return static_cast<double>(QFileInfo(file_).size() - caput) / (2.0 * frequentia);
}

bool Auscultator::desine(QString* error)
{
    ::kill(static_cast<pid_t>(parecord_.processId()), SIGINT);
    // A non-zero exit also counts as failure, with parecord's stderr as the reason.
    if (!parecord_.waitForFinished(5000) || parecord_.exitCode() != 0) {
        *error = QStringLiteral("parecord did not end cleanly: ") + QString::fromLocal8Bit(parecord_.readAllStandardError());
        return false;
    }
    return true;
}

double apex(const QString& wav)
{
    bool ok = false;
    const QString stat = sox({wav, QStringLiteral("-n"), QStringLiteral("stat")}, &ok);
    const auto m = QRegularExpression(QStringLiteral("Maximum amplitude:\\s*([0-9.]+)")).match(stat);
    return ok && m.hasMatch() ? m.captured(1).toDouble() : -1;
}

double initium(const QString& wav, const QString& scratch)
{
    const double totum = longitudo(wav);
    // Total length less the length with leading silence cut: a 3.0 s file trimmed to 2.6 s starts
    // sounding at 0.4 s.
    if (totum < 0 || !reseca(wav, scratch, false))
        return -1;
    const double reliquum = longitudo(scratch);
    return reliquum < 0 ? -1 : totum - reliquum;
}

double spatium(const QString& wav, const QString& scratch)
{
    // With silence cut from both ends, the remaining length is the time from first to last sound.
    return reseca(wav, scratch, true) ? longitudo(scratch) : -1;
}

bool exscribe(const QString& resource, const QString& file)
{
    // Removed first because QFile::copy will not overwrite an existing file.
    QFile::remove(file);
    return QFile::copy(resource, file);
}
