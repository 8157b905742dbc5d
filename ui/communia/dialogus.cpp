// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "communia/dialogus.h"
#include "communia/typi.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

// The client size is fixed before centring, because rect() is measured from it; without a screen,
// the window stays where Qt puts it.
Dialogus::Dialogus(const QString& titulus, QSize clientis, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(titulus);
    setFont(typi::sansserif(11));
    setFixedSize(clientis);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

// Clearing both autoDefault and default keeps Enter from pressing this button.
QPushButton* Dialogus::bulla(const char* textus, QRect locus, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromLatin1(textus), parent);
    b->setGeometry(locus);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

void Dialogus::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape reaches effuge; accepting it and returning skips QDialog's own Escape
    // handling. A modified Escape goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        effuge();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Dialogus::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example on restoring a minimised window,
    // so there the student's focus is kept.
    if (!event->spontaneous())
        communia::focusprimus(*this, primus);
}

namespace communia {

void focusprimus(QWidget& fenestra, QWidget* primus)
{
    // The search is skipped when primus is given. The focus chain can run outside the window, so a
    // candidate must be a descendant, accept Tab focus, be enabled and be visible within the
    // window.
    for (QWidget* w = fenestra.nextInFocusChain(); !primus && w && w != &fenestra; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(&fenestra)
            && fenestra.isAncestorOf(w))
            primus = w;
    if (primus)
        primus->setFocus(Qt::TabFocusReason);
}

} // namespace communia
