// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock dialog "Horologium": whether an exercise is timed, and how many
// seconds the student has for one verse, set on two Roman spinners (tens of
// seconds and hundreds of seconds).
#pragma once

#include "communia/dialogus.h"

class Dominus;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TRotula;

class THorologium : public Dialogus {
    Q_OBJECT
public:
    THorologium(Dominus& dominus, QWidget* parent = nullptr);

    // Shows the spinners' values as numerals and the dialog modally; returns when it closes.
    void aperi();

    QGroupBox* Hora;
    QRadioButton* volo; // "Horologium volo", the first item
    QRadioButton* nolo; // "Horologium nolo", the second item
    QFrame* Quamdiu;
    TRotula* UpDown2;   // hundreds of seconds: 0 or 100 by clicking
    QLineEdit* centum;
    TRotula* UpDown1;   // tens of seconds: 10 .. 90
    QLineEdit* decem;
    QPushButton* Consentio;
    QPushButton* Cancello;

public slots:
    void HoraClick();
    void UpDown1Click();
    void UpDown2Click();
    void ConsentioClick();
    void CancelloClick();
    // The window's close control does what "Cancello" does.
    void reject() override;


private:
    Dominus& dominus;
};
