// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A recitation as a RIFF WAVE file: PCM, mono, 16 bit, 22050 samples a second.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vox {

// The file's bytes: the 44-byte header, then the samples, little-endian.
std::string undawav(std::span<const std::int16_t> soni);

// Writes the file at `via`, replacing any there. False with the system's
// reason in `error` when it cannot be written; a plain file half written is
// removed (a device or a pipe at `via` is left where it is).
bool scribeundam(const std::string& via, std::span<const std::int16_t> soni, std::string& error);

} // namespace vox
