// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The student's marks on the main window's two rows: mouse releases and keys,
// each turned into one of the four marking operations at a column.
#include <QKeyEvent>

#include <algorithm>

#include "cancelli/cancelli.h"
#include "fenestra/Metrum1.h"
#include "notae.h"

// p: the column the grid reports, 0 for a release beside its cells.
void TScandor::notamure(Qt::MouseButton button, int p, bool superior)
{
    if (button == Qt::LeftButton)
        superior ? exercitatio::notaquantitatem(status_, p) : exercitatio::notaelisionem(status_, p);
    else if (button == Qt::RightButton)
        superior ? exercitatio::notapedem(status_, p) : exercitatio::notacaesuram(status_, p);
    laycancellos();
    // the first touch of an exercise brings the keyboard to the first vowel;
    // later the keyboard follows the mouse
    int cursor = p_.scansiodiscipuli->cursor();
    if (cursor == 0)
        cursor = exercitatio::primavocalis(status_);
    else if (p > 0)
        cursor = p;
    ponecursorem(cursor);
}

// The keys do at the keyboard's column what the buttons do at the mouse's:
// on the marks, u short, l or - long, Delete or Backspace blank, Space the
// left button, | or b the right; on the verse, Space or e the left button,
// / or c the right. The arrows, Home and End move; Up and Down change rows.
void TScandor::notaclave(int key, const QString& textus, bool superior)
{
    Cancelli* hic = superior ? p_.scansiodiscipuli : p_.hexamdiscipuli;
    if (!hic->isEnabled())
        return;
    const int n = static_cast<int>(status_.versusdiscipuli.size());
    int p = hic->cursor();
    const bool primum = p == 0;
    if (primum)
        ponecursorem(p = exercitatio::primavocalis(status_));
    switch (key) {
    case Qt::Key_Left: ponecursorem(primum ? p : p - 1); return;
    case Qt::Key_Right: ponecursorem(primum ? p : p + 1); return;
    case Qt::Key_Home: ponecursorem(1); return;
    case Qt::Key_End: ponecursorem(n); return;
    case Qt::Key_Up: p_.scansiodiscipuli->setFocus(Qt::TabFocusReason); return;
    case Qt::Key_Down: p_.hexamdiscipuli->setFocus(Qt::TabFocusReason); return;
    default: break;
    }
    const QChar c = textus.isEmpty() ? QChar() : textus.front().toLower();
    if (superior) {
        if (c == QLatin1Char('u'))
            exercitatio::ponequantitatem(status_, p, 'U');
        else if (c == QLatin1Char('l') || c == QLatin1Char('-'))
            exercitatio::ponequantitatem(status_, p, '_');
        else if (key == Qt::Key_Delete || key == Qt::Key_Backspace)
            exercitatio::ponequantitatem(status_, p, ' ');
        else if (key == Qt::Key_Space)
            exercitatio::notaquantitatem(status_, p);
        else if (c == QLatin1Char('|') || c == QLatin1Char('b'))
            exercitatio::notapedem(status_, p);
        else
            return;
    } else {
        if (key == Qt::Key_Space || c == QLatin1Char('e'))
            exercitatio::notaelisionem(status_, p);
        else if (c == QLatin1Char('/') || c == QLatin1Char('c'))
            exercitatio::notacaesuram(status_, p);
        else
            return;
    }
    laycancellos();
    ponecursorem(p);
}

void TScandor::ponecursorem(int p)
{
    const int n = static_cast<int>(status_.versusdiscipuli.size());
    p = std::clamp(p, n > 0 ? 1 : 0, n);
    p_.scansiodiscipuli->ponecursorem(p);
    p_.hexamdiscipuli->ponecursorem(p);
}

void TScandor::scansiodiscipuliKeyPress(int key, const QString& textus) { notaclave(key, textus, true); }

void TScandor::hexamdiscipuliKeyPress(int key, const QString& textus) { notaclave(key, textus, false); }

void TScandor::laycancellos()
{
    p_.hexamdiscipuli->ponecolumnas(static_cast<int>(status_.versusdiscipuli.size()));
    p_.scansiodiscipuli->ponecolumnas(static_cast<int>(status_.notaediscipuli.size()));
    p_.scansiodiscipuli->pinge(status_.notaediscipuli);
    p_.hexamdiscipuli->pinge(status_.versusdiscipuli);
}

void TScandor::scansiodiscipuliMouseUp(Qt::MouseButton button, int columna) { notamure(button, columna, true); }

void TScandor::hexamdiscipuliMouseUp(Qt::MouseButton button, int columna) { notamure(button, columna, false); }
