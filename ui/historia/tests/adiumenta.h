// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the history's tests share: an attempt judged by the real judge, a
// look into the file through a connection of the test's own, and folders that
// refuse writing or run out of room (a small tmpfs, when the tests may mount).
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QTest>
#include <QVariantMap>

#include <unistd.h>

#include "acta.h"
#include "historia/conatus.h"
#include "corpus.h"
#include "iudicium.h"
#include "notae.h"

namespace adiumenta {

// Verse I of the book, marked on its first two syllables and judged by
// "Laboravi" (prosody and feet wrong, no caesura).
inline historia::Conatus conatusprimus(const QString& versus = {})
{
    exercitatio::Exercitium e;
    const QByteArray textus = versus.toLatin1();
    e.elige(versus.isEmpty() ? scansio::corpus::versus(0) : std::string_view(textus.constData(), std::size_t(textus.size())));
    e.numerusversus = 0;
    e.incipe();
    exercitatio::notaquantitatem(e, 2);
    exercitatio::notaquantitatem(e, 6);
    exercitatio::Acta acta;
    exercitatio::laboravi(e, acta);
    const int numerus = historia::numerusinlibro(e, scansio::liber(scansio::liberinitialis), e.versuspurgatus);
    return historia::conatusex(e, 7, historia::Modus::laboravi, {QStringLiteral("VI"), numerus, {}});
}

// An attempt with nothing but a verse and a day: the reading tests need no more.
inline historia::Conatus conatus(const QString& versus, const QDateTime& tempus = QDateTime::currentDateTime())
{
    historia::Conatus c;
    c.tempus = tempus;
    c.liber = QStringLiteral("VI");
    c.versus = versus;
    return c;
}

inline QByteArray bytes(const QString& via)
{
    QFile f(via);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rows of a table as the file holds them, read through a connection of
// the test's own: the history's code plays no part in it.
inline QList<QVariantMap> ordines(const QString& via, const QString& sql, bool tacite = false)
{
    QList<QVariantMap> r;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspector"));
        d.setDatabaseName(via);
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (d.open()) {
            QSqlQuery q(d);
            if (q.exec(sql))
                while (q.next()) {
                    QVariantMap m;
                    for (int k = 0; k < q.record().count(); ++k)
                        m.insert(q.record().fieldName(k), q.value(k));
                    r.append(m);
                }
            else if (!tacite)
                qWarning() << "inspector:" << q.lastError().text();
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspector"));
    return r;
}

inline int exsequere(const QString& programma, const QStringList& argumenta)
{
    QProcess p;
    p.start(programma, argumenta);
    if (!p.waitForFinished(30000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A tmpfs of `magnitudo` mounted at `locus`, taken away again with the object.
// Only root may mount; otherwise (or where mounting is forbidden) it says why.
class Tmpfs {
public:
    Tmpfs(const QString& locus, const QString& magnitudo) : locus_(locus)
    {
        QDir().mkpath(locus);
        if (geteuid() != 0)
            causa_ = QStringLiteral("mounting a tmpfs needs root");
        else if (exsequere(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=") + magnitudo, QStringLiteral("tmpfs"), locus}) != 0)
            causa_ = QStringLiteral("mount -t tmpfs was refused here");
    }
    ~Tmpfs()
    {
        if (causa_.isEmpty())
            exsequere(QStringLiteral("umount"), {QStringLiteral("-l"), locus_});
    }
    // Why there is no tmpfs; empty when there is one.
    const QString& causa() const { return causa_; }
    bool legere(bool tantum)
    {
        return exsequere(QStringLiteral("mount"), {QStringLiteral("-o"),
                   tantum ? QStringLiteral("remount,ro") : QStringLiteral("remount,rw"), locus_}) == 0;
    }

private:
    QString locus_;
    QString causa_;
};

} // namespace adiumenta
