// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer's voice: plays the recorded comments, the refusal and the chime.
#pragma once

#include "clips.h"

#include <QObject>
#include <QString>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

// Plays through the desktop's sound server (PulseAudio, or PipeWire's
// PulseAudio layer) from a thread of its own, so that nothing here ever waits
// on the server. When the server goes away and comes back (it is restarted,
// or the machine wakes from a suspend), the next clip asked for finds it again.
//
// One owner: hold a Sonus by value or by std::unique_ptr and give it no parent,
// or give it a parent and let the parent alone delete it. Not both: the parent
// would delete it a second time. It is a QObject only so that it may be a child.
class Sonus : public QObject {
    Q_OBJECT
public:
    // Reads the fourteen recordings built into the program and starts looking
    // for the sound server; returns at once either way.
    explicit Sonus(QObject* parent = nullptr);
    ~Sonus() override;

    // Starts the clip and returns at once: never waits for the sound, never
    // asks the user anything, and plays nothing (without complaint) when the
    // machine has no sound server. A spoken clip cuts short the one still
    // speaking; the chime rings over whatever is playing. A clip asked for
    // while the server is away is lost, not played late. False when the clip
    // cannot be heard: its recording is unreadable, or the last try found no
    // server (the caller then shows in writing what the clip would have said).
    bool sona(exercitatio::Clip c);

    // Silences every clip and the recitation at once. Only the destructor calls it: nothing in the
    // windows does, so a comment still speaking plays out over a new verse.
    void tace();

    // A recitation: samples made while they play, mono, 16 bit, 22050 a
    // second, on a voice of their own beside the comments and the chime.
    // incipefluxum() cuts short the one playing, opens a new one and returns
    // at once with its number; funde() hands on samples, from any thread;
    // claude() says that no more will come, and the stream ends once they
    // have sounded; desinefluxum() silences it at once. Samples handed on
    // for a stream that is no longer the current one are dropped, as are
    // all of them while there is no server.
    unsigned incipefluxum();
    void funde(unsigned fluxus, const std::int16_t* soni, std::size_t n);
    void claude(unsigned fluxus);
    void desinefluxum();
    // When the first samples of the current recitation went to the server;
    // nothing until they have.
    std::optional<std::chrono::steady_clock::time_point> primisoni() const;

    // Whether every recording has been read, in a form the server can play.
    bool parata() const;

    // Where a recording lives among the program's resources (":/voces/...").
    static QString via(exercitatio::Clip c);

    // What was asked for, for the tests: how often each clip, and the last one.
    int rogationes(exercitatio::Clip c) const;
    std::optional<exercitatio::Clip> ultima() const { return ultima_; }

private:
    struct Nexus; // the server connection and the recordings, shared with its thread
    std::unique_ptr<Nexus> nexus_;
    std::array<int, exercitatio::numerusclipium> rogationes_{};
    std::optional<exercitatio::Clip> ultima_;
};
