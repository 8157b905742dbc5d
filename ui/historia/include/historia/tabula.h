// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The history as a table for the teacher's spreadsheet: comma-separated
// values after RFC 4180, UTF-8, a header row, one attempt per row, the twelve
// verdicts as 0 or 1. A verse may hold commas and quotes, a typed one even a
// line break: such a field goes in quotes, its quotes doubled.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "historia/conatus.h"

namespace historia {

// The names of the columns, in order.
QStringList caput();
// One field, quoted when it must be.
QString campus(const QString& s);
// The header and the rows, each ended by CR LF.
QByteArray tabula(const QList<Conatus>& conatus);

} // namespace historia
