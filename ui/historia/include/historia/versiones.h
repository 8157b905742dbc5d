// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The forms the history's file has had, and how each older form becomes the
// next. A file is opened by running every step above its own form, in order,
// in one transaction: a new file is simply a file of form 0.
#pragma once

#include <QStringList>

namespace historia {

// The form of the file this program writes; older files are brought up to it
// when opened.
inline constexpr int versiohodierna = 2;

} // namespace historia

namespace historia::versiones {

// Step k (1-based) turns a file of form k - 1 into form k; its statements
// do not touch the table `versio`, which the caller updates.
QStringList gradus(int k);

} // namespace historia::versiones
