// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptio.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "transcriptio.h"

namespace scande {

// Loops because write may take fewer bytes than asked, retrying on EINTR; once error_ is set,
// later calls write nothing and only empty the buffer.
bool Scriptor::effunde()
{
    std::size_t scriptum = 0;
    while (error_ == 0 && scriptum < acervus_.size()) {
        const ssize_t n = ::write(fd_, acervus_.data() + scriptum, acervus_.size() - scriptum);
        if (n >= 0)
            scriptum += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            error_ = errno;
    }
    // The buffer is emptied even after a failed write, so text gathered after a failure is dropped
    // rather than growing without bound.
    acervus_.clear();
    return error_ == 0;
}

Lector::Lector(int fd, Scriptor& exitus) : fd_(fd), exitus_(exitus), massa_(Scriptor::magnitudo) {}

bool Lector::imple()
{
    // The window is emptied first, so after a false return linea sees no leftover bytes.
    initium_ = finis_ = 0;
    if (exhaustus_ || error_ != 0)
        return false;
    // Unless more input is known to wait, the read may block: whoever sent the
    // lines read so far may be waiting for their answers before sending more.
    pollfd p{fd_, POLLIN, 0};
    // A zero timeout makes poll return at once; 0 (nothing ready) or an error both lead to
    // flushing the output before a read that may block.
    if (::poll(&p, 1, 0) <= 0)
        exitus_.effunde();
    for (;;) {
        const ssize_t n = ::read(fd_, massa_.data(), massa_.size());
        if (n > 0) {
            finis_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            exhaustus_ = true;
            return false;
        }
        if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
}

// Copies bytes up to each LF, block by block; past the cut it keeps consuming until the LF or the
// end, so the next call starts on the next line.
bool Lector::linea(std::string& linea, bool& decurtata)
{
    linea.clear();
    decurtata = false;
    bool lecta = false; // some of a line, if only its LF
    for (;;) {
        if (initium_ == finis_ && !imple())
            break;
        lecta = true;
        const char* a = massa_.data() + initium_;
        const std::size_t reliqua = finis_ - initium_;
        const auto* lf = static_cast<const char*>(std::memchr(a, '\n', reliqua));
        const std::size_t n = lf != nullptr ? static_cast<std::size_t>(lf - a) : reliqua;
        // At most locus bytes are appended each time, so linea never exceeds servandi and this
        // cannot wrap below zero.
        const std::size_t locus = servandi - linea.size();
        linea.append(a, std::min(n, locus));
        decurtata = decurtata || n > locus;
        initium_ += n;
        if (lf != nullptr) {
            ++initium_;
            break;
        }
    }
    // A last line without an LF still counts as read; a read error after part of a line does not.
    if (!lecta || error_ != 0)
        return false;
    // A cut line keeps its last byte, since that byte is not the end of the line.
    if (!decurtata && !linea.empty() && linea.back() == '\r')
        linea.pop_back();
    return true;
}

std::string versusscriptus(std::string_view textus, bool& decurtatus)
{
    if (decurtatus) {
        // a UTF-8 character cut in two by the lector goes as a whole
        for (std::size_t k = 1; k <= 4 && k <= textus.size(); ++k) {
            const auto c = static_cast<unsigned char>(textus[textus.size() - k]);
            if ((c & 0xC0) == 0x80)
                continue; // a continuation byte: look further back
            // If the string ends in the lead byte of a three-byte character and one continuation
            // byte: at k=2, longitudo is 3, which is more than 2, so both bytes go.
            const std::size_t longitudo = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (longitudo > k)
                textus.remove_suffix(k);
            break;
        }
    }
    std::string versus = scansio::ex_utf8(textus);
    if (versus.size() > scansio::longitudomaxima) {
        versus.resize(scansio::longitudomaxima);
        decurtatus = true;
    }
    return versus;
}

void queritur(const std::string& quid)
{
    std::cerr << "scande: " << quid << '\n';
}

void queritur(const std::string& quid, int error)
{
    queritur(quid + ": " + std::strerror(error));
}

} // namespace scande
