// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The student's history: every judged attempt kept in an SQLite file in the
// user's data folder, written and committed at the moment of judging.
//
// A history that cannot be written never stops the exercise. The attempts
// wait in memory and go into the file with the next one that can be written;
// the reason, in Latin, is kept for the window to tell once. A file is never
// truncated or written over: one that is not a history of ours (random bytes,
// a damaged or foreign database) is moved aside under a dated name and a new
// one is begun; one written by a newer Scandor is left as it is.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

#include "historia/conatus.h"
#include "historia/versiones.h"

class QSqlDatabase;
class QSqlError;

namespace historia {


// The compact row of an attempt that the progress charts need.
struct Punctum {
    QDate dies; // the local day of the attempt
    bool prosodia = false, pedes = false, caesura = false;
};

class Historia {
public:
    // $XDG_DATA_HOME/scandor/historia.sqlite (~/.local/share when unset).
    static QString locusdefaltus();

    // Opens (or begins) the file at once; a fault is kept in causa().
    explicit Historia(QString via = locusdefaltus());
    ~Historia();
    Historia(const Historia&) = delete;
    Historia& operator=(const Historia&) = delete;

    // Keeps one attempt: written and committed before it returns, together
    // with any that waited in memory. False when it had to stay in memory.
    bool inscribe(Conatus c);
    // Keeps several attempts in one transaction (a history brought in whole).
    bool inscribe(QList<Conatus> conatus);
    // Tries again to write the attempts that wait in memory.
    bool scribependentes();

    // The readers. Each gives what the file holds and then what waits in
    // memory; when the file cannot be read (held by another program, damaged)
    // each says why in causa(), closes it until the next use, and gives what
    // it read before the fault.
    // The attempts, oldest first: all of them, or those of the local days
    // from ab to ad (both included). Those waiting in memory come last.
    QList<Conatus> lege(QDate ab = {}, QDate ad = {});
    QList<Punctum> puncta();
    // Every attempt as the drill reads it (the book, the verse's number, the
    // flags, the reasons of the mistakes), oldest first: only the columns it needs.
    std::vector<exercitatio::Conatus> conatusexercitationis();
    // The rules missed, each with how often, the most frequent first.
    QList<std::pair<QString, int>> frequentiaerratorum();
    // The local days on which attempts were made, in order.
    QList<QDate> dies();
    qint64 numerus();

    // Deletes every attempt, in the file and in memory, and the damaged
    // files once moved aside. False, with the reason, when the file refuses.
    bool dele();

    bool aperta() const { return aperta_; }
    qsizetype pendentes() const { return pendentes_.size(); }
    // The attempts that wait in memory, oldest first (to be saved elsewhere at the exit).
    const QList<Conatus>& conatuspendentes() const { return pendentes_; }
    // Why the history could not be written or read, in Latin; empty when it can.
    const QString& causa() const { return causa_; }
    // Tells, once, that a damaged file was moved aside; empty otherwise.
    QString nuntium();
    const QString& via() const { return via_; }
    // The files that damaged histories were moved to, beside this one.
    QStringList seposita() const;
    // The name of this history's database connection (for the tests' pragmas).
    const QString& conexio() const { return conexio_; }

private:
    enum class Exitus { bonus, corruptus, impeditus };

    bool aperi();
    Exitus para();
    Exitus scribe(const QList<Conatus>& conatus);
    void claude();
    bool sepone();
    Exitus culpa(const QSqlError& e);
    bool impedimentum(const QString& ratio);
    // Runs a query of the file, its values bound in order, and hands each row
    // to ordo; false when the file could not be read to the end.
    template <typename F> bool percurre(const QString& mandatum, const QStringList& valores, F ordo);
    QSqlDatabase db() const;

    QString via_;
    QString conexio_;
    bool aperta_ = false;
    QList<Conatus> pendentes_;
    QString causa_;
    QString nuntium_;
};

// The Latin reason for an SQLite result code (its lower byte is the primary code).
QString causalatina(int codex, const QString& via);

} // namespace historia
