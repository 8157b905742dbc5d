// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// "Vestigia": the log of the run on the default printer, closed by the line
// that counts the verses attempted; or, without a printer, in a PDF file. The
// window's side of it: the pages themselves are drawn by impressio.
#pragma once

#include <cstdint>
#include <functional>

#include <QString>

class QWidget;

namespace exercitatio {
class Acta;
}

namespace vestigia {

// Appends the spacer and the summary to the log (they stay there for good),
// then prints every line of it; when the log cannot be printed a Latin message
// over `parent` says why, and the log keeps every line. Without any printer
// the message offers `inplicam`: the log saved as a PDF instead.
void imprime(exercitatio::Acta& acta, std::int32_t conatus, QWidget* parent,
    std::function<void()> inplicam = {});

// The log's pages as the printout draws them, in a PDF file at `via`, closed
// by a spacer and the summary when `claude` (on the pages only: the log itself
// is not touched); false, and a Latin message in *error, when the file cannot
// be written.
bool scribe(const QString& via, const exercitatio::Acta& acta, std::int32_t conatus, bool claude,
    QString* error);

// "Vestigia in plicam PDF": asks for a file in the platform's dialog (named
// for the day) and writes the log there; a Latin message when it cannot.
// After a printout that found no printer the log is closed already: `claude` false.
void serva(const exercitatio::Acta& acta, std::int32_t conatus, bool claude, QWidget* parent);

} // namespace vestigia
