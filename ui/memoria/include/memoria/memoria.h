// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the trainer remembers of the student between runs, as the main window
// sees it: the history of the judged attempts, the settings, and the menu
// "Historia" with its progress window, the teacher's export and the deletion.
//
// The window builds it with its menu; nothing is read or written until
// aperi() names the files (the program does so at start-up, the tests with
// folders of their own). Nothing ever leaves the machine.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "historia/conatus.h"
#include "historia/historia.h"
#include "historia/praeferentiae.h"

class QAction;
class QMainWindow;
class QMenu;
class QMessageBox;
class TProgressus;

namespace exercitatio {
struct Consilium;
class Pensum;
}

class Memoria : public QObject {
    Q_OBJECT
public:
    // Adds the menu "Historia" to the window's menu bar, before "Auxilium".
    Memoria(QMainWindow& fenestra, exercitatio::Exercitium& status);
    ~Memoria() override;

    // Opens the history and the settings (which the window applies and saves).
    // With `mox` the history (its SQLite driver is a good part of a start's
    // work) is opened only once the window has been painted, or at its first
    // use if that comes sooner.
    void aperi(const QString& historia = historia::Historia::locusdefaltus(),
        const QString& praeferentiae = optiones::Praeferentiae::locusdefaltus(), bool mox = false);

    // The start of an exercise: the seconds it takes count from now.
    void incipit();
    // An attempt has just been judged: the one that the log took is written
    // now, before anything else is shown, with the book, the verse's number
    // and the reasons of its mistakes that the window gives. It is given
    // back as kept (also when it waits in memory); nothing when the log did
    // not take it.
    std::optional<historia::Conatus> iudicatum(const exercitatio::Consilium& c, historia::Origo origo);

    // Every attempt kept, oldest first, as the drill reads them.
    std::vector<exercitatio::Conatus> conatus();
    // The pensum the window limits the verses to (Progressus counts its
    // verses scanned right); none while the window has none.
    const exercitatio::Pensum* pensum = nullptr;

    // The menu's commands.
    void Progressus1Click();
    void Exportare1Click();
    void Delere1Click();
    // Progressus at any time; the export and the deletion only between exercises.
    void ponepotestatem();

    // The window is about to close: true when it may. The attempts waiting in
    // memory are tried once more; those that still cannot be written are
    // never dropped without a word. The window then stays open and the
    // student is asked (exitus.cpp) to try again, to save them as a table, to
    // leave without them (after a second question) or to go back; the window
    // is closed again once they are written or saved, or given up.
    bool dimitte();

    // Writes the export of the attempts of the days ab to ad (all of them when
    // either is invalid) to a file; false, after telling the student, when it cannot.
    bool exporta(const QString& via, QDate ab, QDate ad);

    historia::Historia* historia()
    {
        aperihistoriam();
        return historia_.get();
    }
    optiones::Praeferentiae* praeferentiae() { return praeferentiae_.get(); }
    TProgressus* progressus();

    struct Partes {
        QMenu* Historia1;
        QAction *Progressus1, *Exportare1, *Delere1;
    };
    const Partes& partes() const { return p_; }

    // Asks for the file of an export; the platform's save dialog unless a test puts its own.
    std::function<QString(QWidget*)> quaerefile;

signals:
    // Every attempt has been deleted.
    void deleta();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void aperihistoriam();
    void moneo();
    // The question at the exit, headed by what went wrong with the last answer.
    void rogaexitum(const QString& error = {});
    void responsum(int r);
    void exi(); // closes the window with the attempts given up or saved

    QMainWindow& fenestra_;
    exercitatio::Exercitium& status_;
    Partes p_{};
    std::unique_ptr<historia::Historia> historia_;
    QString viahistoriae_; // where the history is to be opened, empty while none is asked for
    std::unique_ptr<optiones::Praeferentiae> praeferentiae_;
    QPointer<TProgressus> progressus_;
    QElapsedTimer initium_;       // since the start of the exercise
    QSet<QString> dicta_;         // the faults already told in this run
    QPointer<QMessageBox> quaestio_; // the question at the exit, while it stands
    bool dimissa_ = false;           // the window may close with attempts still waiting
};
