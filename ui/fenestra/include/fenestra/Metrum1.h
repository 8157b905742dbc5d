// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's main window: the toolbar, the four scansion grids, the
// announcement, "Laboravi" / "Vt pergas", the status bar, the log view and the
// two timers. It owns the one exercise record of the run and the log, and
// what it remembers between runs; it asks for the secondary windows by its
// signals, and the program opens them.
#pragma once

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "acta.h"
#include "collatio.h"
#include "dialogi/dominus.h"
#include "errata.h"
#include "exercitatio.h"
#include "exercitium.h"
#include "iudicium.h"
#include "pensum.h"
#include "recitatio.h"
#include "sonus/sonus.h"

class Cancelli;
class Memoria;
class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class Recitator;
class Visus;

namespace historia {
struct Origo;
}

class TScandor : public QMainWindow, public Dominus {
    Q_OBJECT
public:
    explicit TScandor(QWidget* parent = nullptr);
    ~TScandor() override;

    // Dominus
    exercitatio::Exercitium& status() override { return status_; }
    const scansio::Liber& liber() const override;
    void incipeexercitium() override;
    bool sona(exercitatio::Clip clip) override;
    void ponehorologium(bool volo) override;
    bool clepsydraactiva() const override;
    void clepsydra(bool activa) override;
    bool notans() const override;
    void anteponere() override;
    bool inpenso(int numerus) const override;

    const exercitatio::Acta& acta() const { return acta_; }
    Sonus& sonus() { return sonus_; }
    Memoria& memoria() { return *memoria_; } // the history and the settings kept between runs

    // Opens the student's history and settings at their places and applies
    // the settings (optiones.cpp). With `mox`, as the program starts: the
    // history once the window has been painted.
    void aperimemoriam(const QString& historia, const QString& praeferentiae, bool mox = false);

    // The handlers, by the names of their commands.
    // The book the verses come from: a book of one of the works, or a teacher's text.
    void eligelibrum(scansio::Opus opus, int numerus);
    void eligelibrum(int numerus) { eligelibrum(scansio::Opus::aeneis, numerus); } // a book of the Aeneid
    void Textumaperire1Click();
    // Reads a teacher's text and chooses it; false, and a Latin message over
    // the window, when it cannot be read: the book chosen before stays.
    bool aperitextum(const QString& via);

    void Versumeligere1Click();
    void Versumsortiri1Click();
    // Alea: a verse of the chosen level (all levels for 0), of the pensum if one is open.
    void sortireversum(std::uint64_t semen);
    // "Optiones -> Gradus": the level Alea draws, 0 (omnes) to 6; kept between runs.
    void eligegradum(int gradus);
    int gradus() const { return gradus_; }
    // "Exercitatio": the drill draws the next verse from the history, in the
    // whole Aeneid or in the open pensum, and the status shows the level reached.
    void Exercitatio1Click();
    void exerce(std::uint64_t semen);
    // The drill as it stands (made at its first use), for the tests.
    const exercitatio::Exercitatio* exercitatio() const { return exercitatio_ ? &*exercitatio_ : nullptr; }
    // "Pensum aperire ...": reads a teacher's assignment and limits the
    // dialog, Alea and the drill to it; false, and a Latin message naming the
    // line at fault, when it cannot be read: the pensum open before stays.
    void Pensumaperire1Click();
    bool aperipensum(const QString& via);
    void PensumAP1Click();
    void Pensumomittere1Click();
    const exercitatio::Pensum* pensum() const { return pensum_ ? &*pensum_ : nullptr; }
    void Tempus1Click();
    void sonusClick();
    void Doctior1Click();
    // Recita: the verse judged, or the one chosen in the log, read aloud in
    // its metre (recitatio.cpp); pressed again, it stops.
    void Recita1Click();
    void Tympanum1Click();
    void ponebrevem(int brevis); // the tempo: ms of a short syllable
    void Videre1Click();
    void Imprimere1Click();
    void VestigiaPDF1Click();
    void Murisusus1Click();
    void De1Click();
    void Exire1Click();
    void LaboraviClick();
    void PergisneClick();
    void ClepsydraTimer();
    void commentorTimer();
    void scansiodiscipuliMouseUp(Qt::MouseButton button, int columna);
    void hexamdiscipuliMouseUp(Qt::MouseButton button, int columna);
    void scansiodiscipuliKeyPress(int key, const QString& textus);
    void hexamdiscipuliKeyPress(int key, const QString& textus);

    // The components, for the tests.
    struct Partes {
        QFrame* Icones;
        QToolButton *Eligere, *Alea, *Videre, *Imprimere, *Tempus, *sonus, *Auxilium, *Exire;
        QToolButton* Recita; // in the window, beside Laboravi and Vt pergas
        QLabel *Chrono, *Numerus;
        Cancelli *scansiodiscipuli, *hexamdiscipuli, *scansiomagistri, *hexammagistri;
        QPushButton *Laboravi, *Pergisne;
        std::array<QLabel*, 4> Status;
        Visus* OmnesScansi;
        QAction *Versumeligere1, *Versumsortiri1, *Exire1, *Tempus1, *Sonus1, *Videre1, *Imprimere1,
            *Murisusus1, *De1;
        QAction* Doctior1; // "Machina doctior": every verse read lexicon first
        std::array<QAction*, scansio::numeruslibrorum> Libri; // the Aeneid's books in the menu "Liber", book I first
        // The books of each work in the menu "Liber", in the order of
        // scansio::opera, book I first (the Aeneid's are Libri).
        std::array<std::vector<QAction*>, scansio::numerusoperum> Opera;
        QAction* Textumaperire1;
        QAction *Pensumaperire1, *PensumAP1, *Pensumomittere1; // a teacher's assignment
        QAction* Exercitatio1; // the drill
        std::array<QAction*, exercitatio::gradusmaximus + 1> Gradus; // "Optiones -> Gradus": omnes, I .. VI
        QAction* VestigiaPDF1; // the log saved as a PDF, with or without a printer
        QAction *Recita1, *Tympanum1; // the verse read aloud; the drum instead of the voice
        QActionGroup* Celeritas;      // Recita's tempo, each item's data the ms of a short
        QTimer *Clepsydra, *commentor;
    };
    const Partes& partes() const { return p_; }
    Recitator& recitator() { return *recitator_; }
    int brevis() const { return brevis_; }
    bool tympanum() const { return tympanum_; }

protected:
    void closeEvent(QCloseEvent* event) override;

signals:
    // The secondary windows the student asks for; the program opens them.
    void rogaversum();     // the verse dialog, modal
    void rogahorologium(); // the clock dialog, modal
    void rogaauxilium();   // the help window, which pauses the countdown
    void rogade();         // the About box

private:
    void FormCreate();
    void creapartes();
    void creamenum();
    // Names for a screen reader: the window's parts by what they are, and its
    // grids read in pairs.
    void nomina();
    // The remembered settings, applied to the record and the controls in one
    // place, by setting their state; and saved in one place, after any of them
    // changed (only what differs from the file is written).
    void applicapraeferentias();
    void servapraeferentias();
    // Chooses a book of a work without saving it; false when nothing changes.
    bool ponelibrum(scansio::Opus opus, int numerus);
    void ponepensum(std::optional<exercitatio::Pensum> p);
    // The status's first panel: the attempts, or while drilling the level reached.
    void scribestatum();
    void iudicatum(const exercitatio::Consilium& c);
    void revelamagistrum();
    // "Cur ?": after judging, the reason of every mark on all four rows, and
    // the student's marks that differ from the engine's drawn as wrong.
    void explicaiudicium(bool explica); // frames and reasons on the student's rows, or none
    historia::Origo origo() const;
    // Which kinds of mark the student made at all in the attempt judged.
    exercitatio::Notata notata() const;
    void scribenumeros();
    // The student's marks by the mouse and by the keys, on the marks (superior) or the verse.
    void notamure(Qt::MouseButton button, int p, bool superior);
    void notaclave(int key, const QString& textus, bool superior);
    void laycancellos();
    // The keyboard's column on both student rows, kept inside the line.
    void ponecursorem(int p);

    // The verse choice and everything that goes with it (books and texts too).
    void potestaselectionis(bool enabled);
    // Recita: what it would read now (the verse judged on the board, or the
    // attempt chosen in the log), and whether it can; stops one sounding.
    void paraterecitationem();
    void ponerecitationem(bool potest); // Recita enabled, and its button shown, or neither
    void desinerecitationem();
    void sonatsyllaba(int index);
    void eligeactum(int ordo); // a cell of the log clicked

    // Enables or disables menu items and buttons alike (both have the property).
    static void potestas(std::initializer_list<QObject*> res, bool enabled);

    exercitatio::Exercitium status_;
    exercitatio::Acta acta_;
    exercitatio::Collatio collatio_; // the student's marks against the engine's, once judged
    scansio::Opus opus_ = scansio::Opus::aeneis;
    int numeruslibri_ = scansio::liberinitialis; // 0 while a teacher's text is chosen
    std::optional<scansio::Liber> textus_;
    int gradus_ = 0; // the level Alea draws, 0 for all
    std::optional<exercitatio::Pensum> pensum_;
    std::optional<exercitatio::Exercitatio> exercitatio_; // made at the drill's first use, with the history
    bool exercens_ = false; // the verse on the board came from the drill
    Sonus sonus_;
    std::unique_ptr<Recitator> recitator_; // goes before the sound it plays through
    std::optional<exercitatio::Recitatio> recitanda_; // what Recita reads now
    int actum_ = -1;                                  // the attempt of the log it reads, -1 the board's
    bool magistriocculti_ = false;                    // the engine's rows shown only for the recitation
    int brevis_ = exercitatio::brevisdefalta;
    bool tympanum_ = false;
    Partes p_{};
    std::unique_ptr<Memoria> memoria_;
    bool optionesnonscriptae_ = false; // the settings could not be written, and the student was told
};
