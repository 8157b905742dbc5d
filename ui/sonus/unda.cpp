// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "unda.h"

namespace {

// Reads `width` bytes at `at` as a little-endian number: the loop starts at the last byte and
// shifts each earlier one in below it, so 0x44 0xAC with width 2 gives 0xAC44, that is 44100.
std::uint32_t numerus(const QByteArray& b, qsizetype at, int width)
{
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

} // namespace

std::optional<Unda> legeUndam(const QByteArray& b, QString* error)
{
    auto nego = [error](const QString& why) {
        *error = why;
        return std::optional<Unda>{};
    };
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return nego(QStringLiteral("no RIFF WAVE header"));
    // The size counts everything after the id and itself, so a 1000-byte file must state 992.
    if (numerus(b, 4, 4) != static_cast<std::uint32_t>(b.size() - 8))
        return nego(QStringLiteral("RIFF size %1 does not match the file's %2 bytes")
                        .arg(numerus(b, 4, 4)).arg(b.size()));

    Unda u;
    bool fmt = false;
    bool data = false;
    // Each chunk is an 8-byte header (id, size) and its body; unknown ids are stepped over, and
    // fewer than 8 bytes left ends the walk.
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = numerus(b, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + size > b.size())
            return nego(QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id)));
        // Body offsets: format 0, channels 2, rate 4, bytes per second 8, bytes per frame 12, bits
        // 14. A fmt chunk under 16 bytes is passed over, not refused.
        if (id == "fmt " && size >= 16) {
            u.forma = static_cast<std::uint16_t>(numerus(b, body, 2));
            u.canales = static_cast<std::uint16_t>(numerus(b, body + 2, 2));
            u.frequentia = numerus(b, body + 4, 4);
            u.bits = static_cast<std::uint16_t>(numerus(b, body + 14, 2));
            const std::uint32_t perSecundum = numerus(b, body + 8, 4);
            const std::uint32_t perFragmentum = numerus(b, body + 12, 2);
            // Stereo 16-bit at 44100 Hz must state 4 bytes per frame and 176400 per second.
            if (perFragmentum != u.canales * u.bits / 8u || perSecundum != u.frequentia * perFragmentum)
                return nego(QStringLiteral("fmt chunk contradicts itself"));
            fmt = true;
        } else if (id == "data") {
            // A later fmt or data chunk overwrites an earlier one.
            u.data = b.mid(body, size);
            data = true;
        }
        at = body + size + (size & 1); // chunks are padded to even length
    }
    if (!fmt || !data)
        return nego(QStringLiteral("fmt or data chunk missing"));
    return u;
}
