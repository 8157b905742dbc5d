// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The exit with attempts the history could not take (a full disk, a file held
// by another program): they are the student's work, so the window does not
// close over them. It asks, and waits for the answer without an event loop
// of its own; whatever answer closes the window closes it again itself.
#include <QMainWindow>
#include <QMessageBox>

#include "communia/causa.h"
#include "communia/nuntius.h"
#include "historia/tabula.h"
#include "memoria/memoria.h"
#include "numerusromanus.h"

namespace {

enum Responsum { iterum, servare, relinquere, cancello };

QString romanus(qsizetype n) { return QString::fromStdString(numerusromanus(static_cast<std::int32_t>(n))); }

} // namespace

bool Memoria::dimitte()
{
    if (dimissa_)
        return true;
    if (quaestio_) {
        // asked already (the program told to quit while the question stands)
        quaestio_->raise();
        quaestio_->activateWindow();
        return false;
    }
    // a history never opened holds nothing; one that takes them now lets the window go
    if (!historia_ || historia_->scribependentes())
        return true;
    rogaexitum();
    return false;
}

void Memoria::rogaexitum(const QString& error)
{
    const qsizetype n = historia_->pendentes();
    const QString quaestio = n == 1
        ? QStringLiteral("Conatus (I) in memoria tenetur nec in historia servari potest : %1\n"
                         "Si sine eo exis, peribit.")
              .arg(historia_->causa())
        : QStringLiteral("Conatus (%1) in memoria tenentur nec in historia servari possunt : %2\n"
                         "Si sine eis exis, peribunt.")
              .arg(romanus(n), historia_->causa());
    const QString textus = error.isEmpty() ? quaestio : error + QStringLiteral("\n\n") + quaestio;
    // Enter tries again: the one answer that can lose nothing
    quaestio_ = communia::interroga(&fenestra_, QStringLiteral("Exitus"), textus,
        {QStringLiteral("Iterum conari"), QStringLiteral("Servare ut CSV ..."), QStringLiteral("Exire tamen ..."),
            QStringLiteral("Cancello")},
        iterum, cancello, [this](int r) { responsum(r); });
}

void Memoria::responsum(int r)
{
    switch (r) {
    case iterum:
        if (historia_->scribependentes())
            exi();
        else
            rogaexitum();
        return;
    case servare: {
        const QString via = quaerefile(&fenestra_);
        if (via.isEmpty()) {
            rogaexitum();
            return;
        }
        QString causa;
        if (communia::scribetotum(via, historia::tabula(historia_->conatuspendentes()), causa)) {
            exi();
            return;
        }
        rogaexitum(QStringLiteral("Tabulam %1 scribere non possum : %2").arg(via, causa));
        return;
    }
    case relinquere: {
        const qsizetype n = historia_->pendentes();
        const QString textus = n == 1
            ? QStringLiteral("Conatus (I) in memoria tentus peribit nec restitui poterit. Visne tamen exire ?")
            : QStringLiteral("Conatus (%1) in memoria tenti peribunt nec restitui poterunt. Visne tamen exire ?").arg(romanus(n));
        // never by default: Enter and Escape go back to the first question
        quaestio_ = communia::interroga(&fenestra_, QStringLiteral("Exitus"), textus,
            {QStringLiteral("Exire"), QStringLiteral("Cancello")}, 1, 1, [this](int k) {
                if (k == 0)
                    exi();
                else
                    rogaexitum();
            });
        return;
    }
    default: return; // back to the window, the attempts still waiting
    }
}

void Memoria::exi()
{
    dimissa_ = true;
    fenestra_.close();
    dimissa_ = false;
}
