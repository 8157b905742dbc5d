// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonus/recitator.h"

#include <QTimer>

#include "sonus/sonus.h"
#include "vox/tympanum.h"
#include "vox/vox.h"

Recitator::Recitator(Sonus& sonus, QObject* parent) : QObject(parent), sonus_(sonus), horologium_(new QTimer(this))
{
    horologium_->setSingleShot(true);
    horologium_->setTimerType(Qt::PreciseTimer);
    connect(horologium_, &QTimer::timeout, this, &Recitator::pulsa);
}

// Silent to the end: whoever listened may be going too.
Recitator::~Recitator()
{
    blockSignals(true);
    siste();
}

void Recitator::recita(const exercitatio::Recitatio& plan, bool tympanum)
{
    siste();
    plan_ = plan;
    activa_ = true;
    sonans_ = -1;
    const unsigned fluxus = sonus_.incipefluxum();
    prohibe_ = std::make_shared<std::atomic<bool>>(false);
    // The samples are made a syllable at a time and handed on at once: the
    // first sounds after one syllable's work, not the whole verse's.
    opifex_ = std::thread([&sonus = sonus_, plan, tympanum, fluxus, prohibe = prohibe_] {
        const vox::Accipe accipe = [&](vox::Frustum f) {
            if (prohibe->load())
                return false;
            sonus.funde(fluxus, f.soni.data(), f.soni.size());
            return true;
        };
        bool facta = false;
        if (!tympanum) {
            vox::Vox v;
            if (v.para())
                facta = v.recita(plan, accipe);
            else
                facta = vox::tympanum(plan, accipe); // no Latin voice here: the drum keeps the metre
        } else {
            facta = vox::tympanum(plan, accipe);
        }
        if (facta)
            sonus.claude(fluxus);
    });
    tempus_.start();
    pulsa();
}

// Lights the syllable the plan's clock has reached, and waits for the next.
void Recitator::pulsa()
{
    if (!activa_)
        return;
    const auto t = static_cast<std::int32_t>(tempus_.elapsed());
    if (t >= plan_.duratio()) {
        siste();
        emit finis();
        return;
    }
    const int i = plan_.syllabaad(t);
    if (i != sonans_) {
        sonans_ = i;
        emit syllaba(i);
    }
    const auto proxima = static_cast<std::size_t>(i + 1);
    const std::int32_t deinde = proxima < plan_.syllabae.size() ? plan_.syllabae[proxima].initium : plan_.duratio();
    horologium_->start(std::max(0, deinde - t));
}

void Recitator::desine()
{
    const bool erat = activa_;
    siste();
    if (erat)
        emit finis();
}

// Stops the maker of samples (it finishes the syllable in hand, a few ms) and
// the sound, and darkens the syllable lit.
void Recitator::siste()
{
    horologium_->stop();
    if (prohibe_)
        prohibe_->store(true);
    sonus_.desinefluxum();
    if (opifex_.joinable())
        opifex_.join();
    const bool lucebat = sonans_ >= 0;
    sonans_ = -1;
    activa_ = false;
    if (lucebat)
        emit syllaba(-1);
}
