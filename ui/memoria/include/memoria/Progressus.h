// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Progressus": how the student's scansion improves. One chart
// follows the share of attempts right in prosody, feet and caesura, day by day
// (or ten attempts at a time while the days are few); another, once the
// reasons of wrong marks are kept, shows the rules missed most often. An
// empty history is said in a sentence, not shown as an empty chart.
#pragma once

#include <QWidget>

#include "historia/summarium.h"

class QChartView;
class QLabel;
class QPushButton;

class TProgressus : public QWidget {
    Q_OBJECT
public:
    explicit TProgressus(QWidget* parent = nullptr);

    // Draws the charts of a summary anew.
    void pone(const historia::Summarium& s);

    QLabel* summa;      // how many attempts, on how many days
    QLabel* vacua;      // the sentence of an empty history
    QChartView* cursus; // the shares right
    QChartView* errata; // the rules missed most often
    QLabel* sinecausis; // said while no reasons are kept
    QPushButton* Claudere;

protected:
    // Escape closes the window as "Claudere" does; each opening puts the focus on "Claudere".
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
