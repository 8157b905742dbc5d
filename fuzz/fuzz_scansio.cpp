// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through the normaliser and the engine: no crash, no read outside a
// line, and an accepted verse always comes out as a well-formed hexameter.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "cave.h"
#include "litterae.h"
#include "machina.h"
#include "purgaversum.h"
#include "transcriptio.h"

namespace {

// The Latin-1 text with \xc6 and \xe6 (the ligatures) written out as Ae and ae.
std::string soluteligaturas(std::string_view latine)
{
    std::string s;
    for (char c : latine) {
        if (c == '\xc6')
            s += "Ae";
        else if (c == '\xe6')
            s += "ae";
        else
            s += c;
    }
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view textus(reinterpret_cast<const char*>(data), size);
    static scansio::Machina m; // kept between runs, as the window keeps it
    scansio::purgaversum(textus, m.versusmagistri);
    cave(m.versusmagistri.size() <= scansio::longitudomaxima);
    cave(m.versusmagistri.find("  ") == std::string::npos);
    m.scandeversum();
    if (m.scansiofacta) {
        const std::string& v = m.versusmagistri;
        const std::string& n = m.notaemagistri;
        cave(v.size() == n.size());
        // seven bars in the mark line; a "|" typed into the verse stays a character of it
        cave(std::count(n.begin(), n.end(), '|') == 7);
        cave(v.front() == '|' && v.back() == '|');
        const auto notae = std::count_if(n.begin(), n.end(), scansio::nota);
        cave(notae >= 13 && notae <= 17);
        for (std::size_t k = 0; k < v.size(); ++k)
            cave(n[k] != '|' || v[k] == '|');
    }
    // Any bytes are Latin-1 text. Shown as UTF-8 and pasted back, a text comes
    // back byte for byte, except that the ligatures are written out; so does
    // what ex_utf8 made of the bytes taken as UTF-8.
    cave(scansio::ex_utf8(scansio::in_utf8(textus)) == soluteligaturas(textus));
    const std::string latine = scansio::ex_utf8(textus);
    cave(scansio::ex_utf8(scansio::in_utf8(latine)) == soluteligaturas(latine));
    return 0;
}
