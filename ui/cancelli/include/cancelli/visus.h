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

    // While attempt `actum` is recited, the syllable sounding: the columns of
    // the engine's lines from `prima` to `ultima` lit up in its verse row, and
    // `columna` (its mark) in its mark row; actum -1 for none.
    void ponesonantem(int actum, int prima, int ultima, int columna);
    // The cell of the log that shows column c of the engine's lines in the
    // attempt's mark row (genus 2) or verse row (genus 3): {row, column}.
    QModelIndex cellamagistri(int actum, int genus, int c) const;

private:
    const exercitatio::Acta& acta_;
    int ordines_ = 0;
    int columnae_ = 0;
    int sonansactum_ = -1, sonansprima_ = -1, sonansultima_ = -1, sonanscolumna_ = -1;
};

class Visus : public QTableView {
    Q_OBJECT
public:
    // The view over the window's log; the window owns both and drops the view first.
    Visus(const exercitatio::Acta& acta, QWidget* parent);

    // Shows the rows the log gained since the last call.
    void adscribe();
    const OrdinesActorum& ordines() const { return ordines_; }
    // The syllable sounding while attempt `actum` is recited (OrdinesActorum),
    // its mark's cell told to a screen reader as the focused one.
    void ponesonantem(int actum, int prima, int ultima, int columna);

protected:
    // Up, Down, PageUp, PageDown, Home and End scroll the rows; Left and Right the columns.
    void keyPressEvent(QKeyEvent* event) override;

private:
    OrdinesActorum ordines_;
    int latitudo_ = 0; // the cells' width the face was last fitted to
};
