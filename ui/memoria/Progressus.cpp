// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoria/Progressus.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

#include "numerusromanus.h"
#include "communia/dialogus.h"
#include "communia/typi.h"

namespace {

QString romanus(qint64 n) { return QString::fromStdString(numerusromanus(static_cast<std::int32_t>(n))); }

// Ten attempts to a point are "deni", a hundred "centeni", a thousand "milleni".
QString distributivum(int n)
{
    switch (n) {
    case 10: return QStringLiteral("deni");
    case 100: return QStringLiteral("centeni");
    case 1000: return QStringLiteral("milleni");
    default: return romanus(n);
    }
}

QFont litterae(int pixels, bool bold = false) { return typi::sansserif(pixels, bold); }

// A chart without the margins of its default card, so that the plot gets the room.
QChart* charta(const QString& titulus)
{
    auto* c = new QChart;
    c->setTitle(titulus);
    c->setTitleFont(litterae(14, true));
    c->setMargins(QMargins(6, 2, 6, 2));
    c->layout()->setContentsMargins(0, 0, 0, 0);
    c->setBackgroundRoundness(0);
    return c;
}

// A bar's label is cut to "..." when the bar has less height than the text:
// each rule gets this much, besides the title and the axis below.
constexpr int altitudoregulae = 28;
constexpr int altitudoaxium = 90;
// The tabs of the drill's charts.
constexpr int altitudoexercitationis = 260;

// The shares right in hundredths: the labels of the axis are the numerals
// XXV, L, LXXV and C, where the lines are easy to read against them.
QChart* cursus(const historia::Summarium& s)
{
    QChart* c = charta(QStringLiteral("Quot e centum conatibus recta sint"));
    c->legend()->setFont(litterae(12));
    c->legend()->setAlignment(Qt::AlignBottom);

    const int n = static_cast<int>(s.gradus.size());
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setRange(-0.5, n - 0.5);
    x->setStartValue(-0.5);
    x->setLabelsFont(litterae(11));
    x->setTitleFont(litterae(12));
    x->setTitleText(s.magnitudo ? QStringLiteral("Conatus, %1 in singulis punctis").arg(distributivum(s.magnitudo))
                                : QStringLiteral("Dies"));
    // the last label stands centred on the plot's right edge: room for its half
    const QFontMetrics mx(x->labelsFont());
    const int dimidium = n > 0 ? mx.horizontalAdvance(s.gradus[n - 1].titulus) / 2 + 4 : 0;
    c->setMargins(QMargins(6, 2, std::max(6, dimidium), 2));
    // about eight labels, evenly spread; the last point is always named
    const int gradus = std::max(1, (n + 7) / 8);
    QList<int> signa;
    for (int k = 0; k < n; k += gradus)
        signa << k;
    if (signa.back() != n - 1) {
        if (n - 1 - signa.back() < gradus)
            signa.pop_back();
        signa << n - 1;
    }
    for (int k : signa)
        x->append(s.gradus[k].titulus, k);
    auto* y = new QCategoryAxis;
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    y->setRange(0, 100);
    y->setStartValue(0);
    y->setLabelsFont(litterae(11));
    for (int v : {25, 50, 75, 100})
        y->append(romanus(v), v);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);

    const struct {
        const char* nomen;
        int historia::Gradus::*recta;
        QColor color;
    } lineae[] = {
        {"Prosodia", &historia::Gradus::prosodia, QColor(0, 0, 255)},
        {"Pedes", &historia::Gradus::pedes, QColor(0, 140, 0)},
        {"Caesura", &historia::Gradus::caesura, QColor(220, 0, 0)},
    };
    for (const auto& l : lineae) {
        auto* series = new QLineSeries;
        series->setName(QString::fromLatin1(l.nomen));
        series->setColor(l.color);
        series->setPointsVisible(n < 60);
        for (int k = 0; k < n; ++k)
            series->append(k, historia::centesimae(s.gradus[k].*l.recta, s.gradus[k].conatus));
        c->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    return c;
}

// The rules missed, the most frequent at the top, each named with its count.
QChart* errata(const historia::Summarium& s)
{
    QChart* c = charta(QStringLiteral("Regulae saepissime neglectae"));
    c->legend()->hide();
    auto* numeri = new QBarSet(QStringLiteral("Errata"));
    numeri->setColor(QColor(220, 0, 0));
    QStringList nomina;
    int maximum = 1;
    // a horizontal bar chart draws its first category at the bottom
    for (auto k = s.errata.crbegin(); k != s.errata.crend(); ++k) {
        nomina << QStringLiteral("%1 (%2)").arg(k->first, romanus(k->second));
        *numeri << k->second;
        maximum = std::max(maximum, k->second);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(numeri);
    c->addSeries(series);
    auto* y = new QBarCategoryAxis;
    y->append(nomina);
    y->setLabelsFont(litterae(11));
    auto* x = new QValueAxis;
    x->setRange(0, maximum);
    x->setLabelsVisible(false); // the counts stand beside the rules, as numerals
    c->addAxis(y, Qt::AlignLeft);
    c->addAxis(x, Qt::AlignBottom);
    series->attachAxis(y);
    series->attachAxis(x);
    return c;
}

// How well each rule is known: a bar of hundredths right for each rule the
// recent attempts needed, the weakest at the top.
QChart* peritia(const historia::Peritia& p)
{
    QChart* c = charta(QStringLiteral("Quot e centum conatibus quaque regula recta sint"));
    c->legend()->hide();
    auto* numeri = new QBarSet(QStringLiteral("Recta"));
    numeri->setColor(QColor(0, 0, 255));
    QList<std::pair<QString, int>> r = p.regulae;
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    QStringList nomina;
    for (const auto& [nomen, centesimae] : r) {
        nomina << QStringLiteral("%1 (%2)").arg(nomen, centesimae > 0 ? romanus(centesimae) : QStringLiteral("nihil"));
        *numeri << centesimae;
    }
    auto* series = new QHorizontalBarSeries;
    series->append(numeri);
    c->addSeries(series);
    auto* y = new QBarCategoryAxis;
    y->append(nomina);
    y->setLabelsFont(litterae(11));
    auto* x = new QValueAxis;
    x->setRange(0, 100);
    x->setLabelsVisible(false);
    c->addAxis(y, Qt::AlignLeft);
    c->addAxis(x, Qt::AlignBottom);
    series->attachAxis(y);
    series->attachAxis(x);
    return c;
}

// The level reached after each point of attempts, I to VI.
QChart* gradus(const historia::Peritia& p)
{
    QChart* c = charta(QStringLiteral("Gradus adeptus"));
    c->legend()->hide();
    const auto n = static_cast<int>(p.gradus.size());
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setRange(0, std::max(1, n - 1));
    x->setStartValue(0);
    x->setLabelsFont(litterae(11));
    x->setTitleFont(litterae(12));
    x->setTitleText(p.magnitudo > 1 ? QStringLiteral("Conatus, %1 in singulis punctis").arg(distributivum(p.magnitudo))
                                    : QStringLiteral("Conatus"));
    const int passus = std::max(1, (n + 7) / 8);
    for (int k = 0; k < n; k += passus)
        x->append(romanus(static_cast<qint64>(k + 1) * p.magnitudo), k);
    auto* y = new QCategoryAxis;
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    y->setRange(0, exercitatio::gradusmaximus);
    y->setStartValue(0);
    y->setLabelsFont(litterae(11));
    for (int g = 1; g <= exercitatio::gradusmaximus; ++g)
        y->append(romanus(g), g);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    auto* series = new QLineSeries;
    series->setColor(QColor(0, 140, 0));
    series->setPointsVisible(n < 60);
    for (int k = 0; k < n; ++k)
        series->append(k, p.gradus[k]);
    c->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return c;
}

} // namespace

TProgressus::TProgressus(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Progressus"));
    setFont(typi::sansserif(11));
    // never taller than the screen: the chart of the shares right gives up its height first
    int altitudo = 980;
    if (const QScreen* s = screen())
        altitudo = std::min(altitudo, s->availableGeometry().height() - 60);
    resize(740, altitudo);

    summa = new QLabel;
    summa->setFont(litterae(13, true));
    summa->setAlignment(Qt::AlignCenter);
    summa->setWordWrap(true); // never wider than the window
    vacua = new QLabel(QStringLiteral("Nondum ullum conatum servavi. Scande versus : hic videbis quantum proficias."));
    vacua->setFont(typi::serif(18));
    vacua->setAlignment(Qt::AlignCenter);
    vacua->setWordWrap(true);
    cursus = new QChartView;
    cursus->setRenderHint(QPainter::Antialiasing);
    errata = new QChartView;
    errata->setRenderHint(QPainter::Antialiasing);
    sinecausis = new QLabel(QStringLiteral("Causae errorum nondum servantur : cum servabuntur, hic regulae saepissime "
                                           "neglectae apparebunt."));
    sinecausis->setAlignment(Qt::AlignCenter);
    sinecausis->setWordWrap(true);
    pensum = new QLabel;
    pensum->setAlignment(Qt::AlignCenter);
    pensum->setWordWrap(true);
    pensum->hide();
    peritia = new QChartView;
    peritia->setRenderHint(QPainter::Antialiasing);
    gradus = new QChartView;
    gradus->setRenderHint(QPainter::Antialiasing);
    // the drill's charts keep to a tab each, below the others, so that the window still fits the screen
    exercitatio = new QTabWidget;
    exercitatio->addTab(peritia, QStringLiteral("Peritia regularum"));
    exercitatio->addTab(gradus, QStringLiteral("Gradus adeptus"));
    exercitatio->setFixedHeight(altitudoexercitationis);
    exercitatio->hide();
    Claudere = new QPushButton(QStringLiteral("Claudere"), this);
    Claudere->setAutoDefault(false);
    connect(Claudere, &QPushButton::clicked, this, &QWidget::close);

    // everything but Claudere scrolls once the charts need more height than
    // the screen has: with the drill's tabs under many rules missed
    auto* tabula = new QWidget;
    auto* intus = new QVBoxLayout(tabula);
    intus->setContentsMargins(0, 0, 0, 0);
    intus->addWidget(summa);
    intus->addWidget(vacua, 1);
    intus->addWidget(cursus, 1);
    intus->addWidget(errata);
    intus->addWidget(sinecausis);
    intus->addWidget(pensum);
    intus->addWidget(exercitatio);
    volumen = new QScrollArea(this);
    volumen->setFrameShape(QFrame::NoFrame);
    volumen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    volumen->setWidgetResizable(true);
    volumen->setWidget(tabula);
    auto* ordo = new QVBoxLayout(this);
    ordo->addWidget(volumen, 1);
    auto* imum = new QHBoxLayout;
    imum->addStretch();
    imum->addWidget(Claudere);
    ordo->addLayout(imum);
}

void TProgressus::pone(const historia::Summarium& s)
{
    const bool nihil = s.conatus == 0;
    vacua->setVisible(nihil);
    summa->setVisible(!nihil);
    cursus->setVisible(!nihil);
    errata->setVisible(!nihil && !s.errata.isEmpty());
    sinecausis->setVisible(!nihil && s.errata.isEmpty());
    if (nihil)
        return;
    summa->setText(QStringLiteral("Conatus servati : %1     Dies exercitationis : %2").arg(romanus(s.conatus), romanus(s.dies)));
    // a view lets go of its old chart without deleting it
    const auto renova = [](QChartView* v, QChart* c) {
        QChart* vetus = v->chart();
        v->setChart(c);
        delete vetus;
    };
    renova(cursus, ::cursus(s));
    if (!s.errata.isEmpty()) {
        renova(errata, ::errata(s));
        errata->setFixedHeight(altitudoaxium + altitudoregulae * static_cast<int>(s.errata.size()));
    }
    aptaspatio();
}

void TProgressus::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    aptaspatio();
    if (!e->spontaneous())
        communia::focusprimus(*this, Claudere);
}

// The whole window on the screen, its Claudere within reach, whatever the
// history holds: the charts keep the height they need while the screen has
// it, and scroll beyond that.
void TProgressus::aptaspatio()
{
    if (const QScreen* scr = screen()) {
        const QSize spatium = scr->availableGeometry().size();
        const QSize margo = frameGeometry().size() - size();
        const QMargins m = layout()->contentsMargins();
        const int reliqua = m.top() + m.bottom() + layout()->spacing() + layout()->itemAt(1)->minimumSize().height();
        volumen->setMinimumHeight(std::min(volumen->widget()->minimumSizeHint().height(), spatium.height() - margo.height() - reliqua));
        layout()->activate(); // the window's least size follows at once
        setMaximumSize(spatium - margo);
        resize(size().boundedTo(spatium - margo));
    }
}

void TProgressus::poneperitiam(const historia::Peritia& p)
{
    pensum->setVisible(p.pensum);
    if (p.pensum)
        pensum->setText(QStringLiteral("%1 : versus recte scansi %2 ex %3")
                .arg(p.titulus.isEmpty() ? QStringLiteral("Pensum") : p.titulus,
                    p.perfecti > 0 ? romanus(p.perfecti) : QStringLiteral("nulli"), romanus(p.versus)));
    exercitatio->setVisible(!p.regulae.isEmpty());
    if (!p.regulae.isEmpty()) {
        const auto renova = [](QChartView* v, QChart* c) {
            QChart* vetus = v->chart();
            v->setChart(c);
            delete vetus;
        };
        renova(peritia, ::peritia(p));
        renova(gradus, ::gradus(p));
    }
    aptaspatio();
}

void TProgressus::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

