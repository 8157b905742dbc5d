// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's main window: the toolbar, the four scansion grids, the
// announcement, "Laboravi" / "Vt pergas", the status bar, the log view and the
// two timers. It owns the one exercise record of the run and the log.
#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

#include "acta.h"
#include "dominus.h"
#include "exercitium.h"
#include "iudicium.h"
#include "sonus.h"

class Cancelli;
class Memoria;
class QAction;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class Visus;

class TScandor : public QMainWindow, public Dominus {
    Q_OBJECT
public:
    explicit TScandor(QWidget* parent = nullptr);
    ~TScandor() override;

    // The secondary windows, created after this one; each is opened by a call.
    struct Fenestrae {
        std::function<void()> versus;     // the verse dialog, modal
        std::function<void()> horologium; // the clock dialog, modal
        std::function<void()> auxilium;   // the help window, which pauses the countdown
        std::function<void()> de;         // the About box
    };
    void ponefenestras(Fenestrae f) { fenestrae_ = std::move(f); }

    // Dominus
    exercitatio::Exercitium& status() override { return status_; }
    void incipeexercitium() override;
    void sona(exercitatio::Clip clip) override;
    void ponehorologium(bool volo) override;
    bool clepsydraactiva() const override;
    void clepsydra(bool activa) override;
    bool notans() const override;
    void anteponere() override;

    const exercitatio::Acta& acta() const { return acta_; }
    Sonus& sonus() { return sonus_; }
    Memoria& memoria() { return *memoria_; } // the history and the settings kept between runs

    // The handlers, by the names of their commands.
    void Versumeligere1Click();
    void Versumsortiri1Click();
    void sortireversum(std::uint64_t semen);
    void Tempus1Click();
    void sonusClick();
    void Videre1Click();
    void Imprimere1Click();
    void Murisusus1Click();
    void De1Click();
    void Exire1Click();
    void LaboraviClick();
    void PergisneClick();
    void ClepsydraTimer();
    void commentorTimer();
    void scansiodiscipuliMouseUp(Qt::MouseButton button, QPoint locus);
    void hexamdiscipuliMouseUp(Qt::MouseButton button, QPoint locus);

    // The components, for the tests.
    struct Partes {
        QFrame* Icones;
        QToolButton *Eligere, *Alea, *Videre, *Imprimere, *Tempus, *sonus, *Auxilium, *Exire;
        QLabel *Chrono, *Numerus;
        Cancelli *scansiodiscipuli, *hexamdiscipuli, *scansiomagistri, *hexammagistri;
        QPushButton *Laboravi, *Pergisne;
        std::array<QLabel*, 4> Status;
        Visus* OmnesScansi;
        QAction *Versumeligere1, *Versumsortiri1, *Exire1, *Tempus1, *Sonus1, *Videre1, *Imprimere1,
            *Murisusus1, *De1;
        QTimer *Clepsydra, *commentor;
    };
    const Partes& partes() const { return p_; }

private:
    void FormCreate();
    void creapartes();
    void creamenum();
    void iudicatum(const exercitatio::Consilium& c);
    void revelamagistrum();
    void scribenumeros();
    void remissio(Cancelli* cancelli, Qt::MouseButton button, QPoint locus, bool superior);
    void laycancellos();

    exercitatio::Exercitium status_;
    exercitatio::Acta acta_;
    Sonus sonus_;
    Fenestrae fenestrae_;
    Partes p_{};
    std::unique_ptr<Memoria> memoria_;
};
