// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "liber.h"

#include <algorithm>
#include <mutex>

#include "numerusromanus.h"

// The twelve books' bytes, as the build embeds them from resources/aeneis.
namespace scansio::libri {
#define SCANSIO_LIBER(nn)                                                                                             \
    extern const unsigned char liber##nn[];                                                                           \
    extern const std::size_t liber##nn##_size;
SCANSIO_LIBER(01)
SCANSIO_LIBER(02)
SCANSIO_LIBER(03)
SCANSIO_LIBER(04)
SCANSIO_LIBER(05)
SCANSIO_LIBER(06)
SCANSIO_LIBER(07)
SCANSIO_LIBER(08)
SCANSIO_LIBER(09)
SCANSIO_LIBER(10)
SCANSIO_LIBER(11)
SCANSIO_LIBER(12)
#undef SCANSIO_LIBER
} // namespace scansio::libri

namespace scansio {

namespace {

std::string_view bytes(const unsigned char* p, std::size_t n) { return {reinterpret_cast<const char*>(p), n}; }

} // namespace

std::string_view textuslibri(int n)
{
    using namespace libri;
    switch (n) {
    case 1: return bytes(liber01, liber01_size);
    case 2: return bytes(liber02, liber02_size);
    case 3: return bytes(liber03, liber03_size);
    case 4: return bytes(liber04, liber04_size);
    case 5: return bytes(liber05, liber05_size);
    case 6: return bytes(liber06, liber06_size);
    case 7: return bytes(liber07, liber07_size);
    case 8: return bytes(liber08, liber08_size);
    case 9: return bytes(liber09, liber09_size);
    case 10: return bytes(liber10, liber10_size);
    case 11: return bytes(liber11, liber11_size);
    case 12: return bytes(liber12, liber12_size);
    default: return {};
    }
}

std::vector<std::string_view> dividelineas(std::string_view textus)
{
    std::vector<std::string_view> v;
    v.reserve(static_cast<std::size_t>(std::count(textus.begin(), textus.end(), '\n')) + 1);
    const char* p = textus.data();
    const char* const finis = p + textus.size();
    const char* initium = p;
    for (; p != finis; ++p) {
        if (*p != '\n' && *p != '\r')
            continue;
        v.emplace_back(initium, static_cast<std::size_t>(p - initium));
        if (*p == '\r' && p + 1 != finis && p[1] == '\n')
            ++p; // CRLF is one line end
        initium = p + 1;
    }
    if (initium != finis)
        v.emplace_back(initium, static_cast<std::size_t>(finis - initium));
    return v;
}

Liber Liber::extextu(std::string titulus, std::string textus)
{
    Liber l;
    l.titulus_ = std::move(titulus);
    l.textus_ = std::make_shared<const std::string>(std::move(textus));
    l.lineae_ = dividelineas(*l.textus_);
    return l;
}

std::string Liber::nomen() const { return ordo_ > 0 ? numerusromanus(ordo_) : titulus_; }

const Liber& liber(int n)
{
    static const Liber nullus;
    if (n < 1 || n > numeruslibrorum)
        return nullus;
    // A book is split into lines only when it is first asked for: starting the
    // trainer on one book reads no other.
    static std::array<Liber, numeruslibrorum> libri;
    static std::array<std::once_flag, numeruslibrorum> semel;
    const auto k = static_cast<std::size_t>(n - 1);
    std::call_once(semel[k], [n, k] {
        Liber& l = libri[k];
        l.ordo_ = n;
        l.titulus_ = std::string(tituli[k]);
        l.lineae_ = dividelineas(textuslibri(n));
    });
    return libri[k];
}

} // namespace scansio
