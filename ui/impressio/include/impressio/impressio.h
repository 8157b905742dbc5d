// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing without a dialog: the log of the attempts ("Vestigia") and the help
// text ("Imprimere") both go to the default printer through these functions.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace impressio {

// One line of the log: Latin-1 text (mark line, verse line or summary) and its colour.
struct Linea {
    QByteArray textus;
    QColor color;
};

// The log is printed on a grid of cells so that every mark stands over its
// letter, whatever the printer's resolution. A unit is 1/300 inch: a cell is
// 30 units wide (1/10 inch, pica pitch) and 50 high (1/6 inch), the typewriter
// page of ten characters to the inch and six lines to the inch.
inline constexpr int unitatesperpollicem = 300;
inline constexpr int initium = 40;   // units from the top left of the printable area
inline constexpr int latitudo = 30;  // units per character
inline constexpr int altitudo = 50;  // units per line

// Prints the log, one line per row and one colour per line, each character in
// its own cell; a line that does not fit on the page goes on a new one, and
// characters past the right edge are left out. Returns false, and a message for
// the student in *error, when there is no printer or the job fails; the log
// itself is never touched.
bool imprimevestigia(QPrinter& printer, const QList<Linea>& lineae, QString* error);

// A plain text is set out with a tab stop every eight average characters of
// its face, on the screen and on paper alike; this is that distance on the
// screen, in pixels.
double tabulatio(const QFont& font);

// Writes the log's pages, as imprimevestigia draws them, to a PDF file at
// `via`, without any printer; false, and a Latin message in *error, when the
// file cannot be written.
bool scribevestigia(const QString& via, const QList<Linea>& lineae, QString* error);

// Prints a plain text as it is (tabs and trailing blanks kept) as one job named
// titulus, over the whole printable area of each page, on as many pages as it needs.
bool imprimetextum(QPrinter& printer, const QString& textus, const QFont& font,
                   const QString& titulus, QString* error);

// The current default printer in high resolution, its job named titulus;
// nothing when there is no printer. It asks the printing service, which may
// keep it waiting for minutes: the window calls it through mitte (officina.h).
std::unique_ptr<QPrinter> typographus(const QString& titulus);

// Why `quid` ("vestigia", "hunc textum") could not be printed: there is no
// printer, or the printer refused the job.
QString nullustypographus(const QString& quid);
QString opusrecusatum(const QString& quid);

// The colour a line takes on white paper: the screen's pale colours (yellow,
// light green, cyan) are darkened until they read, keeping their hue; an
// invalid colour prints black.
QColor colorchartae(const QColor& color);

} // namespace impressio
