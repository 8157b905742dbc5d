// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "textus.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "machina.h"
#include "purgaversum.h"
#include "transcriptio.h"

namespace scansio {

namespace {

constexpr std::string_view signumordinis = "\xef\xbb\xbf"; // UTF-8's byte-order mark

// Bytes that no text file holds: the control characters other than tab,
// the line ends, vertical tab and form feed. UTF-16 is full of zero bytes.
bool nontextus(std::string_view s)
{
    return std::any_of(s.begin(), s.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r';
    });
}

// UTF-16, as some editors save a text: a byte-order mark of either order, or
// else zeros that all stand on one side of their pairs and fill at least half
// of that side (the Latin letters of the text are its other half).
bool utf16(std::string_view s)
{
    if (s.starts_with("\xff\xfe") || s.starts_with("\xfe\xff"))
        return true;
    std::size_t nullae[2] = {0, 0};
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\0')
            ++nullae[i % 2];
    for (std::size_t latus = 0; latus < 2; ++latus)
        if (nullae[latus] > 0 && nullae[1 - latus] == 0 && 2 * nullae[latus] >= (s.size() + 1 - latus) / 2)
            return true;
    return false;
}

// Reads the bytes of a text; with `doctior` a line scanned lexicon first is enough.
Lectio lege(std::string_view bytes, std::string titulus, bool doctior)
{
    if (bytes.size() > magnitudomaxima)
        return {{}, Vitium::nimismagnum};
    if (bytes.starts_with(signumordinis))
        bytes.remove_prefix(signumordinis.size());
    if (utf16(bytes))
        return {{}, Vitium::utf16};
    if (nontextus(bytes))
        return {{}, Vitium::nontextus};

    std::string textus = ex_utf8(bytes);
    std::replace(textus.begin(), textus.end(), '\t', ' ');
    // a declaration of the metre on the first line is taken away from the verses
    const std::size_t finis = textus.find_first_of("\r\n");
    const Declaratio d = declaratiometri(std::string_view(textus).substr(0, finis));
    if (d == Declaratio::ignota)
        return {{}, Vitium::metrumignotum};
    if (d != Declaratio::nulla) {
        const bool crlf = finis != std::string::npos && textus.compare(finis, 2, "\r\n") == 0;
        textus.erase(0, finis == std::string::npos ? textus.size() : finis + (crlf ? 2 : 1));
    }
    Liber liber = Liber::extextu(std::move(titulus), std::move(textus), d == Declaratio::elegi);
    if (liber.numerus() > lineaeplurimae)
        return {{}, Vitium::nimislongum};

    Machina m;
    bool aliquid = false;
    for (int i = 0; i < liber.numerus(); ++i) {
        purgaversum(liber.versus(i), m.versusmagistri);
        if (m.versusmagistri.empty())
            continue;
        aliquid = true;
        if (doctior)
            m.scandedoctius(liber.metrum(i));
        else
            m.scande(liber.metrum(i));
        if (m.scansiofacta)
            return {std::move(liber), Vitium::nullum};
    }
    return {{}, aliquid ? Vitium::nihilscanditur : Vitium::vacuum};
}

Lectio legefasciculum(const std::filesystem::path& via, bool doctior)
{
    // Only a plain file: not a folder, nor a device or a pipe that might never end.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(via, ec))
        return {{}, Vitium::illegibile};
    const auto magnitudo = std::filesystem::file_size(via, ec);
    if (!ec && magnitudo > magnitudomaxima)
        return {{}, Vitium::nimismagnum};
    std::ifstream f(via, std::ios::binary);
    if (!f)
        return {{}, Vitium::illegibile};
    // Read no more than one byte past the limit, whatever the file says of its size.
    std::string bytes(magnitudomaxima + 1, '\0');
    f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (f.bad())
        return {{}, Vitium::illegibile};
    bytes.resize(static_cast<std::size_t>(f.gcount()));
    return lege(bytes, via.filename().string(), doctior);
}

} // namespace

Declaratio declaratiometri(std::string_view linea)
{
    const auto spatium = [](char c) { return c == ' ' || c == '\xa0'; };
    const auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const auto praeteri = [&](std::string_view s) {
        while (!s.empty() && spatium(s.front()))
            s.remove_prefix(1);
        while (!s.empty() && spatium(s.back()))
            s.remove_suffix(1);
        return s;
    };
    const auto aequat = [&](std::string_view s, std::string_view verbum) {
        return s.size() == verbum.size()
            && std::equal(s.begin(), s.end(), verbum.begin(), [&](char a, char b) { return minuscula(a) == b; });
    };
    linea = praeteri(linea);
    const auto colon = linea.find(':');
    // "metrum" and a colon: a verse never opens so
    if (colon == std::string_view::npos || !aequat(praeteri(linea.substr(0, colon)), "metrum"))
        return Declaratio::nulla;
    const std::string_view quid = praeteri(linea.substr(colon + 1));
    if (aequat(quid, "elegi"))
        return Declaratio::elegi;
    if (aequat(quid, "hexametri"))
        return Declaratio::hexametri;
    return Declaratio::ignota;
}

Lectio legetextum(std::string_view bytes, std::string titulus) { return lege(bytes, std::move(titulus), false); }
Lectio legetextum(const std::filesystem::path& via) { return legefasciculum(via, false); }
Lectio legetextumdoctius(std::string_view bytes, std::string titulus) { return lege(bytes, std::move(titulus), true); }
Lectio legetextumdoctius(const std::filesystem::path& via) { return legefasciculum(via, true); }

std::string_view nuntius(Vitium v)
{
    switch (v) {
    case Vitium::nullum: return {};
    case Vitium::illegibile: return "Hunc textum legere non possum ! Alium elige.";
    case Vitium::nimismagnum: return "Textus maior est quam ut legam (plus quam unum megabytum) ! Alium elige.";
    case Vitium::nontextus: return "Non est textus, sed alia data ! Alium elige.";
    case Vitium::utf16: return "Textus forma UTF-16 scriptus est : serva eum forma UTF-8 ! Alium elige.";
    case Vitium::vacuum: return "Textus vacuus est ! Alium elige.";
    case Vitium::nimislongum: return "Textus longior est quam ut legam (plus quam CMXCIX versus) ! Alium elige.";
    case Vitium::nihilscanditur: return "Nullum versum huius textus scandere possum ! Alium elige.";
    case Vitium::metrumignotum:
        return "Metrum ignotum (scribe \"metrum: elegi\" aut \"metrum: hexametri\") ! Alium elige.";
    }
    return {};
}

std::string_view glossa(Vitium v)
{
    switch (v) {
    case Vitium::nullum: return {};
    case Vitium::illegibile: return "the file cannot be read: it is missing, a folder, or not readable";
    case Vitium::nimismagnum: return "the file is larger than 1 MB";
    case Vitium::nontextus: return "not a plain text file: it holds control bytes, as a program or a picture does";
    case Vitium::utf16: return "the text is in UTF-16: save it as UTF-8 (or Latin-1)";
    case Vitium::vacuum: return "the file holds no verse";
    case Vitium::nimislongum: return "the file has more than 999 lines";
    case Vitium::nihilscanditur: return "the engine scans none of the file's lines";
    case Vitium::metrumignotum:
        return "the first line declares a metre that is not known: write \"metrum: elegi\" or \"metrum: hexametri\"";
    }
    return {};
}

} // namespace scansio
