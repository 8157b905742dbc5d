// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not be read or written, in Latin: the causes a student
// meets (no such file or folder, no right to write, a disk that can only be
// read or is full, a folder where a file should be, a file too large) have
// Latin words of their own; any other keeps the system's words, after Latin
// that says the cause is the system's.
#pragma once

#include <QString>

class QFileDevice;
class QByteArray;
class QSaveFile;

namespace communia {

// The cause of an error number of the system (errno), as a Latin clause
// ending in a full stop.
QString causalatina(int numerus);
// The cause of the last failure of a file, from the system's description of it.
QString causalatina(const QFileDevice& plica);
// Ends the writing of `plica`: its buffer is written out first, so a disk that
// fills up refuses it here (a buffered save file was seen to put an empty file
// in place of the old one and call it saved). On failure nothing is put in
// place, the old file stays whole, and `causa` gets the Latin cause.
bool perfice(QSaveFile& plica, QString& causa);
// Writes `data` as the file `via`, whole or not at all (as `perfice`).
bool scribetotum(const QString& via, const QByteArray& data, QString& causa);

} // namespace communia
