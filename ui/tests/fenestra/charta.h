// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the printer tests share: finding the PDF that the CUPS-PDF queue
// wrote for a job, keeping it with the build, and looking at its first page.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTest>

namespace charta {

// Why the printer tests cannot run here, or nothing when they can.
inline QString cursusimpeditus()
{
    const QByteArray fixtura = qgetenv("CUPS_FIXTURE");
    if (fixtura.isEmpty())
        return QStringLiteral("no CUPS fixture in this run");
    if (QFile::exists(QString::fromLocal8Bit(fixtura) + QStringLiteral("/skip")))
        return QStringLiteral("the CUPS fixture could not start here");
    return {};
}

// The PDF of a job whose title matches, written after `post`, waited for up
// to 20 s in the queue's output folder (~/PDF) and moved to `nomen`.pdf in the
// working folder; empty when none came.
inline QString exspecta(const QString& titulus, const QDateTime& post, const QString& nomen)
{
    const QDir exitus(QDir::homePath() + QStringLiteral("/PDF"));
    QString pdf;
    for (int k = 0; k < 200 && pdf.isEmpty(); ++k) {
        for (const QFileInfo& f : exitus.entryInfoList({QStringLiteral("*%1*.pdf").arg(titulus)}, QDir::Files))
            if (f.lastModified() >= post && f.size() > 0)
                pdf = f.absoluteFilePath();
        if (pdf.isEmpty())
            QTest::qWait(100);
    }
    if (pdf.isEmpty())
        return pdf;
    const QString hic = QDir::current().filePath(nomen + QStringLiteral(".pdf"));
    QFile::remove(hic);
    return QFile::rename(pdf, hic) ? hic : QString();
}

// How many dark pixels the first page shows at 50 dpi (it is kept as `nomen`.png).
inline int atramentum(const QString& pdf, const QString& nomen)
{
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-singlefile"), pdf, nomen});
    if (!pdftoppm.waitForFinished(30000))
        return -1;
    const QImage pagina(nomen + QStringLiteral(".png"));
    int n = 0;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            n += qGray(pagina.pixel(x, y)) < 128 ? 1 : 0;
    return n;
}

} // namespace charta
