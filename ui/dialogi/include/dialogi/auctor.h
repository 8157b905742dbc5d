// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The About box "De hoc ludo": who made the trainer, for which school, in
// which year, and whose voices speak its comments.
#pragma once

#include "communia/dialogus.h"

class QFrame;
class QLabel;
class QPushButton;
class QSvgWidget;

class TDe : public Dialogus {
    Q_OBJECT
public:
    explicit TDe(QWidget* parent = nullptr);

    // Shows the box (not modal) in front.
    void aperi();

    QFrame* Panel1;
    QSvgWidget* Image1;
    QLabel* Label1; // "Hoc composuit"
    QLabel* Label2; // the authors
    QLabel* Label3; // the school
    QLabel* Label4; // the year
    QLabel* voces;
    QPushButton* Button1;

public slots:
    void Button1Click();

};
