// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "communia/nuntius.h"

#include <QCoreApplication>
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

QMessageBox* interroga(QWidget* parent, const QString& titulus, const QString& quaestio, const QStringList& responsa,
    int defaltum, int effugium, std::function<void(int)> responde)
{
    auto* q = new QMessageBox(QMessageBox::Warning, titulus, quaestio, QMessageBox::NoButton, parent);
    q->setTextFormat(Qt::PlainText); // a path may hold what would read as markup
    QList<QAbstractButton*> bullae;
    for (qsizetype k = 0; k < responsa.size(); ++k)
        bullae << q->addButton(responsa[k], k == effugium ? QMessageBox::RejectRole : QMessageBox::ActionRole);
    q->setDefaultButton(qobject_cast<QPushButton*>(bullae.value(defaltum)));
    q->setEscapeButton(bullae.value(effugium));
    q->setAttribute(Qt::WA_DeleteOnClose);
    // the answer outlives the box: it is delivered over the parent (or the
    // program) once the box is gone
    QObject* locus = parent ? static_cast<QObject*>(parent) : static_cast<QObject*>(QCoreApplication::instance());
    QObject::connect(q, &QDialog::finished, locus, [q, bullae, effugium, locus, responde = std::move(responde)] {
        const qsizetype k = bullae.indexOf(q->clickedButton());
        const int r = k < 0 ? effugium : static_cast<int>(k);
        QTimer::singleShot(0, locus, [responde, r] { responde(r); });
    });
    q->setWindowModality(Qt::ApplicationModal);
    q->show();
    return q;
}

} // namespace communia
