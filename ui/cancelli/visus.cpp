// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cancelli/visus.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QPainter>
#include <QStyledItemDelegate>

#include "acta.h"
#include "collatio.h"
#include "communia/longa.h"
#include "communia/typi.h"
#include "errata.h"
#include "explicatio.h"

namespace {

// Each character is drawn centred in its cell, without the item's margins.
class Cella : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        const QVariant fundus = index.data(Qt::BackgroundRole);
        if (fundus.canConvert<QBrush>())
            painter->fillRect(option.rect, fundus.value<QBrush>());
        painter->setFont(option.font);
        painter->setPen(Qt::black);
        const QString textus = index.data().toString();
        if (textus == QLatin1String("_")) // the long mark as heavy as the short one
            typi::pingelongam(*painter, option.rect, Qt::AlignCenter, Qt::black);
        else
            painter->drawText(option.rect, Qt::AlignCenter, textus);
        painter->restore();
    }
};

// The view's bold 12 pixels, or as much less as it takes for the widest
// letters to leave a pixel between neighbours in cells of `w` pixels: a long
// line's narrow cells must not let an m run into the letter beside it.
QFont litterae(int w)
{
    QFont f = typi::cellae(12);
    for (int px = 12; px > 4; --px) {
        f.setPixelSize(px);
        const QFontMetricsF m(f);
        bool capit = true;
        for (const QChar g : QStringLiteral("mwMW"))
            capit = capit && m.horizontalAdvance(g) <= w - 1 && m.boundingRect(g).width() <= w - 2;
        if (capit)
            break;
    }
    return f;
}

} // namespace

OrdinesActorum::OrdinesActorum(const exercitatio::Acta& acta, QObject* parent)
    : QAbstractTableModel(parent), acta_(acta)
{
    renova();
}

int OrdinesActorum::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ordines_; }

int OrdinesActorum::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columnae_; }

QVariant OrdinesActorum::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= ordines_ || index.column() >= columnae_)
        return {};
    if (role == Qt::DisplayRole) {
        const std::string& ordo = acta_.ordines().cellae[static_cast<std::size_t>(index.row())];
        const auto c = static_cast<std::size_t>(index.column());
        return c < ordo.size() ? QString(QChar::fromLatin1(ordo[c])) : QString();
    }
    if (role == Qt::BackgroundRole && index.column() == 0)
        return QPalette().button(); // the fixed column of "*" and "#"
    if (role == Qt::BackgroundRole && sonansactum_ >= 0) {
        const QModelIndex nota = cellamagistri(sonansactum_, 2, sonanscolumna_);
        const QModelIndex prima = cellamagistri(sonansactum_, 3, sonansprima_);
        const QModelIndex ultima = cellamagistri(sonansactum_, 3, sonansultima_);
        const bool lucet = index == nota
            || (index.row() == prima.row() && index.column() >= prima.column() && index.column() <= ultima.column());
        if (lucet)
            return QBrush(QColor(255, 176, 96)); // the syllable sounding, orange as on the board
    }
    if (role == Qt::ToolTipRole)
        return ratio(index.row(), index.column());
    return {};
}

// Why a cell of the log says what it says: the four rows of an attempt are
// explained from the attempt's verse, the student's marks against the engine's.
QString OrdinesActorum::ratio(int ordo, int columna) const
{
    const auto k = static_cast<std::size_t>(ordo / 4);
    if (columna < 1 || k >= acta_.versus().size())
        return {};
    const auto& cellae = acta_.ordines().cellae;
    const std::string& versus = acta_.versus()[k];
    // the attempt's verse in its metre, read as it was scanned then
    const scansio::Metrum metrum = k < acta_.metra().size() ? acta_.metra()[k] : scansio::Metrum::hexametrum;
    const bool doctior = k < acta_.docta().size() && acta_.docta()[k];
    const int genus = ordo % 4;
    std::int32_t c = columna - 1; // every row keeps column 0 for "*", "#" or a blank
    std::string r;
    if (genus < 2) {
        // the student's rows tell what the window's rows told after judging
        const std::string_view notae = std::string_view(cellae[4 * k]).substr(1);
        const std::string_view linea = std::string_view(cellae[4 * k + 1]).substr(1);
        exercitatio::Collatio collatio;
        exercitatio::confer(versus, linea, notae, collatio, doctior, metrum);
        const auto quis = genus == 0 ? exercitatio::Ordo::notae : exercitatio::Ordo::versus;
        r = exercitatio::cella(collatio, exercitatio::notata(notae, linea, collatio), linea, c, quis).ratio;
    } else {
        // the engine's mark row writes its free last syllable "?" as "U/-"
        const std::string& notae = cellae[4 * k + 2];
        const auto q = notae.find("U/-");
        if (genus == 2 && q != std::string::npos && static_cast<std::size_t>(columna) > q)
            c = static_cast<std::size_t>(columna) <= q + 2 ? static_cast<std::int32_t>(q) - 1 : c - 2;
        r = scansio::ratio(scansio::explica(versus, metrum, doctior), c);
    }
    return QString::fromLatin1(r.data(), static_cast<qsizetype>(r.size()));
}

QModelIndex OrdinesActorum::cellamagistri(int actum, int genus, int c) const
{
    const int ordo = 4 * actum + genus;
    if (actum < 0 || c < 0 || ordo >= ordines_)
        return {};
    int columna = c + 1; // every row keeps column 0 for "*", "#" or a blank
    if (genus == 2) {
        // the free last syllable's "?" is written "U/-": what follows it moves two on
        const std::string& notae = acta_.ordines().cellae[static_cast<std::size_t>(ordo)];
        const auto q = notae.find("U/-");
        if (q != std::string::npos && static_cast<std::size_t>(columna) > q)
            columna += 2;
    }
    return columna < columnae_ ? index(ordo, columna) : QModelIndex();
}

void OrdinesActorum::ponesonantem(int actum, int prima, int ultima, int columna)
{
    const int ante = sonansactum_;
    sonansactum_ = actum;
    sonansprima_ = prima;
    sonansultima_ = ultima;
    sonanscolumna_ = columna;
    for (const int a : {ante, actum})
        if (a >= 0 && 4 * a + 3 < ordines_)
            emit dataChanged(index(4 * a + 2, 0), index(4 * a + 3, columnae_ - 1), {Qt::BackgroundRole});
}

int OrdinesActorum::latitudocolumnae() const { return acta_.ordines().latitudocolumnae; }

void OrdinesActorum::renova()
{
    const auto& o = acta_.ordines();
    const int columnae = o.columnae;
    const int ordines = static_cast<int>(o.cellae.size());
    if (columnae > columnae_) {
        beginInsertColumns({}, columnae_, columnae - 1);
        columnae_ = columnae;
        endInsertColumns();
    }
    // the row that was the empty last one has been written
    if (ordines_ > 0)
        emit dataChanged(index(ordines_ - 1, 0), index(ordines_ - 1, columnae_ - 1));
    if (ordines > ordines_) {
        beginInsertRows({}, ordines_, ordines - 1);
        ordines_ = ordines;
        endInsertRows();
    }
}

Visus::Visus(const exercitatio::Acta& acta, QWidget* parent) : QTableView(parent), ordines_(acta, this)
{
    setModel(&ordines_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // the keys scroll it as the wheel does: it takes the focus, though no cell is ever chosen
    setFocusPolicy(Qt::StrongFocus);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(16);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(ordines_.latitudocolumnae());
    // the face is fitted to the cells once there are rows to show
    setItemDelegate(new Cella(this));
}

void Visus::ponesonantem(int actum, int prima, int ultima, int columna)
{
    ordines_.ponesonantem(actum, prima, ultima, columna);
    const QModelIndex nota = ordines_.cellamagistri(actum, 2, columna);
    if (!nota.isValid() || !QAccessible::isActive())
        return;
    QAccessibleInterface* visus = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* tabula = visus ? visus->tableInterface() : nullptr;
    if (QAccessibleInterface* cella = tabula ? tabula->cellAt(nota.row(), nota.column()) : nullptr) {
        QAccessibleEvent e(cella, QAccessible::Focus);
        QAccessible::updateAccessibility(&e);
    }
}

void Visus::adscribe()
{
    ordines_.renova();
    const int w = ordines_.latitudocolumnae();
    if (w != latitudo_) {
        latitudo_ = w;
        horizontalHeader()->setDefaultSectionSize(w);
        setFont(litterae(w));
    }
}

void Visus::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    switch (event->key()) {
    case Qt::Key_Down: v->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_Up: v->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_PageDown: v->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Qt::Key_PageUp: v->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Qt::Key_Right: h->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_Left: h->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Home:
        v->triggerAction(QAbstractSlider::SliderToMinimum);
        h->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End: v->triggerAction(QAbstractSlider::SliderToMaximum); break;
    default: QTableView::keyPressEvent(event); return;
    }
    event->accept();
}
