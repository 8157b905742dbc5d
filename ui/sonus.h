// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's voice: plays the recorded comments, the refusal and the chime.
#pragma once

#include "clips.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <array>
#include <optional>

class QSoundEffect;

class Sonus : public QObject {
    Q_OBJECT
public:
    // Loads the fourteen recordings built into the program. Loading finishes
    // later, off the caller's back; a clip asked for before then starts as
    // soon as it is loaded.
    explicit Sonus(QObject* parent = nullptr);
    ~Sonus() override;

    // Starts the clip and returns at once: never waits for the sound, never
    // asks the user anything, and plays nothing (without complaint) when the
    // machine has no sound device. A spoken clip cuts short the one still
    // speaking; the chime rings over whatever is playing.
    void sona(exercitatio::Clip c);

    // Silences every clip at once (a new verse, the window closing).
    void tace();

    // Whether every recording has been read and decoded.
    bool parata() const;

    // Where a recording lives among the program's resources (":/voces/..."),
    // as a path and as the URL QSoundEffect takes.
    static QString via(exercitatio::Clip c);
    static QUrl fons(exercitatio::Clip c);

    // What was asked for, for the tests: how often each clip, and the last one.
    int rogationes(exercitatio::Clip c) const;
    std::optional<exercitatio::Clip> ultima() const { return ultima_; }

private:
    void desine(QSoundEffect*& e);

    // One loaded effect per clip, never played itself: it keeps the decoded
    // sound in Qt's sample cache, so that each playing below starts at once.
    std::array<QSoundEffect*, exercitatio::numerusclipium> exemplaria_{};
    std::array<int, exercitatio::numerusclipium> rogationes_{};
    std::optional<exercitatio::Clip> ultima_;
    QSoundEffect* vox_ = nullptr;     // the comment playing (or played) last
    QSoundEffect* campana_ = nullptr; // the chime playing (or played) last
};
