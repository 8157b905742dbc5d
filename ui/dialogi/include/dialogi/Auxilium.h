// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window "Tibi auxilio venio !": how the mouse marks the student's
// two rows, to read beside the exercise or to print. While it is open the
// countdown of the verse being marked stands still.
#pragma once

#include "communia/dialogus.h"

#include <cstdint>

class Dominus;
class QFont;
class QPrinter;
class QPlainTextEdit;
class QPushButton;

class TAuxilia : public Dialogus {
    Q_OBJECT
public:
    TAuxilia(Dominus& dominus, QWidget* parent = nullptr);

    // Pauses a running countdown, then shows the window (not modal) in front.
    void aperi();

    QPlainTextEdit* usus;
    QPushButton* Claudere;
    QPushButton* Imprimere;

    // The countdown was running when the window opened, and is to go on when
    // "Claudere" closes it.
    bool horologiumresumendum = false;

    // The title of the print job; it differs from the window's caption.
    static constexpr char titulusoperis[] = "Tibi auxilium venio !";

    // Prints the help text on this printer as one job under titulusoperis;
    // false, and a Latin message in *error, when it cannot.
    bool imprime(QPrinter& typographus, QString* error) const;

public slots:
    void ClaudereClick();
    // Sends the help text to the default printer and returns at once; a Latin
    // message says what went wrong, if anything (officina.h).
    void ImprimereClick();

protected:
    // Escape closes the help as "Claudere" does: the paused clock goes on.
    void effuge() override { ClaudereClick(); }

private:
    // The face of the text box, sized for paper.
    QFont litteraechartae() const;

    Dominus& dominus;
    // The attempt whose countdown the opening paused: only that one may run on.
    std::int32_t conatusintermissus = 0;
};
