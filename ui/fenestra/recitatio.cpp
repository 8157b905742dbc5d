// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Recita: the verse read aloud in its metre, the syllable sounding lit up in
// the engine's rows. The plan is the exercise's (exercise/recitatio.h); the
// sound and its clock are the recitator's (ui/sonus); here the window only
// says which verse, lights the cells and keeps the buttons in step.
#include <QAction>
#include <QActionGroup>
#include <QToolButton>

#include <algorithm>

#include "cancelli/cancelli.h"
#include "cancelli/visus.h"
#include "fenestra/Metrum1.h"
#include "sonus/recitator.h"

// What Recita would read now: the verse judged on the board, else the
// attempt chosen in the log. A verse the engine refused has no plan, and
// the command stays disabled.
void TScandor::paraterecitationem()
{
    recitanda_.reset();
    if (actum_ >= 0 && static_cast<std::size_t>(actum_) < acta_.versus().size()) {
        const auto k = static_cast<std::size_t>(actum_);
        recitanda_ = exercitatio::recitatio(acta_.versus()[k], acta_.metra()[k], acta_.docta()[k], brevis_);
    } else if (status_.condicio == exercitatio::Condicio::iudicata) {
        recitanda_ = exercitatio::recitatio(status_.versuspurgatus, status_.metrum, status_.exlexico, brevis_);
    }
    ponerecitationem(recitanda_.has_value());
}

void TScandor::ponerecitationem(bool potest)
{
    potestas({p_.Recita1, p_.Recita}, potest);
    p_.Recita->setVisible(potest);
}

void TScandor::Recita1Click()
{
    if (recitator_->recitans()) {
        recitator_->desine();
        return;
    }
    if (!recitanda_) {
        p_.Recita->setChecked(false);
        return;
    }
    // a wholly right attempt hides the engine's rows; they are shown while
    // the verse sounds, since they are what lights up
    if (actum_ < 0 && p_.scansiomagistri->isHidden()) {
        magistriocculti_ = true;
        revelamagistrum();
    }
    p_.Recita->setChecked(true);
    recitator_->recita(*recitanda_, tympanum_);
}

// Every way a recitation ends: played out, Recita pressed again, or the
// exercise changed under it.
void TScandor::desinerecitationem()
{
    recitator_->desine(); // nothing when it has already ended
    p_.Recita->setChecked(false);
    if (magistriocculti_) {
        magistriocculti_ = false;
        for (auto* c : {p_.scansiomagistri, p_.hexammagistri})
            c->hide();
    }
}

void TScandor::sonatsyllaba(int index)
{
    const exercitatio::Recitatio& r = recitator_->recitatio();
    const bool lucet = index >= 0 && static_cast<std::size_t>(index) < r.syllabae.size();
    const exercitatio::Recitatio::Syllaba s = lucet ? r.syllabae[static_cast<std::size_t>(index)]
                                                   : exercitatio::Recitatio::Syllaba{};
    if (actum_ >= 0) {
        p_.OmnesScansi->ponesonantem(lucet ? actum_ : -1, s.prima, s.ultima, s.columna);
        return;
    }
    for (auto* c : {p_.scansiomagistri, p_.hexammagistri})
        c->ponesonantem(s.prima, s.ultima, s.columna);
}

// A click on any cell of an attempt in the log chooses it for Recita.
void TScandor::eligeactum(int ordo)
{
    if (ordo < 0 || static_cast<std::size_t>(ordo / 4) >= acta_.versus().size())
        return;
    desinerecitationem();
    actum_ = ordo / 4;
    paraterecitationem();
}

void TScandor::Tympanum1Click()
{
    tympanum_ = p_.Tympanum1->isChecked();
    servapraeferentias();
}

// The next recitation goes at the new tempo; one sounding keeps its own.
void TScandor::ponebrevem(int brevis)
{
    brevis_ = std::clamp(brevis, exercitatio::brevisminima, exercitatio::brevismaxima);
    for (QAction* a : p_.Celeritas->actions())
        a->setChecked(a->data().toInt() == brevis_);
    if (recitanda_)
        paraterecitationem();
    servapraeferentias();
}
