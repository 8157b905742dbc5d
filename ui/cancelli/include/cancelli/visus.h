// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The log view "Visus": the attempts of the run as a grid of one-character
// cells, each mark over its letter and the "*" or "#" of a verse row in a
// fixed first column. The view draws straight from the log's rows, so a long
// session costs a few bytes per character and nothing per cell.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

namespace exercitatio {
class Acta;
}

// The log's rows (Acta::ordines) as a table of cells.
class OrdinesActorum : public QAbstractTableModel {
    Q_OBJECT
public:
    OrdinesActorum(const exercitatio::Acta& acta, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The log has grown: its new rows, and columns if a row is longer than any before.
    void renova();
    // Pixels per column: the view's width shared out among the columns.
    int latitudocolumnae() const;
    // Why the cell says what it says ("Cur ?"), in Latin; empty for nothing.
    QString ratio(int ordo, int columna) const;

private:
    const exercitatio::Acta& acta_;
    int ordines_ = 0;
    int columnae_ = 0;
};

class Visus : public QTableView {
    Q_OBJECT
public:
    // The view over the window's log; the window owns both and drops the view first.
    Visus(const exercitatio::Acta& acta, QWidget* parent);

    // Shows the rows the log gained since the last call.
    void adscribe();
    const OrdinesActorum& ordines() const { return ordines_; }

protected:
    // Up, Down, PageUp, PageDown, Home and End scroll the rows; Left and Right the columns.
    void keyPressEvent(QKeyEvent* event) override;

private:
    OrdinesActorum ordines_;
    int latitudo_ = 0; // the cells' width the face was last fitted to
};
