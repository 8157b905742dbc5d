// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window (its text, the countdown it pauses and resumes, its
// printing without a printer) and the About box.

#include "dialogi/Auxilium.h"
#include "dialogi/auctor.h"
#include "dominusfictus.h"
#include "impressio/impressio.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTimer>
#include <QtTest>

class ProbatioAuxilia : public QObject {
    Q_OBJECT
private slots:
    void textus();
    void clepsydra_data();
    void clepsydra();
    void inCharta();
    void sineTypographo();
    void de();
};

// The 45 lines byte for byte: tabs, the blanks that end three lines, the quotes.
void ProbatioAuxilia::textus()
{
    QFile f(QStringLiteral(AUXILIUM_EXPECTATUM));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray expectatum = f.readAll();
    QCOMPARE(expectatum.count('\n'), 44);

    DominusFictus dominus;
    TAuxilia a(dominus, nullptr);
    QCOMPARE(a.usus->toPlainText().toLatin1(), expectatum);
    QVERIFY(a.usus->isReadOnly());
    QCOMPARE(a.windowTitle(), QStringLiteral("Tibi auxilio venio !"));
}

namespace {

enum class Interim {
    nihil,         // nothing happens while the help is open
    bis,           // the help is opened a second time
    iudicatum,     // "Laboravi" judges the attempt
    novumsine,     // judged, and a new verse started without a clock
    novumcum,      // judged, and a new verse started with its own clock
};

// How the student closes the help.
enum class Exitus {
    Claudere,
    fenestra, // the window's close control
    effugium, // Escape
};

} // namespace

void ProbatioAuxilia::clepsydra_data()
{
    QTest::addColumn<bool>("notans");      // an exercise is being marked at the opening
    QTest::addColumn<bool>("currens");     // its countdown runs at the opening
    QTest::addColumn<int>("interim");
    QTest::addColumn<int>("exitus");       // how the help is closed
    QTest::addColumn<bool>("postea");      // the countdown runs afterwards
    QTest::addColumn<int>("resumptum");    // how often the closing switched it on

    const int claudere = int(Exitus::Claudere);
    QTest::newRow("currens, Claudere") << true << true << int(Interim::nihil) << claudere << true << 1;
    QTest::newRow("currens, Esc") << true << true << int(Interim::nihil) << int(Exitus::effugium) << true << 1;
    QTest::newRow("otiosus") << false << false << int(Interim::nihil) << claudere << false << 0;
    QTest::newRow("otiosus, Esc") << false << false << int(Interim::nihil) << int(Exitus::effugium) << false << 0;
    QTest::newRow("notans sine horologio") << true << false << int(Interim::nihil) << claudere << false << 0;
    QTest::newRow("bis apertum") << true << true << int(Interim::bis) << claudere << false << 0;
    QTest::newRow("clausum per fenestram") << true << true << int(Interim::nihil) << int(Exitus::fenestra) << false << 0;
    QTest::newRow("iudicatum interim") << true << true << int(Interim::iudicatum) << claudere << false << 0;
    QTest::newRow("iudicatum interim, Esc") << true << true << int(Interim::iudicatum) << int(Exitus::effugium) << false << 0;
    QTest::newRow("novum sine horologio") << true << true << int(Interim::novumsine) << claudere << false << 0;
    QTest::newRow("novum cum horologio") << true << true << int(Interim::novumcum) << claudere << true << 0;
}

// The countdown stands while the help is open; "Claudere" lets it run on only
// for the attempt it paused and only while that attempt is still being marked.
void ProbatioAuxilia::clepsydra()
{
    QFETCH(bool, notans);
    QFETCH(bool, currens);
    QFETCH(int, interim);
    QFETCH(int, exitus);
    QFETCH(bool, postea);
    QFETCH(int, resumptum);

    DominusFictus dominus;
    dominus.exercitium.conatus = 3;
    dominus.notatio = notans;
    dominus.activa = currens;
    TAuxilia a(dominus, nullptr);

    a.aperi();
    QVERIFY(a.isVisible());
    QVERIFY(!a.isModal());
    QVERIFY(QTest::qWaitForWindowActive(&a));
    QCOMPARE(a.focusWidget(), a.usus);
    QVERIFY(!dominus.activa);
    QCOMPARE(a.horologiumresumendum, currens);
    QCOMPARE(dominus.acta, currens ? QStringList{"clepsydra stat"} : QStringList{});
    dominus.acta.clear();

    switch (Interim(interim)) {
    case Interim::nihil:
        break;
    case Interim::bis:
        a.aperi();
        QVERIFY(!a.horologiumresumendum);
        break;
    case Interim::iudicatum:
        dominus.iudica();
        break;
    case Interim::novumsine:
    case Interim::novumcum:
        dominus.iudica();
        dominus.exercitium.pergisne();
        dominus.exercitium.horologiumvolo = Interim(interim) == Interim::novumcum;
        dominus.incipeexercitium();
        break;
    }
    dominus.acta.clear();

    a.Imprimere->setFocus();
    switch (Exitus(exitus)) {
    case Exitus::Claudere: QTest::mouseClick(a.Claudere, Qt::LeftButton); break;
    case Exitus::fenestra: a.close(); break;
    case Exitus::effugium: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
    }
    QVERIFY(!a.isVisible());
    QCOMPARE(dominus.activa, postea);
    QCOMPARE(dominus.acta.count(QStringLiteral("clepsydra currit")), resumptum);
    QCOMPARE(dominus.acta.count(QStringLiteral("anteponere")), Exitus(exitus) == Exitus::fenestra ? 0 : 1);

    // opened again, the help has the focus on its text, not on the button left
    a.aperi();
    QVERIFY(QTest::qWaitForWindowActive(&a));
    QCOMPARE(a.focusWidget(), a.usus);
    a.hide();
}

// On paper: one job under its title, every line of the help in order, in a
// face of about twelve points (the screen's 16 pixels, not 16 printer dots).
void ProbatioAuxilia::inCharta()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdftotext.isEmpty() || pdfinfo.isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfinfo) is not installed");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("auxilium.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);

    DominusFictus dominus;
    TAuxilia a(dominus, nullptr);
    QString error;
    QVERIFY2(a.imprime(printer, &error), qPrintable(error));

    const auto exitus = [](const QString& programma, const QStringList& argumenta) {
        QProcess p;
        p.start(programma, argumenta);
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    QVERIFY(exitus(pdfinfo, {pdf}).contains(QRegularExpression(QStringLiteral("Title: +Tibi auxilium venio !\\n"))));
    QVERIFY(exitus(pdfinfo, {pdf}).contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))));

    QFile f(QStringLiteral(AUXILIUM_EXPECTATUM));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QStringList expectata;
    for (const QString& l : QString::fromLatin1(f.readAll()).split(QLatin1Char('\n')))
        if (!l.simplified().isEmpty())
            expectata << l.simplified();
    QStringList lecta;
    for (const QString& l : exitus(pdftotext, {QStringLiteral("-raw"), pdf, QStringLiteral("-")}).split(QLatin1Char('\n')))
        if (!l.simplified().isEmpty() && l.simplified() != QStringLiteral("\f"))
            lecta << l.simplified();
    QCOMPARE(lecta, expectata);

    // The height of the first word's box, in points: a little more than the face's size.
    const QString capsae = exitus(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpressionMatch m = QRegularExpression(
        QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Quomodo<")).match(capsae);
    QVERIFY2(m.hasMatch(), qPrintable(capsae.left(2000)));
    const double altitudo = m.captured(2).toDouble() - m.captured(1).toDouble();
    QVERIFY2(altitudo > 10 && altitudo < 18, qPrintable(QString::number(altitudo)));
}

// No printer (CUPS_SERVER points where nothing listens): "Imprimere" tells the
// student why in a box titled "Imprimere", and the help stays as it was.
void ProbatioAuxilia::sineTypographo()
{
    QVERIFY(!impressio::typographus(QStringLiteral("probatio")));
    QPrinter nullus;
    QString expectatum;
    QVERIFY(!impressio::imprimetextum(nullus, QStringLiteral("x"), QFont(), QStringLiteral("probatio"), &expectatum));
    QVERIFY(!expectatum.isEmpty());

    DominusFictus dominus;
    dominus.notatio = true;
    dominus.activa = true;
    TAuxilia a(dominus, nullptr);
    a.aperi();
    dominus.acta.clear();

    QString titulus, nuntius;
    QStringList bullae;
    QTimer custos;
    custos.setInterval(20);
    connect(&custos, &QTimer::timeout, &a, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            titulus = box->windowTitle();
            nuntius = box->text();
            for (QAbstractButton* b : box->buttons())
                bullae << b->text();
            box->buttons().value(0)->click();
        }
    });
    custos.start();
    QTimer::singleShot(10000, &a, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    QTest::mouseClick(a.Imprimere, Qt::LeftButton);
    // the printing runs on its own thread: the message follows the click
    QTRY_VERIFY_WITH_TIMEOUT(!nuntius.isEmpty(), 30000);
    custos.stop();

    QCOMPARE(titulus, QStringLiteral("Imprimere"));
    QCOMPARE(nuntius, expectatum);
    QCOMPARE(bullae, QStringList{"Intellego"});
    QVERIFY(a.isVisible());
    QVERIFY(dominus.acta.isEmpty());
    QVERIFY(!dominus.activa);
}

// The About box names its makers in Latin with the year as a numeral, carries
// its picture, fits its lines in the panel, and "Salve" only hides it.
void ProbatioAuxilia::de()
{
    TDe de;
    QCOMPARE(de.windowTitle(), QStringLiteral("De hoc ludo"));
    QVERIFY(de.Image1->renderer()->isValid());

    de.aperi();
    QVERIFY(de.isVisible());
    QStringList textus;
    for (const QLabel* l : de.Panel1->findChildren<QLabel*>()) {
        textus << l->text();
        QVERIFY2(de.Panel1->contentsRect().contains(l->geometry()), qPrintable(l->text()));
        QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
    }
    QVERIFY(textus.contains(QStringLiteral("Hoc composuit")));
    QVERIFY(textus.contains(QStringLiteral("Societas Scandoris")));
    QVERIFY(textus.contains(QStringLiteral("MMXXVI")));
    QCOMPARE(de.voces->text().left(8), QStringLiteral("Voces : "));
    QVERIFY(de.voces->text().contains(QStringLiteral("espeak-ng")));
    // Every number the box shows is a Roman numeral.
    QVERIFY(!textus.join(QLatin1Char(' ')).contains(QRegularExpression(QStringLiteral("[0-9]"))));

    QTest::mouseClick(de.Button1, Qt::LeftButton);
    QVERIFY(de.isHidden());
    de.aperi();
    QVERIFY(de.isVisible());
    QCOMPARE(de.Label1->text(), QStringLiteral("Hoc composuit"));
    // Escape closes it as "Salve" does
    QVERIFY(QTest::qWaitForWindowActive(&de));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(de.isHidden());
}

QTEST_MAIN(ProbatioAuxilia)
#include "auxilia_test.moc"
