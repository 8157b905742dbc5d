// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The spinners of the verse and clock dialogs, counting in Roman numerals.
#pragma once

#include <QSpinBox>

// A spinner whose edit shows its value as a Roman numeral, nothing for 0: a
// student counts verses and seconds as the poet did. It wraps from one end of
// its range to the other, and every step the student takes, by arrow, key or
// wheel, is one step of the given size and is announced by pulsatus().
// A whole number typed into the edit becomes the value when the edit is next
// read (lege(), a step, or leaving the edit), if it lies within the range;
// any other text leaves the value as it was.
class TRotula : public QSpinBox {
    Q_OBJECT
public:
    TRotula(int minimum, int maximum, int gradus, QWidget* parent);

    // The edit beside the arrows, which shows the numeral.
    QLineEdit* editor() const { return lineEdit(); }
    // Reads a number typed into the edit, then shows the value as a numeral.
    void lege();
    // Shows the value as a numeral, whatever the edit holds.
    void ostende();
    // Places the spinner with its edit at (x, y) and that wide; the arrows
    // beside it take what the style needs.
    void pone(int x, int y, int latitudo, int altitudo);
    // The name a screen reader gives the spinner and its edit ("Centeni"), and
    // what it counts ("Versus numerus"); the value it reads is the numeral shown.
    void nomina(const char* nomen, const char* descriptio);

signals:
    void pulsatus();

protected:
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
};
