// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings kept between runs, as the main window holds them: the clock
// and its limit, the sound, the lexicon first, Recita's tempo and drum, and
// the book with its work. They
// are applied here once, from the file, and saved here whenever one of them
// changes, whatever changed it (the clock dialog, a menu item, a button).
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QToolButton>

#include <utility>

#include "communia/nuntius.h"
#include "fenestra/Metrum1.h"
#include "historia/praeferentiae.h"
#include "memoria/memoria.h"

void TScandor::aperimemoriam(const QString& historia, const QString& praeferentiae, bool mox)
{
    memoria_->aperi(historia, praeferentiae, mox);
    applicapraeferentias();
}

// The record and the controls take the remembered values as state: no command
// is triggered, so that applying twice is applying once, and nothing is
// written back. The clock dialog, made later, shows the clock as it left it.
void TScandor::applicapraeferentias()
{
    const optiones::Praeferentiae* p = memoria_->praeferentiae();
    if (!p)
        return;
    status_.horologiumvolo = p->horologium();
    status_.spatiumtemporis = p->spatium();
    status_.sonusvolo = p->sonus();
    status_.doctior = p->doctior();
    p_.Tempus->setEnabled(status_.horologiumvolo);
    p_.Tempus1->setChecked(status_.horologiumvolo);
    p_.Sonus1->setChecked(status_.sonusvolo);
    p_.sonus->setEnabled(status_.sonusvolo);
    p_.Doctior1->setChecked(status_.doctior);
    tympanum_ = p->tympanum();
    p_.Tympanum1->setChecked(tympanum_);
    brevis_ = p->brevis();
    for (QAction* a : p_.Celeritas->actions())
        a->setChecked(a->data().toInt() == brevis_);
    gradus_ = p->gradus();
    p_.Gradus[static_cast<std::size_t>(gradus_)]->setChecked(true);
    exercitatio_.reset(); // a drill made before is made again with this history and reading
    const optiones::Praeferentiae::Locus l = p->locus();
    ponelibrum(l.opus, l.liber);
}

// Writes each setting whose value differs from the file's (a teacher's text
// is not kept: the book chosen before it stays the remembered one).
void TScandor::servapraeferentias()
{
    optiones::Praeferentiae* p = memoria_->praeferentiae();
    if (!p)
        return;
    std::pair<QString, QVariant> valores[] = {
        {QStringLiteral("horologium"), status_.horologiumvolo},
        {QStringLiteral("spatium"), status_.spatiumtemporis},
        {QStringLiteral("sonus"), status_.sonusvolo},
        {QStringLiteral("doctior"), status_.doctior},
        {QStringLiteral("brevis"), brevis_},
        {QStringLiteral("tympanum"), tympanum_},
        {QStringLiteral("liber"), numeruslibri_},
        {QStringLiteral("opus"), QString::fromLatin1(scansio::descriptio(opus_).nomen)},
        {QStringLiteral("gradus"), gradus_},
    };
    bool scripta = true;
    for (const auto& [nomen, valor] : valores) {
        const bool locus = nomen == QLatin1String("liber") || nomen == QLatin1String("opus");
        if ((!locus || numeruslibri_ > 0) && p->lege(nomen) != valor)
            scripta = p->scribe(nomen, valor) && scripta;
    }
    // said once a run: every later change fails the same way
    if (!scripta && !optionesnonscriptae_) {
        optionesnonscriptae_ = true;
        communia::nuntiaerrorem(this, QStringLiteral("Optiones"),
            QStringLiteral("Optiones servare non possum in ") + QDir::toNativeSeparators(p->via())
                + QStringLiteral(" : valent tantum dum hoc programma currit."));
    }
}
