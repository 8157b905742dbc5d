// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a RIFF WAVE image far enough to play it: its format and its samples.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

struct Unda {
    std::uint16_t forma = 0;    // 1: PCM
    std::uint16_t canales = 0;
    std::uint32_t frequentia = 0;
    std::uint16_t bits = 0;
    QByteArray data;            // the samples
};

// The WAVE in bytes, or nothing with the reason in *error.
std::optional<Unda> legeUndam(const QByteArray& bytes, QString* error);
