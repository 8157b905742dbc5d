// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's choice of where the verses come from: one of the twelve
// books, or a teacher's own text.
#include <QAction>
#include <QFileDialog>
#include <QToolButton>

#include <filesystem>

#include "communia/nuntius.h"
#include "fenestra/Metrum1.h"
#include "textus.h"

const scansio::Liber& TScandor::liber() const { return textus_ ? *textus_ : scansio::liber(numeruslibri_); }

void TScandor::eligelibrum(int numerus)
{
    if (ponelibrum(numerus))
        servapraeferentias();
}

bool TScandor::ponelibrum(int numerus)
{
    if (numerus < 1 || numerus > scansio::numeruslibrorum || (numerus == numeruslibri_ && !textus_))
        return false; // nothing changes, and nothing is written
    numeruslibri_ = numerus;
    textus_.reset();
    p_.Libri[static_cast<std::size_t>(numerus - 1)]->setChecked(true);
    setWindowTitle(QString::fromLatin1(scansio::tituli[static_cast<std::size_t>(numerus - 1)]));
    return true;
}

// The twelve books of the Aeneid are the menu's; a book of another work is
// shown as a text of its own, under its name.
void TScandor::ponelibrum(scansio::Opus opus, int liber)
{
    if (opus == scansio::Opus::aeneis) {
        eligelibrum(liber);
        return;
    }
    const scansio::Liber& l = scansio::liber(opus, liber);
    if (textus_ && textus_->opus() == opus && textus_->ordo() == liber)
        return;
    textus_ = l;
    numeruslibri_ = 0;
    for (QAction* a : p_.Libri)
        a->setChecked(false);
    setWindowTitle(QString::fromStdString(l.nomen()));
}

void TScandor::Textumaperire1Click()
{
    const QString via = QFileDialog::getOpenFileName(this, QStringLiteral("Textum aperire"), QString(),
        QStringLiteral("Textus (*.txt);;Omnia (*)"));
    if (!via.isEmpty())
        aperitextum(via);
}

bool TScandor::aperitextum(const QString& via)
{
    const std::filesystem::path p(via.toStdString());
    scansio::Lectio l = status_.doctior ? scansio::legetextumdoctius(p) : scansio::legetextum(p);
    if (!l) {
        const std::string_view n = scansio::nuntius(l.vitium);
        communia::nuntiaerrorem(this, QStringLiteral("Textum aperire"), QString::fromUtf8(n));
        return false;
    }
    textus_ = std::move(l.liber);
    numeruslibri_ = 0;
    for (QAction* a : p_.Libri)
        a->setChecked(false);
    setWindowTitle(QString::fromStdString(textus_->titulus()));
    return true;
}

void TScandor::potestaselectionis(bool enabled)
{
    potestas({p_.Versumeligere1, p_.Versumsortiri1, p_.Eligere, p_.Alea, p_.Textumaperire1, p_.Exercitatio1,
                 p_.Pensumaperire1, p_.PensumAP1},
        enabled);
    p_.Pensumomittere1->setEnabled(enabled && pensum_.has_value());
    for (QAction* a : p_.Libri)
        a->setEnabled(enabled);
}
