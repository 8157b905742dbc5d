// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoria/Exportatio.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "historia/summarium.h"

// Offers the whole history or a span of days from dies, whose entries fill both day lists in the
// order given.
TExportatio::TExportatio(const QList<QDate>& dies, QWidget* parent)
    : Dialogus(QStringLiteral("Exportatio"), QSize(340, 176), parent)
{
    omnes = new QRadioButton(QStringLiteral("Omnes conatus"), this);
    omnes->setGeometry(16, 12, 200, 24);
    inter = new QRadioButton(QStringLiteral("Conatus horum dierum :"), this);
    inter->setGeometry(16, 40, 200, 24);
    omnes->setChecked(true);

    const auto dieslista = [&](const char* titulus, int y, int index) {
        auto* l = new QLabel(QString::fromLatin1(titulus), this);
        l->setGeometry(40, y, 24, 26);
        auto* c = new QComboBox(this);
        c->setGeometry(68, y, 150, 26);
        for (const QDate& d : dies)
            c->addItem(historia::dieslatine(d), d);
        c->setCurrentIndex(index);
        c->setEnabled(false);
        return c;
    };
    ab = dieslista("ab", 70, 0);
    // ab starts on the first day and ad on the last; with dies empty the lists hold nothing, so
    // inter and Exportare are disabled below.
    ad = dieslista("ad", 102, static_cast<int>(dies.size()) - 1);
    inter->setEnabled(!dies.isEmpty());
    // The day lists can be changed only while inter is checked.
    connect(inter, &QRadioButton::toggled, ab, &QWidget::setEnabled);
    connect(inter, &QRadioButton::toggled, ad, &QWidget::setEnabled);

    Exportare = bulla("Exportare", QRect(236, 12, 92, 28), this);
    Cancello = bulla("Cancello", QRect(236, 48, 92, 28), this);
    Exportare->setEnabled(!dies.isEmpty());
    connect(Exportare, &QPushButton::clicked, this, &QDialog::accept);
    connect(Cancello, &QPushButton::clicked, this, &QDialog::reject);
}

int TExportatio::aperi() { return exec(); }

QDate TExportatio::initium() const
{
    // With omnes checked the result is a null date, here and in finis.
    if (!inter->isChecked())
        return {};
    // ab may lie after ad: with ab on the fifth and ad on the second, initium gives the second and
    // finis the fifth.
    return std::min(ab->currentData().toDate(), ad->currentData().toDate());
}

QDate TExportatio::finis() const
{
    if (!inter->isChecked())
        return {};
    return std::max(ab->currentData().toDate(), ad->currentData().toDate());
}
