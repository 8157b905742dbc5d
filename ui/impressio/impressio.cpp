// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "impressio/impressio.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cmath>

#include "communia/causa.h"
#include "communia/longa.h"

namespace impressio {
namespace {

// The log is read with the marks over the letters, so its face must be one
// whose every glyph has the same advance. Eleven points leave a little air in
// the 1/10 inch cell and between the mark row and the verse row beneath it.
constexpr double magnitudovestigiorum = 11.0;

QFont litteraevestigiorum()
{
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(magnitudovestigiorum);
    return f;
}

// Without a printer Qt quietly turns a QPrinter into a PDF writer with no
// file; a named printer that has since gone away is no better.
bool sinetypographo(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName().isEmpty();
    return printer.printerName().isEmpty() || QPrinterInfo::printerInfo(printer.printerName()).isNull();
}

bool erra(QString* error, const QString& nuntius)
{
    if (error)
        *error = nuntius;
    return false;
}

// Closes the job; a painter that cannot finish or a printer left in error
// means the pages never left.
bool finis(QPainter& painter, const QPrinter& printer)
{
    const bool clausum = painter.end();
    return clausum && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

// sRGB component (0..1) to linear light and back.
double linearis(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double nonlinearis(double c)
{
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

} // namespace

QString nullustypographus(const QString& quid)
{
    return QStringLiteral("Nullum typographum invenio : %1 imprimere non possum.").arg(quid);
}

QString opusrecusatum(const QString& quid)
{
    return QStringLiteral("Typographus opus recusavit : %1 imprimere non possum.").arg(quid);
}

QColor colorchartae(const QColor& color)
{
    if (!color.isValid())
        return Qt::black;
    const QColor rgb = color.toRgb();
    const double r = linearis(rgb.redF());
    const double g = linearis(rgb.greenF());
    const double b = linearis(rgb.blueF());
    const double lux = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    // At most this much light keeps a contrast of 4.5 : 1 against white paper,
    // enough to read a long mark from a short one at arm's length.
    constexpr double maxima = 1.05 / 4.5 - 0.05;
    if (lux <= maxima)
        return rgb;
    // Dimming all three lights by one factor keeps the hue.
    const double f = maxima / lux;
    return QColor::fromRgbF(static_cast<float>(nonlinearis(r * f)), static_cast<float>(nonlinearis(g * f)),
                            static_cast<float>(nonlinearis(b * f)));
}

namespace {

// The log's pages on a paged device begun by `painter` (a printer or a PDF):
// one line per row and one colour per line, each character in its own cell;
// a line that does not fit on the page goes on a new one, and characters past
// the right edge are left out. False when the device takes no new page.
bool pingevestigia(QPainter& painter, QPagedPaintDevice& pagina, const QList<Linea>& lineae)
{
    painter.setFont(litteraevestigiorum());

    // Units to device pixels, whatever resolution the device has.
    const double kx = pagina.logicalDpiX() / double(unitatesperpollicem);
    const double ky = pagina.logicalDpiY() / double(unitatesperpollicem);
    const double latitudopaginae = pagina.width() / kx;
    const double altitudopaginae = pagina.height() / ky;

    int y = initium;
    bool paginavacua = true;
    for (const Linea& linea : lineae) {
        if (!paginavacua && y + altitudo > altitudopaginae) {
            if (!pagina.newPage())
                return false;
            y = initium;
        }
        painter.setPen(colorchartae(linea.color));
        int x = initium;
        for (const char c : linea.textus) {
            if (x + latitudo > latitudopaginae)
                break;
            const QChar littera = QChar::fromLatin1(c);
            const QRectF cella(x * kx, y * ky, latitudo * kx, altitudo * ky);
            if (littera.isPrint() && !littera.isSpace())
                painter.drawText(cella, Qt::AlignCenter, QString(littera));
            // the long mark as heavy as the short one: a bar over the glyph,
            // which stays for a reader of the PDF's text
            if (c == '_')
                typi::pingelongam(painter, cella, Qt::AlignCenter, painter.pen().color());
            x += latitudo;
        }
        y += altitudo;
        paginavacua = false;
    }
    return true;
}

} // namespace

bool imprimevestigia(QPrinter& printer, const QList<Linea>& lineae, QString* error)
{
    const QString quid = QStringLiteral("vestigia");
    if (lineae.isEmpty())
        return erra(error, QStringLiteral("Nulla vestigia sunt : nihil est quod imprimam."));
    if (sinetypographo(printer))
        return erra(error, nullustypographus(quid));
    if (printer.docName().isEmpty())
        printer.setDocName(QStringLiteral("Vestigia"));

    QPainter painter;
    if (!painter.begin(&printer))
        return erra(error, opusrecusatum(quid));
    if (!pingevestigia(painter, printer, lineae)) {
        painter.end();
        return erra(error, opusrecusatum(quid));
    }
    if (!finis(painter, printer))
        return erra(error, opusrecusatum(quid));
    return true;
}

bool scribevestigia(const QString& via, const QList<Linea>& lineae, QString* error)
{
    if (lineae.isEmpty())
        return erra(error, QStringLiteral("Nulla vestigia sunt : nihil est quod servem."));
    const auto nonpotest = [&](const QString& causa) {
        return QStringLiteral("Plicam %1 scribere non possum : %2 Vestigia servata non sunt.").arg(via, causa);
    };
    // an old file of that name stays whole until the new one is complete
    QSaveFile plica(via);
    if (!plica.open(QIODevice::WriteOnly))
        return erra(error, nonpotest(communia::causalatina(plica)));
    bool factum = false;
    {
        // QPdfWriter, not a QPrinter: it asks no printing service anything, so a
        // student without a printer (or with a silent one) loses no time here
        QPdfWriter pdf(&plica);
        pdf.setTitle(QStringLiteral("Vestigia"));
        pdf.setCreator(QStringLiteral("Scandor"));
        pdf.setResolution(unitatesperpollicem * 4);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
            QPageLayout::Millimeter));
        QPainter painter;
        if (painter.begin(&pdf)) {
            factum = pingevestigia(painter, pdf, lineae);
            factum = painter.end() && factum;
        }
    }
    if (!factum) {
        plica.cancelWriting();
        return erra(error, nonpotest(QStringLiteral("paginae pingi non potuerunt.")));
    }
    QString causa;
    if (!communia::perfice(plica, causa))
        return erra(error, nonpotest(causa));
    return true;
}

double tabulatio(const QFont& font) { return 8 * QFontMetricsF(font).averageCharWidth(); }

bool imprimetextum(QPrinter& printer, const QString& textus, const QFont& font, const QString& titulus,
                   QString* error)
{
    const QString quid = QStringLiteral("hunc textum");
    if (sinetypographo(printer))
        return erra(error, nullustypographus(quid));
    printer.setDocName(titulus);

    QPainter painter;
    if (!painter.begin(&printer))
        return erra(error, opusrecusatum(quid));

    // The text is laid out in the printer's own pixels, so that lines break
    // where they will on paper and no line is cut in two by a page end.
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    QTextOption optio = doc.defaultTextOption();
    optio.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The layout reads tab stops in screen pixels and scales them to the
    // printer itself, so they are given as on the screen.
    optio.setTabStopDistance(tabulatio(font));
    doc.setDefaultTextOption(optio);
    const QSizeF pagina(printer.width(), printer.height());
    doc.setPageSize(pagina);
    doc.setPlainText(textus);

    // Blank lines at the end would only push empty pages out of the printer:
    // the job ends with the page of the last line that has something on it.
    int paginae = 1;
    for (QTextBlock b = doc.lastBlock(); b.isValid(); b = b.previous()) {
        if (!b.text().trimmed().isEmpty()) {
            const double ima = doc.documentLayout()->blockBoundingRect(b).bottom();
            paginae = std::max(1, int(std::ceil(ima / pagina.height())));
            break;
        }
    }
    for (int i = 0; i < paginae; ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return erra(error, opusrecusatum(quid));
        }
        const QRectF fenestra(0, i * pagina.height(), pagina.width(), pagina.height());
        painter.save();
        painter.translate(0, -fenestra.top());
        doc.drawContents(&painter, fenestra);
        painter.restore();
    }
    if (!finis(painter, printer))
        return erra(error, opusrecusatum(quid));
    return true;
}


std::unique_ptr<QPrinter> typographus(const QString& titulus)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setDocName(titulus);
    printer->setColorMode(QPrinter::Color);
    return printer;
}

} // namespace impressio
