// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoria/memoria.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "memoria/Exportatio.h"
#include "memoria/Progressus.h"
#include "communia/causa.h"
#include "communia/latinitas.h"
#include "communia/nuntius.h"
#include "iudicium.h"
#include "numerusromanus.h"
#include "historia/peritia.h"
#include "historia/summarium.h"
#include "historia/tabula.h"

namespace {

// Turns a count into the Roman numeral that the deletion question shows.
QString romanus(qint64 n) { return QString::fromStdString(numerusromanus(static_cast<std::int32_t>(n))); }

// The default for quaerefile: proposes historia-scandoris.csv in the home folder, showing only CSV
// tables.
QString quaerefiledefaltum(QWidget* parent)
{
    return communia::quaereplicam(parent, QStringLiteral("Quo historiam exportem ?"),
        QDir::home().filePath(QStringLiteral("historia-scandoris.csv")), QStringLiteral("Tabulae CSV (*.csv)"), true);
}

} // namespace

Memoria::Memoria(QMainWindow& fenestra, exercitatio::Exercitium& status) : fenestra_(fenestra), status_(status)
{
    // Set before anything else, so a test may replace it once the object is built.
    quaerefile = quaerefiledefaltum;
    QMenuBar* mb = fenestra_.menuBar();
    p_.Historia1 = new QMenu(QStringLiteral("&Historia"), mb);
    // help stays the last menu of the bar
    QAction* ante = nullptr;
    // Takes the last action titled "&Auxilium"; when there is none, ante stays null and insertMenu
    // puts "Historia" at the end of the bar.
    for (QAction* a : mb->actions())
        if (a->text() == QLatin1String("&Auxilium"))
            ante = a;
    mb->insertMenu(ante, p_.Historia1);
    // Adds a titled command to the menu and ties its triggering to one of the member functions.
    const auto actio = [this](const char* titulus, void (Memoria::*f)()) {
        QAction* a = p_.Historia1->addAction(QString::fromLatin1(titulus));
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    p_.Progressus1 = actio("&Progressus", &Memoria::Progressus1Click);
    p_.Exportare1 = actio("&Exportare ...", &Memoria::Exportare1Click);
    p_.Delere1 = actio("&Delere ...", &Memoria::Delere1Click);
    // The exercise's state changes without telling Memoria, so the commands are weighed again each
    // time the menu opens.
    connect(p_.Historia1, &QMenu::aboutToShow, this, &Memoria::ponepotestatem);
    // Here no history path is known yet, so aperihistoriam does nothing and only Progressus is
    // enabled until aperi runs.
    ponepotestatem();
}

Memoria::~Memoria() = default;

TProgressus* Memoria::progressus() { return progressus_; }

void Memoria::aperi(const QString& historia, const QString& praeferentiae, bool mox)
{
    // The settings are opened at once; only the history may wait.
    praeferentiae_ = std::make_unique<optiones::Praeferentiae>(praeferentiae);
    viahistoriae_ = historia;
    if (mox)
        fenestra_.installEventFilter(this);
    else
        aperihistoriam();
}

// The window's first painting done, the history is opened in the next turn
// of the event loop: the student sees the window at once.
bool Memoria::eventFilter(QObject* o, QEvent* e)
{
    // Only the window's own painting counts; the filter is removed at once so that later paints
    // schedule nothing more.
    if (o == &fenestra_ && e->type() == QEvent::Paint) {
        fenestra_.removeEventFilter(this);
        QTimer::singleShot(0, this, &Memoria::aperihistoriam);
    }
    // The paint event is passed on untouched, so the window still paints.
    return QObject::eventFilter(o, e);
}

void Memoria::aperihistoriam()
{
    // Does nothing before aperi names a path or once the history is open. Every public entry calls
    // this, so the first use opens the history even before the first paint.
    if (historia_ || viahistoriae_.isEmpty())
        return;
    // When the history is opened by a use before the first paint, the paint must no longer wait
    // for it.
    fenestra_.removeEventFilter(this);
    historia_ = std::make_unique<historia::Historia>(viahistoriae_);
    // Faults found while opening are told now, and Export and Delete may now be enabled.
    moneo();
    ponepotestatem();
}

void Memoria::incipit() { initium_.start(); }

std::optional<historia::Conatus> Memoria::iudicatum(const exercitatio::Consilium& c, historia::Origo origo)
{
    aperihistoriam();
    // An attempt the log did not take is neither written nor returned.
    if (!c.inscribe)
        return std::nullopt;
    // Whole seconds since incipit, truncated: 59 999 ms give 59. Without incipit, the exercise's
    // own count is used.
    const int secundae = initium_.isValid() ? static_cast<int>(initium_.elapsed() / 1000) : status_.tempuselapsum;
    const historia::Modus modus = c.tempusexactum ? historia::Modus::tempus : historia::Modus::laboravi;
    historia::Conatus k = historia::conatusex(status_, secundae, modus, std::move(origo));
    // While no history has been opened, the attempt is returned but written nowhere.
    if (historia_) {
        historia_->inscribe(k);
        // A fault that this write brings, such as attempts left waiting, is told at once.
        moneo();
    }
    return k;
}

std::vector<exercitatio::Conatus> Memoria::conatus()
{
    aperihistoriam();
    return historia_ ? historia_->conatusexercitationis() : std::vector<exercitatio::Conatus>{};
}

// One message for each fault, once in a run, and never in the way of the
// exercise: it comes after the judging has been shown, and does not wait.
void Memoria::moneo()
{
    QStringList nuntii;
    // Two kinds of message: the history's own notice, and a standing warning while attempts wait
    // in memory or the history is not open.
    if (QString n = historia_->nuntium(); !n.isEmpty())
        nuntii << n;
    if (historia_->pendentes() > 0 || !historia_->aperta())
        nuntii << QStringLiteral("Historia servari non potest : %1\nExercitatio pergit : conatus huius cursus in memoria "
                                 "tenentur et servabuntur cum primum licebit.")
                      .arg(historia_->causa());
    for (const QString& n : nuntii) {
        // Messages are matched by their whole text, so the same fault with a new cause is told
        // again.
        if (dicta_.contains(n))
            continue;
        dicta_.insert(n);
        // Shown in the next turn of the event loop and not modal, so the judging is seen first and
        // the exercise goes on; the box deletes itself when closed.
        QTimer::singleShot(0, this, [this, n] {
            auto* m = new QMessageBox(QMessageBox::Warning, QStringLiteral("Historia"), n, QMessageBox::NoButton, &fenestra_);
            m->addButton(QStringLiteral("Intellego"), QMessageBox::AcceptRole);
            m->setAttribute(Qt::WA_DeleteOnClose);
            m->setModal(false);
            m->show();
        });
    }
}

void Memoria::ponepotestatem()
{
    aperihistoriam();
    const bool otiosa = status_.condicio == exercitatio::Condicio::otiosa;
    p_.Progressus1->setEnabled(true);
    // Export needs an idle exercise and at least one kept attempt; Delete only an idle exercise
    // and an open history, even an empty one.
    p_.Exportare1->setEnabled(otiosa && historia_ && historia_->numerus() > 0);
    p_.Delere1->setEnabled(otiosa && historia_);
}

void Memoria::Progressus1Click()
{
    aperihistoriam();
    // One window, made on first use and reused; the QPointer becomes null if it is destroyed.
    if (!progressus_)
        progressus_ = new TProgressus(&fenestra_);
    // Without a history an empty summary is drawn, which the window shows as a sentence.
    progressus_->pone(historia_ ? historia::summa(*historia_) : historia::Summarium{});
    const std::vector<exercitatio::Conatus> h = conatus();
    progressus_->poneperitiam(historia::peritia(h, status_.doctior, pensum));
    progressus_->show();
    progressus_->raise();
    progressus_->activateWindow();
}

void Memoria::Exportare1Click()
{
    aperihistoriam();
    // The same conditions as the menu's enablement, kept for direct calls.
    if (!historia_ || status_.condicio != exercitatio::Condicio::otiosa)
        return;
    TExportatio d(historia_->dies(), &fenestra_);
    if (d.aperi() != QDialog::Accepted)
        return;
    // Cancelling the dialog, or an empty path from quaerefile, exports nothing.
    const QString via = quaerefile(&fenestra_);
    if (!via.isEmpty())
        exporta(via, d.initium(), d.finis());
}

bool Memoria::exporta(const QString& via, QDate ab, QDate ad)
{
    aperihistoriam();
    if (!historia_)
        return false;
    // the old file, if any, stays whole until the new one is complete
    QString causa;
    if (communia::scribetotum(via, historia::tabula(historia_->lege(ab, ad)), causa))
        return true;
    communia::nuntiaerrorem(&fenestra_, QStringLiteral("Exportatio"),
        QStringLiteral("Tabulam %1 scribere non possum : %2").arg(via, causa));
    return false;
}

void Memoria::Delere1Click()
{
    aperihistoriam();
    if (!historia_ || status_.condicio != exercitatio::Condicio::otiosa)
        return;
    // For example, three kept attempts ask about "(III)".
    const qint64 n = historia_->numerus();
    QString textus = n > 0 ? QStringLiteral("Visne omnes conatus servatos (%1) delere ? Deleti restitui non possunt.").arg(romanus(n))
                           : QStringLiteral("Historia nullum conatum tenet. Visne eam tamen delere ?");
    // the damaged files moved aside hold the student's attempts too
    if (const qsizetype s = historia_->seposita().size(); s > 0)
        textus += QStringLiteral("\nTabulae corruptae sepositae (%1) quoque delebuntur.").arg(romanus(s));
    QMessageBox m(QMessageBox::Question, QStringLiteral("Historiam delere"), textus, QMessageBox::NoButton, &fenestra_);
    QPushButton* dele = m.addButton(QStringLiteral("Delere"), QMessageBox::DestructiveRole);
    QPushButton* cancella = m.addButton(QStringLiteral("Cancello"), QMessageBox::RejectRole);
    // Enter and Escape both cancel, so only a click on "Delere" deletes.
    m.setDefaultButton(cancella);
    m.setEscapeButton(cancella);
    m.exec();
    // Closing the box in any other way leaves clickedButton different from dele, and nothing is
    // deleted.
    if (m.clickedButton() != dele)
        return;
    if (!historia_->dele())
        communia::nuntiaerrorem(&fenestra_, QStringLiteral("Historiam delere"),
            QStringLiteral("Historiam delere non potui : %1").arg(historia_->causa()));
    else
        emit deleta();
    // An open progress window is redrawn after the attempt, whether the deletion succeeded or not.
    if (progressus_ && progressus_->isVisible()) {
        progressus_->pone(historia::summa(*historia_));
        progressus_->poneperitiam(historia::peritia(conatus(), status_.doctior, pensum));
    }
}
