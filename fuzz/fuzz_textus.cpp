// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a teacher's text file: no crash, no read outside the bytes, and
// a text that is taken holds at most 999 lines without a line end in any of
// them, at least one of which the engine scans in its metre (a first line may
// declare couplets); a refused one comes back empty with a message.
#include <cstdint>
#include <string>
#include <string_view>

#include "cave.h"
#include "machina.h"
#include "purgaversum.h"
#include "textus.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto lectio = scansio::legetextum(bytes, "textus.txt");
    if (!lectio) {
        cave(lectio.liber.numerus() == 0);
        cave(!scansio::nuntius(lectio.vitium).empty());
        return 0;
    }
    const auto& l = lectio.liber;
    cave(l.titulus() == "textus.txt" && l.ordo() == 0);
    cave(l.numerus() >= 1 && l.numerus() <= scansio::lineaeplurimae);
    static scansio::Machina m;
    bool scansus = false;
    for (int i = 0; i < l.numerus(); ++i) {
        const std::string_view v = l.versus(i);
        cave(v.find_first_of("\r\n\t") == std::string_view::npos);
        scansio::purgaversum(v, m.versusmagistri);
        // in a text of couplets every line has its metre, a hexameter where it holds nothing
        cave(l.elegi() || l.metrum(i) == scansio::Metrum::hexametrum);
        m.scande(l.metrum(i));
        scansus = scansus || m.scansiofacta;
    }
    cave(scansus);
    cave(l.versus(l.numerus()).empty() && l.versus(-1).empty());
    return 0;
}
