// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "liber.h"

#include <algorithm>
#include <mutex>

#include "carmina.h"
#include "numerusromanus.h"
#include "purgaversum.h"

// The books' bytes, as the build embeds them from resources/aeneis and resources/ovidius.
namespace scansio::libri {
// For one book, the macro declares its byte array and its byte count; the build defines both, and
// each name below yields a pair `nomen` and `nomen_size`.
#define SCANSIO_LIBER(nomen)                                                                                          \
    extern const unsigned char nomen[];                                                                               \
    extern const std::size_t nomen##_size;
SCANSIO_LIBER(liber01)
SCANSIO_LIBER(liber02)
SCANSIO_LIBER(liber03)
SCANSIO_LIBER(liber04)
SCANSIO_LIBER(liber05)
SCANSIO_LIBER(liber06)
SCANSIO_LIBER(liber07)
SCANSIO_LIBER(liber08)
SCANSIO_LIBER(liber09)
SCANSIO_LIBER(liber10)
SCANSIO_LIBER(liber11)
SCANSIO_LIBER(liber12)
SCANSIO_LIBER(metamorphoses01)
SCANSIO_LIBER(metamorphoses02)
SCANSIO_LIBER(metamorphoses03)
SCANSIO_LIBER(metamorphoses04)
SCANSIO_LIBER(metamorphoses05)
SCANSIO_LIBER(metamorphoses06)
SCANSIO_LIBER(metamorphoses07)
SCANSIO_LIBER(metamorphoses08)
SCANSIO_LIBER(metamorphoses09)
SCANSIO_LIBER(metamorphoses10)
SCANSIO_LIBER(metamorphoses11)
SCANSIO_LIBER(metamorphoses12)
SCANSIO_LIBER(metamorphoses13)
SCANSIO_LIBER(metamorphoses14)
SCANSIO_LIBER(metamorphoses15)
SCANSIO_LIBER(amores1)
SCANSIO_LIBER(amores2)
SCANSIO_LIBER(amores3)
#undef SCANSIO_LIBER
} // namespace scansio::libri

namespace scansio {

namespace {

// The size is held through a pointer and read only when a book is asked for. This keeps this
// table's initialisation independent of the order in which other translation units initialise
// their constants.
struct Bytes {
    const unsigned char* p;
    const std::size_t* n;
};

// Every book of every work, in the order of the works and of their books.
#define SCANSIO_BYTES(nomen) Bytes{libri::nomen, &libri::nomen##_size}
// Entry k must be the book that index returns k for, so the order here follows descriptiones: Met.
// III is 12 + 3 - 1 = 14, metamorphoses03.
const Bytes omnes[] = {
    SCANSIO_BYTES(liber01), SCANSIO_BYTES(liber02), SCANSIO_BYTES(liber03), SCANSIO_BYTES(liber04),
    SCANSIO_BYTES(liber05), SCANSIO_BYTES(liber06), SCANSIO_BYTES(liber07), SCANSIO_BYTES(liber08),
    SCANSIO_BYTES(liber09), SCANSIO_BYTES(liber10), SCANSIO_BYTES(liber11), SCANSIO_BYTES(liber12),
    SCANSIO_BYTES(metamorphoses01), SCANSIO_BYTES(metamorphoses02), SCANSIO_BYTES(metamorphoses03),
    SCANSIO_BYTES(metamorphoses04), SCANSIO_BYTES(metamorphoses05), SCANSIO_BYTES(metamorphoses06),
    SCANSIO_BYTES(metamorphoses07), SCANSIO_BYTES(metamorphoses08), SCANSIO_BYTES(metamorphoses09),
    SCANSIO_BYTES(metamorphoses10), SCANSIO_BYTES(metamorphoses11), SCANSIO_BYTES(metamorphoses12),
    SCANSIO_BYTES(metamorphoses13), SCANSIO_BYTES(metamorphoses14), SCANSIO_BYTES(metamorphoses15),
    SCANSIO_BYTES(amores1), SCANSIO_BYTES(amores2), SCANSIO_BYTES(amores3),
};
#undef SCANSIO_BYTES

// The books of all works summed, 12 + 15 + 3 = 30; the static_assert makes a table that omits or
// adds a book fail to compile.
constexpr int numerusomnium = [] {
    int n = 0;
    for (const DescriptioOperis& d : descriptiones)
        n += d.libri;
    return n;
}();
static_assert(numerusomnium == sizeof omnes / sizeof omnes[0]);

// The place of book n of a work among all the books; -1 outside the work's books.
int index(Opus opus, int n)
{
    // ante counts the books of the works listed before this one: for Amores 2 it is 12 + 15 = 27,
    // giving 28; Amores 0 or 4 give -1.
    int ante = 0;
    for (const DescriptioOperis& d : descriptiones) {
        if (d.opus == opus)
            return n >= 1 && n <= d.libri ? ante + n - 1 : -1;
        ante += d.libri;
    }
    return -1;
}

// Hexameters and pentameters in turn over the lines that hold a verse.
std::vector<Metrum> elegiaca(const std::vector<std::string_view>& lineae)
{
    // Lines default to hexameter. A line that purgaversum leaves empty keeps that default and does
    // not advance the alternation, so lines "a", "", "b", "c" get hexameter, hexameter,
    // pentameter, hexameter.
    std::vector<Metrum> metra(lineae.size(), Metrum::hexametrum);
    bool pentameter = false;
    std::string purgatus;
    for (std::size_t k = 0; k < lineae.size(); ++k) {
        purgaversum(lineae[k], purgatus);
        if (purgatus.empty())
            continue;
        metra[k] = pentameter ? Metrum::pentametrum : Metrum::hexametrum;
        pentameter = !pentameter;
    }
    return metra;
}

} // namespace

// A view straight onto the embedded bytes, with nothing copied; its length is read through the
// stored size pointer.
std::string_view textuslibri(Opus opus, int n)
{
    const int k = index(opus, n);
    if (k < 0)
        return {};
    const Bytes& b = omnes[k];
    return {reinterpret_cast<const char*>(b.p), *b.n};
}

std::vector<std::string_view> dividelineas(std::string_view textus)
{
    std::vector<std::string_view> v;
    // The count of LFs plus one is the line count of an LF or CRLF text with an unterminated last
    // line; other texts only make the vector grow.
    v.reserve(static_cast<std::size_t>(std::count(textus.begin(), textus.end(), '\n')) + 1);
    const char* p = textus.data();
    const char* const finis = p + textus.size();
    const char* initium = p;
    // Worked cases: "a\r\nb\n" gives "a", "b"; "a\n\nb" gives "a", "", "b"; "a\rb" gives "a", "b";
    // the empty text gives no line.
    for (; p != finis; ++p) {
        if (*p != '\n' && *p != '\r')
            continue;
        v.emplace_back(initium, static_cast<std::size_t>(p - initium));
        if (*p == '\r' && p + 1 != finis && p[1] == '\n')
            ++p; // CRLF is one line end
        initium = p + 1;
    }
    // Only a last line without its line end is added here, so a text ending in a line end adds no
    // empty line.
    if (initium != finis)
        v.emplace_back(initium, static_cast<std::size_t>(finis - initium));
    return v;
}

Liber Liber::extextu(std::string titulus, std::string textus, bool elegi)
{
    Liber l;
    l.titulus_ = std::move(titulus);
    // The text lives in a heap string held by shared_ptr. Its bytes do not move when the Liber is
    // copied or moved, so the views in lineae_ stay valid in every copy. It must be set before the
    // split.
    l.textus_ = std::make_shared<const std::string>(std::move(textus));
    // Split the stored string, not the parameter, which has been moved from.
    l.lineae_ = dividelineas(*l.textus_);
    if (elegi)
        l.metra_ = elegiaca(l.lineae_);
    return l;
}

// A teacher's text (ordo_ 0) gives its title, Aeneid 6 gives "VI", Metamorphoses 3 gives "Met.
// III".
std::string Liber::nomen() const
{
    if (ordo_ == 0)
        return titulus_;
    if (opus_ == Opus::aeneis)
        return numerusromanus(ordo_);
    return std::string(descriptio(opus_).abbreviatio) + " " + numerusromanus(ordo_);
}

std::string Liber::locus(int index) const
{
    if (opus_ != Opus::amores || ordo_ == 0)
        return {};
    return nomenloci(locusamorum(ordo_, index));
}

const Liber& liber(Opus opus, int n)
{
    static const Liber nullus;
    const int k = index(opus, n);
    if (k < 0)
        return nullus;
    // A book is split into lines only when it is first asked for: starting the
    // trainer on one book reads no other.
    static std::array<Liber, numerusomnium> libri;
    // One flag per book: concurrent first requests for the same book split it once while the
    // others wait, and different books do not block each other.
    static std::array<std::once_flag, numerusomnium> semel;
    const auto u = static_cast<std::size_t>(k);
    std::call_once(semel[u], [opus, n, u] {
        Liber& l = libri[u];
        const DescriptioOperis& d = descriptio(opus);
        l.opus_ = opus;
        l.ordo_ = n;
        // n - 1 is in range because index has already accepted n in 1 .. libri, and each work's
        // tituli has libri entries.
        l.titulus_ = std::string(d.tituli[static_cast<std::size_t>(n - 1)]);
        // textus_ stays empty: the lines view the program's bytes, which last for the run.
        l.lineae_ = dividelineas(textuslibri(opus, n));
        // in the Amores every line is a verse: the odd lines (counted from 1)
        // are hexameters, the even ones pentameters, across the whole book
        if (d.elegi) {
            // The metre goes by index parity over all lines, empty ones included, unlike elegiaca:
            // index 0 is a hexameter, index 1 a pentameter.
            l.metra_.resize(l.lineae_.size());
            for (std::size_t i = 0; i < l.metra_.size(); ++i)
                l.metra_[i] = i % 2 == 1 ? Metrum::pentametrum : Metrum::hexametrum;
        }
    });
    return libri[u];
}

} // namespace scansio
