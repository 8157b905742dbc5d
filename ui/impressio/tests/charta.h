// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the printer tests share: whether the private CUPS of cups-fixture.sh
// runs, that CUPS frozen for a while, the jobs it was given, the PDF that its
// CUPS-PDF queue wrote for a job (kept with the build), and the first page of
// a PDF as a picture, with its dark pixels counted.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace charta {

// Why the printer tests cannot run here, or nothing when they can.
inline QString cursusimpeditus()
{
    const QString fixtura = qEnvironmentVariable("CUPS_FIXTURE");
    if (fixtura.isEmpty())
        return QStringLiteral("no private CUPS: run this test through ctest, which starts one");
    QFile causa(fixtura + QStringLiteral("/skip"));
    if (causa.open(QIODevice::ReadOnly))
        return QStringLiteral("no private CUPS: ") + QString::fromLocal8Bit(causa.readAll()).trimmed();
    return {};
}

// Where the cups-pdf queue writes: the "Out" of its configuration, ${HOME}
// being the job owner's home, and its folder for anonymous jobs.
inline QStringList locaexitus()
{
    QString exitus = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly))
        for (const QString& l : QString::fromLocal8Bit(conf.readAll()).split(QLatin1Char('\n')))
            if (l.startsWith(QLatin1String("Out ")))
                exitus = l.mid(4).trimmed();
    const passwd* pw = getpwuid(geteuid());
    exitus.replace(QLatin1String("${HOME}"), pw ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath());
    return {exitus, QStringLiteral("/var/spool/cups-pdf/ANONYMOUS")};
}

// What a program that was run gave back: its exit code (-1 when it crashed or
// took over a minute), its standard output and its standard error.
struct Exitus {
    int codex = -1;
    QByteArray textus;
    QByteArray error;
};

inline Exitus exsequere(const QString& programma, const QStringList& argumenta)
{
    QProcess p;
    p.start(programma, argumenta);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {-1, {}, "no answer within a minute"};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
        p.readAllStandardError()};
}

// The private cupsd frozen by SIGSTOP for as long as this lives: it still
// takes connections but answers nothing, as a hung printing service does.
// It is let go again however the test ends.
class Silentium {
public:
    Silentium() : factum_(imperium(QStringLiteral("pause"))) {}
    ~Silentium() { solve(); }
    Silentium(const Silentium&) = delete;
    Silentium& operator=(const Silentium&) = delete;

    bool factum() const { return factum_; }
    // Lets cupsd go on with what it was asked meanwhile.
    bool solve()
    {
        if (!factum_)
            return true;
        factum_ = false;
        return imperium(QStringLiteral("resume"));
    }

private:
    static bool imperium(const QString& quid)
    {
        const Exitus e = exsequere(qEnvironmentVariable("CUPS_FIXTURE_SCRIPT"), {quid, qEnvironmentVariable("CUPS_FIXTURE")});
        if (e.codex != 0)
            qWarning("cups-fixture.sh %s: %s", qPrintable(quid), e.error.constData());
        return e.codex == 0;
    }

    bool factum_;
};

// How many jobs the private CUPS has been given since it started, done or
// not; -1 when lpstat cannot say.
inline int opera()
{
    const Exitus e = exsequere(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")});
    if (e.codex != 0)
        return -1;
    int n = 0;
    for (const QByteArray& l : e.textus.split('\n'))
        n += l.trimmed().isEmpty() ? 0 : 1;
    return n;
}

// One field of pdfinfo's report ("Title", "Pages"), or nothing.
inline QString indicium(const QString& pdf, const QString& clavis)
{
    for (const QString& l : QString::fromUtf8(exsequere(QStringLiteral("pdfinfo"), {pdf}).textus).split(QLatin1Char('\n')))
        if (l.startsWith(clavis + QLatin1Char(':')))
            return l.mid(clavis.size() + 1).trimmed();
    return {};
}

// The title a PDF of the CUPS-PDF queue bears (cups-pdf writes it in
// parentheses), or nothing.
inline QString titulus(const QString& pdf)
{
    QString t = indicium(pdf, QStringLiteral("Title"));
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))
        t = t.mid(1, t.size() - 2);
    return t;
}

// The PDF of the job titled `titulus`, written after `post`, waited for up to
// 20 s and moved to `nomen`.pdf in the working folder; empty when none came.
// The job is known by the title inside the file: cups-pdf's file names only
// begin with it, and other tests print to the same queue at the same time
// ("Vestigia" must not take the file of "Vestigia probatio ...").
inline QString exspecta(const QString& quaesitus, const QDateTime& post, const QString& nomen)
{
    QString pdf;
    for (int k = 0; k < 200 && pdf.isEmpty(); ++k) {
        for (const QString& locus : locaexitus())
            for (const QFileInfo& f : QDir(locus).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
                if (f.lastModified() >= post && f.size() > 0 && titulus(f.absoluteFilePath()) == quaesitus)
                    pdf = f.absoluteFilePath();
        if (pdf.isEmpty())
            QTest::qWait(100);
    }
    if (pdf.isEmpty())
        return pdf;
    const QString hic = QDir::current().filePath(nomen + QStringLiteral(".pdf"));
    QFile::remove(hic);
    if (QFile::rename(pdf, hic))
        return hic;
    // another file system: copy, then take it out of the owner's folder
    return QFile::copy(pdf, hic) && QFile::remove(pdf) ? hic : QString();
}

// The first page of a PDF at `dpi`, kept as `nomen`.png in the working folder.
inline QImage pinge(const QString& pdf, int dpi, const QString& nomen, const QStringList& plus = {})
{
    const QString radix = QDir::current().filePath(nomen);
    QStringList a{QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
        QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile")};
    a << plus << pdf << radix;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), a);
    if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitCode() != 0)
        return {};
    return QImage(radix + QStringLiteral(".png"));
}

// How many pixels of a page are dark.
inline int atramentum(const QImage& pagina)
{
    int n = 0;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            n += qGray(pagina.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

} // namespace charta
