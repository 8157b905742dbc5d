// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vox/undae.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "vox/frustum.h"

namespace vox {

namespace {

void numerus(std::string& s, std::uint32_t v, int octeti)
{
    for (int i = 0; i < octeti; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xffu);
}

} // namespace

std::string undawav(std::span<const std::int16_t> soni)
{
    const auto data = static_cast<std::uint32_t>(soni.size() * 2);
    std::string s;
    s.reserve(44 + data);
    s += "RIFF";
    numerus(s, 36 + data, 4);
    s += "WAVEfmt ";
    numerus(s, 16, 4);                // the fmt chunk's size
    numerus(s, 1, 2);                 // PCM
    numerus(s, 1, 2);                 // mono
    numerus(s, frequentia, 4);        // samples a second
    numerus(s, frequentia * 2, 4);    // bytes a second
    numerus(s, 2, 2);                 // bytes a sample
    numerus(s, 16, 2);                // bits a sample
    s += "data";
    numerus(s, data, 4);
    for (std::int16_t x : soni)
        numerus(s, static_cast<std::uint16_t>(x), 2);
    return s;
}

bool scribeundam(const std::string& via, std::span<const std::int16_t> soni, std::string& error)
{
    const std::string imago = undawav(soni);
    // what stood there and was no plain file (a device, a pipe) is never removed
    std::error_code ec;
    const auto status = std::filesystem::status(via, ec);
    const bool delebilis = !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
    std::FILE* f = std::fopen(via.c_str(), "wb");
    if (f == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    const bool scriptum = std::fwrite(imago.data(), 1, imago.size(), f) == imago.size();
    const int errorscribendi = errno;
    const bool clausum = std::fclose(f) == 0;
    if (!scriptum || !clausum) {
        error = std::strerror(scriptum ? errno : errorscribendi);
        if (delebilis)
            std::remove(via.c_str());
        return false;
    }
    return true;
}

} // namespace vox
