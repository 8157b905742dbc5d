// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "communia/nuntius.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace communia {

void nuntiaerrorem(QWidget* parent, const QString& titulus, const QString& error, const QString& alia,
    std::function<void()> aliud)
{
    auto* nuntius = new QMessageBox(QMessageBox::Warning, titulus, error, QMessageBox::NoButton, parent);
    // Escape answers "Intellego", also when a second button offers another way
    nuntius->setEscapeButton(nuntius->addButton(QStringLiteral("Intellego"), QMessageBox::AcceptRole));
    if (!alia.isEmpty() && aliud) {
        QPushButton* b = nuntius->addButton(alia, QMessageBox::ActionRole);
        // once the box has gone: the way it offers may open a dialog of its own
        QObject::connect(b, &QAbstractButton::clicked, nuntius,
            [aliud = std::move(aliud)] { QTimer::singleShot(0, aliud); });
    }
    nuntius->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(nuntius, &QDialog::finished, nuntius, &QObject::deleteLater);
    nuntius->setWindowModality(Qt::ApplicationModal);
    nuntius->show();
}

} // namespace communia
