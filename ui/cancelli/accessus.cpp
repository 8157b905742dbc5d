// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cancelli/accessus.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

#include "cancelli/cancelli.h"
#include "cancelli/dictio.h"

namespace accessus {

namespace {

// A grid's partner and the verse before marking, kept as a child of the grid
// so that it goes with it.
class Par : public QObject {
public:
    // The pair is a child of its grid, so it is destroyed with it; the partner is held by a
    // QPointer and reads as null once that grid is gone. The verse pointer is never deleted here,
    // so whoever passes it must keep it alive as long as the grids.
    Par(Cancelli* cancelli, Cancelli* alter, const std::string* verba)
        : QObject(cancelli), socius(alter), purgatus(verba)
    {
        // The object name is the only way par() finds this object again, so both use nomen().
        setObjectName(nomen());
    }
    static QString nomen() { return QStringLiteral("accessus.par"); }

    QPointer<Cancelli> socius;
    const std::string* purgatus; // the student's verse before marking, or nothing
};

const Par* par(const Cancelli* c)
{
    // Only direct children are searched, and any child with this name is taken to be a Par; a grid
    // never passed to coniunge yields null.
    return static_cast<const Par*>(c->findChild<QObject*>(Par::nomen(), Qt::FindDirectChildrenOnly));
}

// The focused cell (1-based; 0 for none): while a verse is recited, the mark
// of the syllable sounding, so that a reader follows the recitation cell by
// cell; else the keyboard's column while the grid has the focus.
int focus(const Cancelli* c)
{
    // A recitation wins over the keyboard: sonans() of 3 gives cell 4 even while the grid has the
    // focus.
    if (c->sonans() >= 0)
        return c->sonans() + 1;
    // The keyboard's column counts only while the grid holds the focus; a cursor of 0 or less also
    // gives 0.
    return c->hasFocus() && c->cursor() >= 1 ? c->cursor() : 0;
}

bool notarum(Cancelli::Genus g) { return g == Cancelli::Genus::notaediscipuli || g == Cancelli::Genus::notaemagistri; }

// The pair of lines a grid belongs to, as its cells read them.
struct Lineae {
    std::string notae, versus, originales;
    bool notarum = false;
};

// A marks grid supplies the marks and its partner the verse; a verse grid the other way round.
// Without a partner the partner's line is empty, and originales stays empty unless the student's
// unmarked verse was given.
Lineae lineae(const Cancelli* c)
{
    Lineae l;
    l.notarum = notarum(c->genus());
    const Par* p = par(c);
    const std::string socius = p && p->socius ? p->socius->linea() : std::string();
    l.notae = l.notarum ? c->linea() : socius;
    l.versus = l.notarum ? socius : c->linea();
    if (p && p->purgatus)
        l.originales = dictio::originales(l.versus, *p->purgatus);
    return l;
}

QString nomencellae(const Lineae& l, int k)
{
    // k is the 0-based column, the same index Cella keeps in k_.
    return dictio::columna(l.notae, l.versus, l.originales, static_cast<std::size_t>(k));
}

QString dictioordinis(const Cancelli* c, const Lineae& l)
{
    // An empty row reads as an empty string, both as the description and through the text
    // interface.
    if (c->linea().empty())
        return {};
    return l.notarum ? dictio::notae(l.notae, l.versus, l.originales) : dictio::versus(l.versus);
}

class Ordo;
// Maps each grid widget to its live Ordo, so that renova and the deferred call in exspecta can
// find the interface from the widget alone; ~Ordo removes its entries.
QHash<const QObject*, Ordo*>& ordines()
{
    static QHash<const QObject*, Ordo*> o;
    return o;
}

// One column of a grid: its letter and its mark, in words.
class Cella : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The grid is held by a QPointer, so a cell that outlives its grid answers as invalid or empty
    // instead of touching a deleted widget.
    Cella(Cancelli* c, int k) : c_(c), k_(k) {}

    // A cell also turns invalid when the row shrinks past it: with a row of 5 characters, the cell
    // with k_ 5 is invalid.
    bool isValid() const override { return c_ && k_ < static_cast<int>(c_->linea().size()); }
    // Cells are not QObjects; Ordo::child registers each by id and hands it out through that id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return c_ ? c_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return c_ ? QAccessible::queryAccessibleInterface(c_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        // The name is worked out anew from both grids' current lines on every request, so it is
        // never stale.
        return t == QAccessible::Name && isValid() ? nomencellae(lineae(c_), k_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!c_)
            return {};
        const int w = c_->latitudocolumnae();
        // Accessibility rectangles are in screen coordinates, hence mapToGlobal; the width is the
        // grid's column width, its height the row's.
        return QRect(c_->mapToGlobal(QPoint(k_ * w, 0)), QSize(w, c_->altitudoordinis()));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!c_)
            return s;
        s.focusable = c_->focusPolicy() != Qt::NoFocus;
        // focus() is 1-based and k_ 0-based: the cell with k_ 2 is focused when focus() returns 3.
        s.focused = focus(c_) == k_ + 1;
        s.disabled = !c_->isEnabled();
        s.invisible = !c_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return k_; }
    int rowIndex() const override { return 0; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The table is the grid's own interface, which the factory below makes an Ordo.
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<Cancelli> c_;
    int k_;
};

// A grid: a table of one row, whose text is the row read aloud.
class Ordo : public QAccessibleWidget, public QAccessibleTableInterface, public QAccessibleTextInterface {
public:
    // The row's text and each cell's name are kept from the start, so that nuntia can report only
    // what differs from them.
    explicit Ordo(Cancelli* c) : QAccessibleWidget(c, QAccessible::Table)
    {
        ordines().insert(c, this);
        const Lineae l = lineae(c);
        dictum_ = dictioordinis(c, l);
        for (int k = 0; k < static_cast<int>(c->linea().size()); ++k)
            nomina_ << nomencellae(l, k);
    }
    ~Ordo() override
    {
        for (auto it = ordines().begin(); it != ordines().end();)
            it = it.value() == this ? ordines().erase(it) : std::next(it);
        for (const QAccessible::Id id : std::as_const(cellae_))
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    Cancelli* cancelli() const { return static_cast<Cancelli*>(widget()); }
    // The count follows the row's length, not the widget's stored column count.
    int columnae() const { return static_cast<int>(cancelli()->linea().size()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // A name set on the widget wins; otherwise a fixed name by the grid's kind.
            const QString n = widget()->accessibleName();
            if (!n.isEmpty())
                return n;
            switch (cancelli()->genus()) {
            case Cancelli::Genus::notaediscipuli: return QStringLiteral("Notae discipuli");
            case Cancelli::Genus::versusdiscipuli: return QStringLiteral("Versus discipuli");
            case Cancelli::Genus::notaemagistri: return QStringLiteral("Notae magistri");
            case Cancelli::Genus::versusmagistri: return QStringLiteral("Versus magistri");
            }
        }
        // The description is the row read aloud, the same string the text interface serves.
        if (t == QAccessible::Description)
            return dictioordinis(cancelli(), lineae(cancelli()));
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return columnae(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= columnae())
            return nullptr;
        // Cells are made on first request: child(3) on an empty list grows it to four zero ids and
        // registers only the fourth. cellae_ is mutable because this method is const.
        if (cellae_.size() <= index)
            cellae_.resize(index + 1, 0);
        QAccessible::Id& id = cellae_[index];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new Cella(cancelli(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only cells already made can match, since no other cell interface has been handed out.
        for (int k = 0; k < std::min<int>(columnae(), static_cast<int>(cellae_.size())); ++k)
            if (child && cellae_[k] != 0 && QAccessible::accessibleInterface(cellae_[k]) == child)
                return k;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int k = cancelli()->columna(cancelli()->mapFromGlobal(QPoint(x, y)));
        // columna returns 1-based columns and 0 outside the row, so 0 yields no child.
        return k > 0 ? child(k - 1) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const int k = focus(cancelli());
        return k >= 1 ? child(k - 1) : nullptr;
    }

    // QAccessibleTableInterface: one row, a column for each character.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The table has one row; any other row has no cells.
    QAccessibleInterface* cellAt(int row, int column) const override { return row == 0 ? child(column) : nullptr; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return columnae(); }
    // An empty row has no rows at all, so a reader does not see one empty row.
    int rowCount() const override { return columnae() > 0 ? 1 : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // QAccessibleTextInterface: the row read aloud, without a caret of its own
    // (the keyboard's column is the focused cell).
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        const QString s = text(QAccessible::Description);
        // An end below 0 or past the text means its end, and start is clamped to 0..end: on a
        // ten-character description, text(4, -1) gives characters 4 to 9.
        if (end < 0 || end > s.size())
            end = static_cast<int>(s.size());
        start = std::clamp(start, 0, end);
        return s.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(text(QAccessible::Description).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

    // Tells once, when the event loop is free, what changed since last told.
    void exspecta()
    {
        // A pending report absorbs further changes, so several changes in one turn of the event
        // loop give one nuntia.
        if (pendens_)
            return;
        pendens_ = true;
        // The lambda captures the widget, not this, and looks the interface up again when it runs,
        // since the interface may have been deleted in between; with the widget as context, the
        // call is dropped if the widget is destroyed first.
        QTimer::singleShot(0, cancelli(), [c = cancelli()] {
            if (Ordo* o = ordines().value(c))
                o->nuntia();
        });
    }

    // Compares the grid's state with what was last told and sends only the events for what
    // differs: cells dropped, names changed, the text's changed span, and a move of the focus.
    void nuntia()
    {
        pendens_ = false;
        Cancelli* c = cancelli();
        const Lineae l = lineae(c);
        const int n = columnae();
        QStringList nova;
        for (int k = 0; k < n; ++k)
            nova << nomencellae(l, k);

        // cells past the end of a shorter row are gone
        if (n < cellae_.size()) {
            // Interfaces of cells beyond the new row's end are deleted before a reader can ask
            // them for a column that no longer exists.
            for (qsizetype k = n; k < cellae_.size(); ++k)
                if (cellae_[k] != 0)
                    QAccessible::deleteAccessibleInterface(cellae_[k]);
            cellae_.resize(n);
        }
        // Only a change in the number of cells is a reorder; same-length rows are told through
        // name changes.
        if (n != nomina_.size()) {
            QAccessibleEvent e(this, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&e);
        }
        for (int k = 0; k < std::min<int>(n, static_cast<int>(nomina_.size())); ++k) {
            // Only made cells get a NameChanged event; for the others no interface exists to carry
            // it.
            if (nova[k] != nomina_[k] && k < cellae_.size() && cellae_[k] != 0) {
                QAccessibleEvent e(QAccessible::accessibleInterface(cellae_[k]), QAccessible::NameChanged);
                QAccessible::updateAccessibility(&e);
            }
        }
        nomina_ = nova;

        const QString dictum = dictioordinis(c, l);
        if (dictum != dictum_) {
            // only what changed: the common beginning and end stay
            qsizetype a = 0;
            while (a < dictum.size() && a < dictum_.size() && dictum[a] == dictum_[a])
                ++a;
            qsizetype z = 0;
            while (z < dictum.size() - a && z < dictum_.size() - a
                && dictum[dictum.size() - 1 - z] == dictum_[dictum_.size() - 1 - z])
                ++z;
            QAccessibleTextUpdateEvent e(this, static_cast<int>(a), dictum_.mid(a, dictum_.size() - a - z),
                dictum.mid(a, dictum.size() - a - z));
            // The new text is stored before the event goes out, so a reader asking for the text
            // while handling it already gets the new one.
            dictum_ = dictum;
            QAccessible::updateAccessibility(&e);
            QAccessibleEvent descriptio(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&descriptio);
        }

        // A focus past the row's end counts as none; a Focus event is sent only when the focus
        // lands on a different cell, while moving to none is just recorded.
        const int k = focus(c) <= n ? focus(c) : 0;
        if (k != focus_ && k > 0) {
            QAccessibleEvent e(child(k - 1), QAccessible::Focus);
            QAccessible::updateAccessibility(&e);
        }
        focus_ = k;
    }

private:
    mutable QList<QAccessible::Id> cellae_; // made when first asked for; 0 until then
    QStringList nomina_;
    QString dictum_;
    int focus_ = 0;
    bool pendens_ = false;
};

// A label whose name says what it shows, also while it shows nothing.
class Tabula : public QAccessibleWidget {
public:
    // A label gets this interface only if titula set its title property, as the factory checks.
    explicit Tabula(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QLabel* l = static_cast<const QLabel*>(widget());
        const QString titulus = l->property(clavis).toString();
        const QString textus = l->text();
        // With title "Versus" and text "arma", the name is "Versus : arma" with the prefix flag
        // and "arma" without; an empty label reads "Versus".
        if (textus.isEmpty())
            return titulus;
        return l->property(praefixum).toBool() ? titulus + QStringLiteral(" : ") + textus : textus;
    }

    static constexpr char clavis[] = "accessus.titulus";
    static constexpr char praefixum[] = "accessus.praefixum";
};

// A tool button of the main window. The toolkit's own presses it at once,
// inside the reader's request, so that a button that opens a modal dialog
// would hold the reader waiting until the dialog closes; this one presses it
// when the event loop is next free, and answers at once.
class Instrumentum : public QAccessibleWidget {
public:
    explicit Instrumentum(QToolButton* b) : QAccessibleWidget(b, QAccessible::Button) {}

    QToolButton* globulus() const { return static_cast<QToolButton*>(widget()); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return globulus()->text().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = globulus()->isDown();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList n;
        // The press action is offered only while the button is enabled.
        if (widget()->isEnabled())
            n << pressAction();
        return n + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actio) override
    {
        if (actio != pressAction()) {
            QAccessibleWidget::doAction(actio);
            return;
        }
        if (widget()->isEnabled())
            QMetaObject::invokeMethod(globulus(), &QAbstractButton::click, Qt::QueuedConnection);
    }

    static constexpr char clavis[] = "accessus.instrumentum";
};

// The factory installed by instrue: it is given a class name and an object; tool buttons and
// labels are taken only if marked by their property, grids whenever the object is a widget, and
// null leaves everything else to the toolkit.
QAccessibleInterface* fabrica(const QString& genus, QObject* o)
{
    if (genus == QLatin1String("QToolButton") && o && o->property(Instrumentum::clavis).toBool())
        return new Instrumentum(static_cast<QToolButton*>(o));
    if (genus == QLatin1String("Cancelli") && o && o->isWidgetType())
        return new Ordo(static_cast<Cancelli*>(o));
    if (genus == QLatin1String("QLabel") && o && o->property(Tabula::clavis).isValid())
        return new Tabula(static_cast<QLabel*>(o));
    return nullptr;
}

// The grid's row, its cursor or its focus has changed: the interfaces of the
// grid and of its partner tell a reader once the event loop is free.
void renova(Cancelli* cancelli)
{
    // While no Ordo exists, no reader has asked for any grid and there is nothing to tell.
    if (ordines().isEmpty()) // nothing reads any grid
        return;
    const Par* p = par(cancelli);
    // The partner is told as well, since its cells and text read this grid's line too.
    for (Cancelli* c : {cancelli, p ? p->socius.data() : nullptr})
        if (Ordo* o = c ? ordines().value(c) : nullptr)
            o->exspecta();
}

// The toolkit may have made its own interface for an object before it was
// marked here (a widget that is disabled or hidden asks for one): the
// object gets this program's instead.
template <typename T> void renascere(QObject* o)
{
    // The old interface is deleted by its id, so the next query goes through the factory and gets
    // an interface of type T.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    if (i && !dynamic_cast<T*>(i))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}
} // namespace

void instrue()
{
    // A function-local static runs its initialiser once, so the factory is installed once however
    // often instrue is called.
    static const bool facta = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    (void)facta;
}

void coniunge(Cancelli* notae, Cancelli* versus, const std::string* purgatus)
{
    instrue(); // a screen reader reads the rows cell by cell
    for (Cancelli* c : {notae, versus}) {
        // Each grid gets a pair naming the other; both share the one verse pointer.
        new Par(c, c == notae ? versus : notae, purgatus);
        // With the grid as the connection's context, the connection ends when the grid is
        // destroyed.
        QObject::connect(c, &Cancelli::mutata, c, [c] { renova(c); });
    }
}

void titula(QLabel* label, const char* titulus, bool praefixum)
{
    instrue();
    // The properties must be in place before renascere, since the factory reads them when the new
    // interface is made.
    label->setProperty(Tabula::clavis, QString::fromLatin1(titulus));
    label->setProperty(Tabula::praefixum, praefixum);
    renascere<Tabula>(label);
}

void instrumentum(QToolButton* button)
{
    instrue();
    // The marking property is set first so the factory will choose Instrumentum for this button.
    button->setProperty(Instrumentum::clavis, true);
    renascere<Instrumentum>(button);
}

} // namespace accessus
