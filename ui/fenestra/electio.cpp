// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's choice of where the verses come from: a book of one of
// the works the program carries, or a teacher's own text.
#include <QAction>
#include <QToolButton>

#include <filesystem>

#include "communia/latinitas.h"
#include "communia/nuntius.h"
#include "fenestra/Metrum1.h"
#include "textus.h"

const scansio::Liber& TScandor::liber() const
{
    // An open teacher's text takes precedence; otherwise the book is looked up by work and number.
    return textus_ ? *textus_ : scansio::liber(opus_, numeruslibri_);
}

void TScandor::eligelibrum(scansio::Opus opus, int numerus)
{
    // Settings are saved only when ponelibrum reports a change, so choosing the book already shown
    // writes nothing.
    if (ponelibrum(opus, numerus))
        servapraeferentias();
}

bool TScandor::ponelibrum(scansio::Opus opus, int numerus)
{
    const scansio::DescriptioOperis& d = scansio::descriptio(opus);
    // Rejects a number outside 1..d.libri, and the current book again unless a teacher's text is
    // open, so picking that same book then switches back from the text.
    if (numerus < 1 || numerus > d.libri || (opus == opus_ && numerus == numeruslibri_ && !textus_))
        return false; // nothing changes, and nothing is written
    opus_ = opus;
    numeruslibri_ = numerus;
    // Dropping the text is what makes liber() return the work's book again.
    textus_.reset();
    // Menu entries and titles are indexed from zero: book 1 is element 0.
    p_.Opera[static_cast<std::size_t>(opus)][static_cast<std::size_t>(numerus - 1)]->setChecked(true);
    setWindowTitle(QString::fromLatin1(d.tituli[static_cast<std::size_t>(numerus - 1)]));
    return true;
}

void TScandor::Textumaperire1Click()
{
    const QString via = communia::quaereplicam(this, QStringLiteral("Textum aperire"), QString(),
        QStringLiteral("Textus (*.txt);;Omnia (*)"), false);
    if (!via.isEmpty())
        aperitextum(via);
}

bool TScandor::aperitextum(const QString& via)
{
    const std::filesystem::path p(via.toStdString());
    // With status_.doctior set, the lexicon-first reader is used.
    scansio::Lectio l = status_.doctior ? scansio::legetextumdoctius(p) : scansio::legetextum(p);
    if (!l) {
        const std::string_view n = scansio::nuntius(l.vitium);
        communia::nuntiaerrorem(this, QStringLiteral("Textum aperire"), QString::fromUtf8(n));
        return false;
    }
    textus_ = std::move(l.liber);
    // Zero marks that a teacher's text is chosen; opus_ keeps its value.
    numeruslibri_ = 0;
    // No book of the program is chosen now, so every book of every work is unchecked.
    for (const auto& opus : p_.Opera)
        for (QAction* a : opus)
            a->setChecked(false);
    setWindowTitle(QString::fromStdString(textus_->titulus()));
    return true;
}

void TScandor::potestaselectionis(bool enabled)
{
    potestas({p_.Versumeligere1, p_.Versumsortiri1, p_.Eligere, p_.Alea, p_.Textumaperire1, p_.Exercitatio1,
                 p_.Pensumaperire1, p_.PensumAP1},
        enabled);
    // "Pensum omittere" stays disabled while no pensum is open, even when the rest is enabled.
    p_.Pensumomittere1->setEnabled(enabled && pensum_.has_value());
    for (const auto& opus : p_.Opera)
        for (QAction* a : opus)
            a->setEnabled(enabled);
}
