// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// "Vestigia": the log of the run on the default printer, closed by the line
// that counts the verses attempted.
#pragma once

#include <cstdint>

class QWidget;

namespace exercitatio {
class Acta;
}

// Appends the spacer and the summary to the log (they stay there for good),
// then sends every line of it to the printer and returns at once; when the log
// cannot be printed (no printer, a refused job, a printer that does not
// answer, an earlier printout still waiting for it) a Latin message over
// `parent` says why, and the log keeps every line.
void imprimevestigia(exercitatio::Acta& acta, std::int32_t conatus, QWidget* parent);
