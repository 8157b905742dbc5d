// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The printouts read back from paper. A QPrinter writing its own PDF gives the
// exact text and where every glyph stands (poppler's pdftotext); the private
// CUPS of cups-fixture.sh gives the whole road to a real queue.
#include "charta.h"
#include "impressio/impressio.h"
#include "numerusromanus.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <optional>

using impressio::Linea;

namespace {

// One unit of the log's grid in PostScript points, and a cell's width and height.
constexpr double punctum = 72.0 / impressio::unitatesperpollicem;
constexpr double gradus = impressio::latitudo * punctum;
constexpr double ordo = impressio::altitudo * punctum;
constexpr double initium = impressio::initium * punctum;

// Two pieces joined, so that a "\xCB" at the end of the first cannot swallow
// the letters after it as more hex digits.
QByteArray latine(const char* a, const char* b = "")
{
    return QByteArray(a) + QByteArray(b);
}

// Two attempts as the log keeps them: the student's marks and verse, then the
// engine's; the "Ë" of aëris is the one byte above ASCII, as Latin-1.
QList<Linea> conatus()
{
    const QColor discipulus(0, 0, 170), magister(Qt::darkGreen), notae(Qt::red);
    return {
        {latine("  _|  ?   |   U  _|   U  |  _      |   _  U     |"), notae},
        {latine("*A\xCB", "|RIS IN| CAMPIS| LATIS| ATQUE OM|NIA LUSTRANT|"), discipulus},
        {latine(" |_U U | _   _ | _   _| _  _ |    _  UU|  _   _  |"), notae},
        {latine("#|A\xCB", "RIS| IN CAM|PIS LA|TIS AT|QUE OMNIA| LUSTRANT|"), magister},
        {latine(" | _   _| _   U  U| _  /  _ | _    _ | _  U   U| _ _ |"), notae},
        {latine("*SIC FA|TUR LACRI|MANS CLAS|SIQUE IM|MITTIT HA|BENAS|"), discipulus},
        {latine(" | _   _| _   U  U| _  /  _ | _    _ | _  U   U| _ _ |"), notae},
        {latine("#|SIC FA|TUR LACRI|MANS CLAS|SIQUE IM|MITTIT HA|BENAS|"), magister},
    };
}

QList<Linea> acta(int quot)
{
    QList<Linea> l;
    const QList<Linea> c = conatus();
    // Every line different, so that a line printed twice or out of order shows.
    for (int i = 0; l.size() < quot - 2; ++i) {
        Linea x = c[i % c.size()];
        x.textus += "  " + QByteArray::fromStdString(numerusromanus(i + 1));
        l << x;
    }
    const QByteArray summa = "Scandere conatus es " + QByteArray::fromStdString(numerusromanus(quot / 4)) + "  versus.";
    l << Linea{"", Qt::black} << Linea{summa, Qt::black};
    return l;
}

using charta::Exitus;
using charta::exsequere;

struct Verbum {
    QRectF r;
    QString t;
};

struct Pagina {
    QSizeF magnitudo;
    QList<Verbum> verba;
};

// Every word of a PDF with its box in points, page by page (pdftotext -bbox).
QList<Pagina> verba(const QString& pdf, QString* vitium)
{
    const Exitus e = exsequere(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (e.codex != 0) {
        *vitium = QString::fromLocal8Bit("pdftotext -bbox: " + e.error);
        return {};
    }
    QList<Pagina> paginae;
    QXmlStreamReader x(e.textus);
    auto numerus = [&x](const char* nomen) { return x.attributes().value(QLatin1String(nomen)).toDouble(); };
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == QLatin1String("page")) {
            paginae.append({QSizeF(numerus("width"), numerus("height")), {}});
        } else if (x.name() == QLatin1String("word") && !paginae.isEmpty()) {
            const QRectF r(QPointF(numerus("xMin"), numerus("yMin")), QPointF(numerus("xMax"), numerus("yMax")));
            paginae.last().verba.append({r, x.readElementText()});
        }
    }
    if (x.hasError())
        *vitium = QStringLiteral("pdftotext -bbox: ") + x.errorString();
    return paginae;
}

QString fons(const QString& pdf)
{
    const Exitus e = exsequere(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    return e.codex == 0 ? QString::fromUtf8(e.textus) : QString();
}



// Output is kept in the test's working directory (the build tree), one file
// per data row, to be looked at after a run.
QString nomen(const QString& radix, const QString& finis = {})
{
    QString tag = QString::fromLatin1(QTest::currentDataTag());
    tag.remove(QLatin1Char(',')).replace(QLatin1Char(' '), QLatin1Char('-'));
    return QDir::current().filePath(tag.isEmpty() ? radix + finis : radix + QLatin1Char('-') + tag + finis);
}

QString sinefine(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

QPrinter* scribens(QPrinter::PrinterMode modus, const QString& pdf)
{
    auto* p = new QPrinter(modus);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(pdf);
    return p;
}


} // namespace

class Probatio : public QObject {
    Q_OBJECT

private slots:
    void vestigiaInCharta_data();
    void vestigiaInCharta();
    void colores();
    void textumInCharta_data();
    void textumInCharta();
    void sineTypographo_data();
    void sineTypographo();
    void inTypographo_data();
    void inTypographo();
};

void Probatio::vestigiaInCharta_data()
{
    QTest::addColumn<int>("quot");
    QTest::addColumn<bool>("latissima");
    QTest::addColumn<int>("modus");
    QTest::newRow("una pagina") << 10 << true << int(QPrinter::HighResolution);
    QTest::newRow("multae paginae") << 150 << false << int(QPrinter::HighResolution);
    QTest::newRow("una pagina, pauca puncta") << 10 << true << int(QPrinter::ScreenResolution);
}

// Every character of every line comes back from the PDF in its own cell: the
// text row by row, each row on the grid, the marks in the columns of their
// letters, a line that overruns the page cut at the edge, and a long log
// carried onto further pages without losing a line.
void Probatio::vestigiaInCharta()
{
    QFETCH(int, quot);
    QFETCH(bool, latissima);
    QFETCH(int, modus);

    QList<Linea> lineae = acta(quot);
    if (latissima)
        lineae.insert(2, {conatus()[7].textus.repeated(3), Qt::black});
    const QString pdf = nomen(QStringLiteral("charta-vestigia"), QStringLiteral(".pdf"));
    std::unique_ptr<QPrinter> printer(scribens(QPrinter::PrinterMode(modus), pdf));
    printer->setDocName(QStringLiteral("Vestigia"));
    QString error;
    QVERIFY2(impressio::imprimevestigia(*printer, lineae, &error), qPrintable(error));
    QVERIFY(error.isEmpty());

    // Where the grid lies on paper, and how much of it the page holds.
    const QRectF area = printer->pageLayout().paintRect(QPageLayout::Point);
    const int columnae = int((area.width() - initium) / gradus);
    const int ordines = int((area.height() - initium) / ordo);
    QVERIFY(columnae > 60); // a hexameter and its marks fit across
    QStringList expectata;
    for (const Linea& l : std::as_const(lineae))
        expectata << sinefine(QString::fromLatin1(l.textus.left(columnae)));
    if (latissima)
        QVERIFY2(expectata[2].size() < lineae[2].textus.size(), "the overlong line fits after all");

    QString vitium;
    const QList<Pagina> paginae = verba(pdf, &vitium);
    QVERIFY2(vitium.isEmpty(), qPrintable(vitium));
    QCOMPARE(paginae.size(), (lineae.size() + ordines - 1) / ordines);
    QCOMPARE(charta::indicium(pdf, QStringLiteral("Title")), QStringLiteral("Vestigia"));

    // A glyph stands at the same place in every cell, on every page: that place
    // is found once, and every other word must start at that place in its cell.
    std::optional<QPointF> situs;
    std::optional<double> latitudoglyphi;
    for (int p = 0; p < paginae.size(); ++p) {
        QMap<int, QString> ordo_;
        for (const Verbum& v : paginae[p].verba) {
            // Within a word the glyphs follow one cell apart, so the word is as
            // wide as one glyph and that many cells: the same glyph width for all.
            const double glyphus = v.r.width() - double(v.t.size() - 1) * gradus;
            if (!latitudoglyphi)
                latitudoglyphi = glyphus;
            QVERIFY2(std::abs(glyphus - *latitudoglyphi) < 0.05,
                     qPrintable(QStringLiteral("\"%1\" is not spaced one cell a glyph").arg(v.t)));
            // Judged by the middle of the word's first glyph: the font's box may
            // reach a little past its cell, and the printer may round the page's
            // origin to its own pixels, but the middle stays well inside.
            const double primum = v.r.left() + glyphus / 2;
            const double cx = (primum - area.left() - initium) / gradus;
            const double cy = (v.r.center().y() - area.top() - initium) / ordo;
            const QPointF intra((cx - std::floor(cx)) * gradus, (cy - std::floor(cy)) * ordo);
            if (!situs)
                situs = intra;
            QVERIFY2(std::abs(intra.x() - situs->x()) < 0.05 && std::abs(intra.y() - situs->y()) < 0.05,
                     qPrintable(QStringLiteral("\"%1\" on page %2 stands off the grid by %3, %4 pt")
                                    .arg(v.t).arg(p + 1)
                                    .arg(intra.x() - situs->x()).arg(intra.y() - situs->y())));
            const int c = int(std::floor(cx));
            QString& s = ordo_[int(std::floor(cy))];
            if (s.size() < c + v.t.size())
                s = s.leftJustified(c + int(v.t.size()));
            s.replace(c, v.t.size(), v.t);
        }
        const QStringList pars = expectata.mid(p * ordines, ordines);
        QStringList lecta;
        for (int r = 0; r < pars.size(); ++r)
            lecta << ordo_.value(r);
        QCOMPARE(lecta, pars);
        QVERIFY2(ordo_.isEmpty() || ordo_.lastKey() < ordines, "a row below the page's last");
    }
    QVERIFY(situs);

    QVERIFY(!charta::pinge(pdf, 100, nomen(QStringLiteral("charta-vestigia"))).isNull());
}

// On white paper each line keeps its colour, and a colour meant for a dark
// screen is darkened until it reads.
void Probatio::colores()
{
    struct Casus {
        QColor color;
        const char* nomen;
    };
    const QList<Casus> casus{
        {Qt::red, "ruber"}, {Qt::yellow, "flavus"}, {Qt::black, "niger"}, {Qt::cyan, "caeruleus"}};
    QList<Linea> lineae;
    for (const Casus& c : casus)
        lineae << Linea{"#|SIC FA|TUR LACRI|MANS", c.color};
    const QString pdf = nomen(QStringLiteral("charta-colores"), QStringLiteral(".pdf"));
    std::unique_ptr<QPrinter> printer(scribens(QPrinter::HighResolution, pdf));
    QString error;
    QVERIFY2(impressio::imprimevestigia(*printer, lineae, &error), qPrintable(error));

    constexpr int dpi = 300;
    const QRectF area = printer->pageLayout().paintRect(QPageLayout::Point);
    const double scala = dpi / 72.0;
    const int altum = int((area.top() + initium + ordo * double(casus.size())) * scala) + 10;
    const QStringList summapaginae{QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-H"),
                                   QString::number(altum)};
    const QImage imago = charta::pinge(pdf, dpi, QStringLiteral("charta-colores"), summapaginae);
    QVERIFY(!imago.isNull());

    auto lux = [](QRgb p) {
        auto lin = [](int c) {
            const double v = c / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(qRed(p)) + 0.7152 * lin(qGreen(p)) + 0.0722 * lin(qBlue(p));
    };
    for (int i = 0; i < casus.size(); ++i) {
        // The darkest pixel of the row is the ink itself, unblended with the paper.
        const int y0 = int((area.top() + initium + ordo * i) * scala);
        const int y1 = int((area.top() + initium + ordo * (i + 1)) * scala);
        QRgb atrum = qRgb(255, 255, 255);
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < imago.width(); ++x)
                if (lux(imago.pixel(x, y)) < lux(atrum))
                    atrum = imago.pixel(x, y);
        const QColor ink(atrum);
        const QColor screen = casus[i].color;
        const QString quid = QStringLiteral("%1: ink %2").arg(QLatin1String(casus[i].nomen), ink.name());
        QVERIFY2((1.05 / (lux(atrum) + 0.05)) >= 4.4, qPrintable(quid + QStringLiteral(" too pale on white")));
        // Same hue: the channels keep their order and the empty ones stay empty.
        for (auto canalis : {&QColor::red, &QColor::green, &QColor::blue})
            QVERIFY2(((screen.*canalis)() == 0) == ((ink.*canalis)() < 40), qPrintable(quid));
        if (screen != Qt::black)
            QVERIFY2(ink.hsvHue() >= 0 && std::abs(ink.hsvHue() - screen.hsvHue()) < 12, qPrintable(quid));
    }
}

void Probatio::textumInCharta_data()
{
    QTest::addColumn<QString>("familia");
    QTest::addColumn<int>("magnitudo");
    QTest::newRow("minores") << QStringLiteral("Liberation Serif") << 11;
    QTest::newRow("maiores") << QStringLiteral("Liberation Serif") << 40;
    QTest::newRow("aequae") << QStringLiteral("Liberation Mono") << 24;
}

// The help text comes out whole and in order, with its title, over the full
// printable area, its tab columns still standing in line, and on as many pages
// as the font needs.
void Probatio::textumInCharta()
{
    QFETCH(QString, familia);
    QFETCH(int, magnitudo);

    QFile f(QStringLiteral(AUXILIUM_FILE));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString textus = QString::fromUtf8(f.readAll());
    const QStringList lineae = textus.split(QLatin1Char('\n'));
    QCOMPARE(lineae.size(), 35); // 34 and the empty piece after the last newline

    const QString pdf = nomen(QStringLiteral("charta-textus"), QStringLiteral(".pdf"));
    std::unique_ptr<QPrinter> printer(scribens(QPrinter::HighResolution, pdf));
    const QString titulus = QStringLiteral("De scandendo");
    QString error;
    QVERIFY2(impressio::imprimetextum(*printer, textus, QFont(familia, magnitudo), titulus, &error),
             qPrintable(error));
    QCOMPARE(charta::indicium(pdf, QStringLiteral("Title")), titulus);

    // Letter for letter, across every line and page break (the layout may
    // break a line after a foot bar, so blanks are left out of the comparison).
    const QString lectum = fons(pdf);
    const QRegularExpression spatia(QStringLiteral("\\s+"));
    QCOMPARE(QString(lectum).remove(spatia), QString(textus).remove(spatia));
    const int paginae = charta::indicium(pdf, QStringLiteral("Pages")).toInt();
    QCOMPARE(int(lectum.count(QLatin1Char('\f'))), paginae);
    if (magnitudo <= 12) {
        QCOMPARE(paginae, 1);
        // Small enough for every line to stay one line.
        QStringList lecta, scripta;
        for (const QString& l : lectum.split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty() && l.trimmed() != QLatin1String("\f"))
                lecta << l.simplified();
        for (const QString& l : lineae)
            if (!l.trimmed().isEmpty())
                scripta << l.simplified();
        QCOMPARE(lecta, scripta);
    } else {
        QVERIFY2(paginae > 1, "a large font must spill over");
        const QStringList partes = lectum.split(QLatin1Char('\f'));
        for (qsizetype i = 0; i + 1 < partes.size(); ++i)
            QVERIFY2(!partes[i].trimmed().isEmpty(), "an empty page");
    }

    QString vitium;
    const QList<Pagina> paginaeverborum = verba(pdf, &vitium);
    QVERIFY2(vitium.isEmpty(), qPrintable(vitium));
    QCOMPARE(paginaeverborum.size(), paginae);
    const QRectF area = printer->pageLayout().paintRect(QPageLayout::Point);
    double sinistra = 1e9, summa = 1e9;
    QList<QList<Verbum>> versus; // the printed lines: words in a row at one height
    for (const Pagina& p : paginaeverborum) {
        // pdftotext reads a tabbed table column by column; put it back in rows.
        QList<Verbum> ordinata = p.verba;
        std::sort(ordinata.begin(), ordinata.end(), [](const Verbum& a, const Verbum& b) {
            return std::pair(a.r.top(), a.r.left()) < std::pair(b.r.top(), b.r.left());
        });
        for (qsizetype i = 0; i < ordinata.size(); ++i) {
            const Verbum& v = ordinata[i];
            sinistra = std::min(sinistra, v.r.left());
            summa = std::min(summa, v.r.top());
            QVERIFY2(area.contains(v.r.center()), qPrintable(v.t + QStringLiteral(" outside the printable area")));
            if (i == 0 || std::abs(ordinata[i - 1].r.top() - v.r.top()) > 1)
                versus.append(QList<Verbum>());
            versus.last().append(v);
        }
    }
    // The text starts at the printable area's corner, not inside a margin of its own.
    QVERIFY2(sinistra - area.left() < 2, qPrintable(QString::number(sinistra - area.left())));
    QVERIFY2(summa - area.top() < magnitudo, qPrintable(QString::number(summa - area.top())));

    // The rows "<tab>_<tab>syllaba longa", "<tab>III.<tab>Syllabas ...": the short
    // first field at the first tab stop, the second at the next, in every row alike.
    const QRegularExpression tabula(QStringLiteral("^\\t(\\S{1,4})\\t(\\S+)"));
    QList<QPointF> columnae; // x of the first and of the second field
    int ordines = 0;
    for (const QString& l : lineae) {
        const QRegularExpressionMatch m = tabula.match(l);
        if (!m.hasMatch())
            continue;
        ++ordines;
        for (const QList<Verbum>& v : std::as_const(versus))
            if (v.size() >= 2 && v[0].t == m.captured(1) && v[1].t == m.captured(2))
                columnae << QPointF(v[0].r.left(), v[1].r.left());
    }
    QCOMPARE(ordines, 10);
    QCOMPARE(columnae.size(), ordines);
    for (const QPointF& c : std::as_const(columnae)) {
        QVERIFY2(std::abs(c.x() - columnae.first().x()) < 0.5 && std::abs(c.y() - columnae.first().y()) < 0.5,
                 "the tab columns are ragged");
        QVERIFY2(c.x() > sinistra + 1, "a leading tab was lost");
    }

    QVERIFY(!charta::pinge(pdf, 100, nomen(QStringLiteral("charta-textus"))).isNull());
}

void Probatio::sineTypographo_data()
{
    QTest::addColumn<QString>("fasciculus");
    QTest::addColumn<QString>("vestigia");
    QTest::addColumn<QString>("textus");
    QTest::newRow("nullus typographus")
        << QString() << QStringLiteral("Nullum typographum invenio : vestigia imprimere non possum.")
        << QStringLiteral("Nullum typographum invenio : hunc textum imprimere non possum.");
    QTest::newRow("charta non scribitur")
        << QStringLiteral("/nusquam/est/hic/liber.pdf")
        << QStringLiteral("Typographus opus recusavit : vestigia imprimere non possum.")
        << QStringLiteral("Typographus opus recusavit : hunc textum imprimere non possum.");
}

// No printer (CUPS_SERVER points at a socket where nothing listens), or a job
// that cannot be written: the student is told in Latin, nothing crashes.
void Probatio::sineTypographo()
{
    QFETCH(QString, fasciculus);
    QFETCH(QString, vestigia);
    QFETCH(QString, textus);

    QVERIFY(!impressio::typographus(QStringLiteral("Vestigia")));
    QPrinter printer(QPrinter::HighResolution);
    if (!fasciculus.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fasciculus);
    }
    const QList<Linea> lineae = conatus();
    QString error;
    QVERIFY(!impressio::imprimevestigia(printer, lineae, &error));
    QCOMPARE(error, vestigia);
    QVERIFY(!impressio::imprimetextum(printer, QStringLiteral("Vale.\n"), QFont(), QStringLiteral("Auxilium"),
                                      &error));
    QCOMPARE(error, textus);
    QVERIFY(!impressio::imprimevestigia(printer, lineae, nullptr));
}

void Probatio::inTypographo_data()
{
    QTest::addColumn<bool>("vestigia");
    QTest::newRow("vestigia") << true;
    QTest::newRow("auxilium") << false;
}

// The whole road: the default printer of a real CUPS (cups-pdf), a job named
// after its title landing as a PDF, and a page that is not blank.
void Probatio::inTypographo()
{
    QFETCH(bool, vestigia);

    if (const QString cur = charta::cursusimpeditus(); !cur.isEmpty())
        QSKIP(qPrintable(cur));
    QVERIFY2(QFileInfo::exists(qEnvironmentVariable("CUPS_FIXTURE") + QStringLiteral("/cups.sock")),
        "the private cupsd is not listening");
    const QDateTime ante = QDateTime::currentDateTime().addSecs(-1);

    const QString nomen = vestigia ? QStringLiteral("Vestigia") : QStringLiteral("Auxilium");
    const QString titulus = QStringLiteral("%1 probatio %2 %3")
                                .arg(nomen)
                                .arg(QCoreApplication::applicationPid())
                                .arg(QDateTime::currentMSecsSinceEpoch());
    std::unique_ptr<QPrinter> printer = impressio::typographus(titulus);
    QVERIFY2(printer, "the private CUPS has a default printer, yet none was found");
    QCOMPARE(printer->printerName(), QStringLiteral("PDF"));

    QString error;
    if (vestigia) {
        QVERIFY2(impressio::imprimevestigia(*printer, acta(40), &error), qPrintable(error));
    } else {
        QFile f(QStringLiteral(AUXILIUM_FILE));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QFont font(QStringLiteral("Liberation Serif"), 12);
        QVERIFY2(impressio::imprimetextum(*printer, QString::fromUtf8(f.readAll()), font, titulus, &error),
                 qPrintable(error));
    }

    const QString servatum = charta::exspecta(titulus, ante, QStringLiteral("cups-%1").arg(nomen.toLower()));
    QVERIFY2(!servatum.isEmpty(), qPrintable(QStringLiteral("no PDF of %1 landed within 20 s").arg(titulus)));
    QVERIFY2(charta::indicium(servatum, QStringLiteral("Title")).contains(titulus),
             qPrintable(charta::indicium(servatum, QStringLiteral("Title"))));

    const QImage imago = charta::pinge(servatum, 50, QStringLiteral("cups-%1").arg(nomen.toLower()));
    QVERIFY(!imago.isNull());
    const int atra = charta::atramentum(imago);
    QVERIFY2(atra > 500, qPrintable(QStringLiteral("%1 dark pixels at 50 dpi").arg(atra)));
    if (vestigia) {
        int rubra = 0;
        for (int y = 0; y < imago.height(); ++y)
            for (int x = 0; x < imago.width(); ++x) {
                const QRgb p = imago.pixel(x, y);
                rubra += qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100;
            }
        QVERIFY2(rubra > 50, "the red marks lost their colour on the way");
    }
    QVERIFY(!charta::pinge(servatum, 100, QStringLiteral("cups-%1-100dpi").arg(nomen.toLower())).isNull());
}

QTEST_MAIN(Probatio)
#include "impressio_probatio.moc"
