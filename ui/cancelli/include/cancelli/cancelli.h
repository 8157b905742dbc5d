// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A one-row grid of the scansion: one character of a line in each column,
// drawn by hand so that every mark stands over its letter.
//
// Columns are (width div n) pixels wide from the left edge. A grid draws its
// row when it is handed a line; the row it drew is kept, so a repaint the
// window system asks for on its own shows it again without drawing anything
// new. The grid knows which column a pixel belongs to, and tells a release of
// the mouse by its column.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

class Cancelli : public QWidget {
    Q_OBJECT
public:
    enum class Genus {
        notaediscipuli,  // the student's marks, blue; "U" a little lower
        versusdiscipuli, // the student's verse, capitals, J as I and U as V
        notaemagistri,   // the engine's marks, red; "?" as "U" over "-"
        versusmagistri,  // the engine's verse
    };

    Cancelli(Genus genus, int altitudoordinis, QWidget* parent);
    Genus genus() const { return genus_; }

    // n columns of (width div n) pixels.
    void ponecolumnas(int n);
    // Draws the row anew from the line and shows it at once.
    void pinge(const std::string& linea);
    // The line the row was last drawn from.
    const std::string& linea() const { return linea_; }
    int columnae() const { return columnae_; }
    int latitudocolumnae() const { return latitudocolumnae_; }
    int altitudoordinis() const { return altitudoordinis_; }
    // The 1-based column under a pixel of the row (x from the left edge, y
    // from the top), 0 beside the cells: right of the last column (the
    // remainder of the division) or below the row.
    int columna(QPoint locus) const;
    // The same for the x of a pixel alone, at any height of the grid.
    int columna(int x) const;
    // How many times the row has been drawn, for the tests.
    int picturae() const { return picturae_; }

    // The keyboard's column (1-based; 0 for none yet), framed on the row:
    // boldly while the grid has the focus, faintly while it has not.
    void ponecursorem(int p);
    int cursor() const { return cursor_; }

    // While a verse is recited, the syllable sounding: its columns (0-based,
    // from the first to the last of its letters) lit up over the row, and the
    // column of its mark the cell a screen reader is told has the focus;
    // -1 for none. Drawn over the row like the cursor, never into it.
    void ponesonantem(int prima, int ultima, int columna);
    int sonans() const { return sonans_; }
    int sonansprima() const { return sonansprima_; }
    int sonansultima() const { return sonansultima_; }

    // After judging, what each column is told: a mark that differs from the
    // engine's (drawn in purple inside a frame), a mark the engine has and the
    // student left out (a dashed frame around the empty place), a foot bar
    // left out after the column (a dashed upright at its right edge), or nothing.
    enum class Iudicium : std::uint8_t { nullum, falsum, omissum, lineaomissa };
    // Takes effect at the next drawing of the row (pinge); empty vectors, or
    // shorter ones, leave the columns past them unjudged.
    void poneiudicia(std::vector<Iudicium> iudicia);
    // The reason shown when the pointer rests on a column (0-based), empty
    // for none; at once, without a drawing.
    void ponerationes(std::vector<QString> rationes);
    Iudicium iudicium(int columna) const;
    QString ratio(int columna) const;

signals:
    // A mouse button released over the grid, over a column of it (1-based; 0
    // beside the cells).
    void remissio(Qt::MouseButton button, int columna);
    // A key pressed on the grid (Tab and its like move the focus instead).
    void clavis(int key, const QString& textus);
    // The row, the keyboard's column or the focus has changed: what a screen
    // reader is told of the grid may have changed with it.
    void mutata();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void pingeordinem();
    QChar glyphus(char c) const;
    QFont litterae() const;

    Genus genus_;
    std::string linea_;
    int altitudoordinis_;
    int columnae_ = 5;
    int latitudocolumnae_ = 64;
    int picturae_ = 0;
    int cursor_ = 0;
    int sonans_ = -1, sonansprima_ = -1, sonansultima_ = -1;
    std::vector<Iudicium> iudicia_;
    std::vector<QString> rationes_;
    QImage ordo_;
};
