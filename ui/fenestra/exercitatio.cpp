// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's ways of drawing a verse for the student: Alea by the
// level chosen under "Optiones -> Gradus", and the drill ("Exercitatio"),
// which draws from the history the verse that needs the rules the student
// misses, near the level reached, and shows that level in the status.
#include <QAction>
#include <QLabel>

#include "cancelli/accessus.h"
#include "communia/nuntius.h"
#include "fenestra/Metrum1.h"
#include "historia/conatus.h"
#include "memoria/memoria.h"
#include "numerusromanus.h"
#include "sortitio.h"

void TScandor::Versumsortiri1Click() { sortireversum(exercitatio::semenexhorologio()); }

// A pensum limits the books the program carries; a teacher's text is all its own.
void TScandor::sortireversum(std::uint64_t semen)
{
    exercens_ = false;
    const exercitatio::Pensum* p = pensum_ && liber().ordo() > 0 ? &*pensum_ : nullptr;
    if (exercitatio::sortireversum(status_, liber(), semen, gradus_, p)) {
        incipeexercitium();
        return;
    }
    if (gradus_ > 0 || p) {
        communia::nuntiaerrorem(
            this, QStringLiteral("Versum sortiri"), QString::fromStdString(exercitatio::nuntiussortis(gradus_, p)));
        return;
    }
    // a text read with the lexicon first, now drawn from by the rules alone
    communia::nuntiaerrorem(this, QStringLiteral("Versum sortiri"),
        status_.doctior || numeruslibri_ > 0
            ? QStringLiteral("Nullus versus huius textus scandi potest.")
            : QStringLiteral("Nullus versus huius textus sine Machina doctiore scandi potest : "
                             "eam in Optionibus elige, ut versus sortiaris."));
}

void TScandor::eligegradum(int gradus)
{
    if (gradus < 0 || gradus > exercitatio::gradusmaximus)
        return;
    gradus_ = gradus;
    p_.Gradus[static_cast<std::size_t>(gradus)]->setChecked(true);
    servapraeferentias();
}

void TScandor::Exercitatio1Click() { exerce(exercitatio::semenexhorologio()); }

// The drill draws from the pensum, or else from every book of the work
// chosen (the Aeneid's when a text of one's own is open: the levels are
// known only for the program's books). It is made from the whole history at
// its first use, and then told of every attempt judged; it is made anew when
// the reading changes or the history is deleted, and turned to the other
// work or pensum, keeping the verses drawn lately, when the student changes it.
void TScandor::exerce(std::uint64_t semen)
{
    exercitatio::Ambitus ambitus = pensum_
        ? exercitatio::Ambitus::expenso(*pensum_, status_.doctior)
        : exercitatio::Ambitus::opus(numeruslibri_ > 0 ? opus_ : scansio::Opus::aeneis, status_.doctior);
    if (!exercitatio_)
        exercitatio_.emplace(std::move(ambitus), memoria_->conatus(), semen);
    else if (!(exercitatio_->ambitus() == ambitus))
        exercitatio_->circumscribe(std::move(ambitus), memoria_->conatus());
    const std::optional<exercitatio::Delectus> d = exercitatio_->proximus();
    if (!d) {
        communia::nuntiaerrorem(this, QStringLiteral("Exercitatio"),
            QStringLiteral("Nullus versus quem machina scandat in hoc ambitu ! Aliud pensum elige."));
        return;
    }
    eligelibrum(d->locus.opus, d->locus.liber);
    const scansio::Liber& l = liber();
    const int n = d->locus.versus - 1;
    if (!status_.elige(l.versus(n), l.metrum(n)))
        return; // the drill offers only verses the engine scans
    status_.numerusversus = n;
    status_.liber = l.nomen();
    exercens_ = true;
    incipeexercitium();
}

// A screen reader hears the panel's name when it changes with what it shows.
void TScandor::scribestatum()
{
    const bool gradus = exercens_ && exercitatio_;
    if (gradus) {
        const int g = exercitatio_->gradus();
        p_.Status[0]->setText(QStringLiteral("Gradus : ")
            + (g > 0 ? QString::fromUtf8(numerusromanus(g)) : QStringLiteral("nullus")));
    } else {
        p_.Status[0]->setText(QString::fromUtf8(exercitatio::textusconatus(status_)));
    }
    if (gradus != p_.Status[0]->property("gradus").toBool()) {
        p_.Status[0]->setProperty("gradus", gradus);
        accessus::titula(p_.Status[0], gradus ? "Gradus adeptus" : "Conatus");
    }
}
