// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Progressus": how the student's scansion improves. One chart
// follows the share of attempts right in prosody, feet and caesura, day by day
// (or ten attempts at a time while the days are few); another, once the
// reasons of wrong marks are kept, shows the rules missed most often. An
// empty history is said in a sentence, not shown as an empty chart. Below,
// in two tabs, how well each rule is known and the level reached over time,
// and the verses of an open pensum scanned right.
#pragma once

#include <QWidget>

#include "historia/peritia.h"
#include "historia/summarium.h"

class QChartView;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;

class TProgressus : public QWidget {
    Q_OBJECT
public:
    explicit TProgressus(QWidget* parent = nullptr);

    // Draws the charts of a summary anew.
    void pone(const historia::Summarium& s);
    // Draws the drill's charts anew, and the pensum's line.
    void poneperitiam(const historia::Peritia& p);

    QLabel* summa;      // how many attempts, on how many days
    QLabel* vacua;      // the sentence of an empty history
    QChartView* cursus; // the shares right
    QChartView* errata; // the rules missed most often
    QLabel* sinecausis; // said while no reasons are kept
    QLabel* pensum;     // the open pensum: how many of its verses were scanned right
    QTabWidget* exercitatio; // the two tabs below
    QChartView* peritia; // the share right of each rule in the recent attempts that needed it
    QChartView* gradus;  // the level reached, over time
    QScrollArea* volumen; // all of these but Claudere, scrolled when the screen is too low for them
    QPushButton* Claudere;

protected:
    // Escape closes the window as "Claudere" does; each opening puts the focus
    // on "Claudere" and holds the window to the screen (its frame known once shown).
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    // Holds the window to the screen, what does not fit scrolled.
    void aptaspatio();
};
