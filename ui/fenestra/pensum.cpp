// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's assignment in the main window: "Liber -> Pensum aperire ...",
// the AP Latin lines of the Aeneid that ship with the program, and leaving
// the pensum. While one is open, the verse dialog, Alea and the drill keep to
// its verses of the books the program carries.
#include <QAction>
#include <QFileDialog>

#include <filesystem>

#include "communia/nuntius.h"
#include "fenestra/Metrum1.h"
#include "memoria/memoria.h"

void TScandor::Pensumaperire1Click()
{
    const QString via = QFileDialog::getOpenFileName(this, QStringLiteral("Pensum aperire"), QString(),
        QStringLiteral("Pensa (*.txt);;Omnia (*)"));
    if (!via.isEmpty())
        aperipensum(via);
}

bool TScandor::aperipensum(const QString& via)
{
    exercitatio::LectioPensi l = exercitatio::aperipensum(std::filesystem::path(via.toStdString()));
    if (!l) {
        communia::nuntiaerrorem(this, QStringLiteral("Pensum aperire"), QString::fromStdString(exercitatio::nuntius(l)));
        p_.PensumAP1->setChecked(pensum_ && pensum_->titulus() == exercitatio::pensumap().titulus());
        return false;
    }
    ponepensum(std::move(l.pensum));
    return true;
}

void TScandor::PensumAP1Click()
{
    if (p_.PensumAP1->isChecked())
        ponepensum(exercitatio::pensumap());
    else
        ponepensum(std::nullopt);
}

void TScandor::Pensumomittere1Click() { ponepensum(std::nullopt); }

bool TScandor::inpenso(int numerus) const
{
    const scansio::Liber& l = liber();
    return !pensum_ || l.ordo() == 0 || pensum_->continet({l.opus(), l.ordo(), numerus});
}

// With a pensum that holds nothing of the book chosen, its first book is
// chosen (the Aeneid's first, when it has one).
void TScandor::ponepensum(std::optional<exercitatio::Pensum> p)
{
    pensum_ = std::move(p);
    memoria_->pensum = pensum(); // the drill turns to it when next asked
    p_.PensumAP1->setChecked(pensum_ && pensum_->titulus() == exercitatio::pensumap().titulus()
        && pensum_->loci() == exercitatio::pensumap().loci());
    p_.Pensumomittere1->setEnabled(pensum_.has_value());
    if (!pensum_ || textus_)
        return;
    const auto libri = pensum_->libri();
    if (libri.empty() || std::find(libri.begin(), libri.end(), std::pair {opus_, numeruslibri_}) != libri.end())
        return;
    eligelibrum(libri.front().first, libri.front().second);
}
