// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The export dialog "Exportatio": the whole history for the teacher, or the
// attempts of the days from one to another, chosen among the days on which
// the student practised.
#pragma once

#include <QDate>
#include <QList>

#include "communia/dialogus.h"

class QComboBox;
class QPushButton;
class QRadioButton;

class TExportatio : public Dialogus {
    Q_OBJECT
public:
    TExportatio(const QList<QDate>& dies, QWidget* parent = nullptr);

    // Shows the dialog modally; Accepted after "Exportare".
    int aperi();

    // The first and last day asked for, in order; both invalid for the whole history.
    QDate initium() const;
    QDate finis() const;

    QRadioButton* omnes; // "Omnes conatus"
    QRadioButton* inter; // "Conatus horum dierum :"
    QComboBox* ab;
    QComboBox* ad;
    QPushButton* Exportare;
    QPushButton* Cancello;
};
