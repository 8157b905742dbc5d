// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Listening to what the trainer plays: parecord records the null sink's monitor
// of the private PulseAudio server (pulse-fixture.sh), sox measures the file.
#pragma once

#include <QProcess>
#include <QString>

#include <utility>

// Below this (of full scale) counts as silence. The same cut serves the clips
// themselves and what the sink heard, so their spans compare.
inline constexpr const char* limen = "1%";

// Why a listening test cannot run here, or nothing when it can. The server is
// started by ctest's fixture; where it could not be (not root, pulseaudio
// missing) the fixture leaves its reason, and the test reports itself skipped
// (exit code 77) instead of passing without having listened. SONUS_OMITTE
// gives a reason of the build's own (a test left to the other build).
QString causaOmittendi();

class Auscultator {
public:
    explicit Auscultator(QString file) : file_(std::move(file)) {}
    ~Auscultator();

    // Starts recording and returns once sound reaches the file: an idle null
    // sink hands its monitor nothing for a second or two, and whatever is
    // played meanwhile never reaches the recording.
    bool incipe(QString* error);
    // Seconds on disk so far: where in the recording a sound asked for now lands.
    double recordatum() const;
    // Stops parecord (SIGINT, so that it closes the WAVE header).
    bool desine(QString* error);

    const QString& file() const { return file_; }

private:
    QString file_;
    QProcess parecord_;
};

// What a WAVE file holds, measured by sox at `limen`: the loudest sample (of
// full scale), the seconds from its start to the first sound, and from the first
// sound to the last; -1 where sox failed. `scratch` is a file sox may overwrite.
double apex(const QString& wav);
double initium(const QString& wav, const QString& scratch);
double spatium(const QString& wav, const QString& scratch);

// A clip's own recording, copied out of the program's resources to `file`.
bool exscribe(const QString& resource, const QString& file);
