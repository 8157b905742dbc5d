// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "communia/dialogus.h"
#include "communia/typi.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

Dialogus::Dialogus(const QString& titulus, QSize clientis, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(titulus);
    setFont(typi::sansserif(11));
    setFixedSize(clientis);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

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
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
