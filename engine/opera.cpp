// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "opera.h"

#include <string>

#include "numerusromanus.h"

namespace scansio {

namespace {

// Lowers ASCII capitals only; every other byte is kept.
std::string minuscula(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

} // namespace

std::optional<Opus> opusexnomine(std::string_view verbum)
{
    std::string v = minuscula(verbum);
    for (const DescriptioOperis& d : descriptiones) {
        std::string brevis = minuscula(d.abbreviatio);
        // "Metamorphoses" lowers to the name; "MET." equals the lowered abbreviation "met."; "Met"
        // matches through the added full stop, "met" + "." == "met.".
        if (v == d.nomen || v == brevis || v + "." == brevis)
            return d.opus;
    }
    return std::nullopt;
}

int numeruslibri(Opus opus, std::string_view verbum)
{
    // Capitals first, so "iii" becomes "III" = numerusromanus(3). "03" or "" match no book and
    // give 0.
    std::string v(verbum);
    for (char& c : v)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    for (int n = 1; n <= descriptio(opus).libri; ++n)
        if (v == std::to_string(n) || v == numerusromanus(n))
            return n;
    return 0;
}

std::optional<LocusOperis> librumexcitatione(std::string_view citatio)
{
    // the work's abbreviation or name, then the book: "Met. III", "Met.III", "amores 2"
    const auto finis = citatio.find_first_of(" .");
    if (finis == std::string_view::npos)
        return std::nullopt;
    const std::size_t initiumlibri = citatio.find_first_not_of(" .", finis);
    if (initiumlibri == std::string_view::npos)
        return std::nullopt;
    const std::string_view opus = citatio.substr(0, finis);
    // what stands between the work and the book: one full stop, one space, or both
    const std::string_view inter = citatio.substr(finis, initiumlibri - finis);
    // "Met. III" splits at the full stop: work "Met", between ". ", book "III". "Met .III" is
    // refused because its between is " .".
    if (inter != " " && inter != "." && inter != ". ")
        return std::nullopt;
    const auto o = opusexnomine(opus);
    if (!o)
        return std::nullopt;
    // The whole rest must name the book, so trailing text makes numeruslibri give 0.
    const int n = numeruslibri(*o, citatio.substr(initiumlibri));
    if (n == 0)
        return std::nullopt;
    return LocusOperis{*o, n};
}

} // namespace scansio
