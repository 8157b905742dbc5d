// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Recita: a verse read aloud in its metre while the window lights up the
// syllable sounding.
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <atomic>
#include <memory>
#include <thread>

#include "recitatio.h"

class QTimer;
class Sonus;

// Makes the samples of a plan on a thread of its own, a syllable at a time,
// and hands each to the sound server as soon as it is made (Sonus), while a
// timer on the caller's thread tells which syllable sounds. The timer runs
// by the plan's clock, server or none: on a machine without sound the
// syllables light up in time all the same, silently.
class Recitator : public QObject {
    Q_OBJECT
public:
    // `sonus` must outlive the recitator.
    explicit Recitator(Sonus& sonus, QObject* parent = nullptr);
    ~Recitator() override;

    // Starts the recitation and returns at once, cutting short one still
    // sounding. With `tympanum`, the drum; else the Latin voice, and the drum
    // where the voice cannot be had.
    void recita(const exercitatio::Recitatio& plan, bool tympanum);
    // Silences it at once; the syllable lit goes dark.
    void desine();
    bool recitans() const { return activa_; }
    const exercitatio::Recitatio& recitatio() const { return plan_; }

signals:
    // The syllable of the plan now sounding, or -1 when none does (between
    // the click and the first syllable, and once it is over or stopped).
    void syllaba(int index);
    // The recitation has sounded to its end, or was stopped.
    void finis();

private:
    void pulsa();
    void siste();

    Sonus& sonus_;
    exercitatio::Recitatio plan_;
    QTimer* horologium_;
    QElapsedTimer tempus_;
    bool activa_ = false;
    int sonans_ = -1;
    std::shared_ptr<std::atomic<bool>> prohibe_; // tells the maker of samples to stop
    std::thread opifex_;
};
