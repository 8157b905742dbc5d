// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The verse dialog "Quis versus numerus ?": the student builds the number of a
// verse of the book on three spinners (hundreds, tens, units), sees the verse,
// may touch it up, and asks for it to be scanned.
#pragma once

#include "communia/dialogus.h"

#include "dialogi/rotula.h"

#include <cstdint>

class Dominus;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;


class TScandor2 : public Dialogus {
    Q_OBJECT
public:
    TScandor2(Dominus& dominus, QWidget* parent = nullptr);

    // Empties the three displays and shows the dialog modally; returns when it closes.
    void aperi();

    // The parts of the dialog, under the names the main window and the tests know.
    QFrame* Peto;
    QLabel* Label1;
    TRotula* UpDown3; // hundreds, 0 .. 900
    QLineEdit* Cent;
    TRotula* UpDown2; // tens, 0 .. 90
    QLineEdit* Dix;
    TRotula* UpDown1; // units, 0 .. 9
    QLineEdit* Unite;
    QLabel* Centum;
    QLabel* Decem;
    QLabel* Unus;
    QLineEdit* Versus;
    QLabel* Carmen; // the poem and the verse in it ("carmen IV, versus XII"), for the Amores
    QPushButton* Consentio;
    QPushButton* Cancello;
    QLabel* NonPossum;

    // The verse number (1-based) formed at the last spinner click; kept between openings.
    std::int32_t numeruselectus = 0;

    // The one message of the program's own: the engine cannot scan this verse.
    static constexpr char recusatio[] = "Difficilior quam ut scandam ! Alium elige.";

public slots:
    void UpDown1Click();
    void UpDown2Click();
    void UpDown3Click();
    void ConsentioClick();
    void CancelloClick();
    // The window's close control does what "Cancello" does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // Escape does nothing here: the student leaves by "Cancello" or the close
    // control, and a stray key keeps the number being built.
    void effuge() override {}

private:
    void pulsatio(TRotula& rotula);
    void ponecarmen();
    void adnihilum();

    Dominus& dominus;
};
