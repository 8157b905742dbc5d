// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a teacher's text file: no crash, no read outside the bytes, and
// a text that is taken holds at most 999 lines without a line end in any of
// them, at least one of which the engine scans in its metre (a first line may
// declare couplets), also read lexicon first; a refused one comes back empty
// with a message.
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
    static scansio::Machina m;
    // read lexicon first, a text is taken when one of its lines scans so
    const auto docta = scansio::legetextumdoctius(bytes, "textus.txt");
    if (docta) {
        const auto& d = docta.liber;
        bool doctius = false;
        for (int i = 0; i < d.numerus() && !doctius; ++i) {
            scansio::purgaversum(d.versus(i), m.versusmagistri);
            m.scandedoctius(d.metrum(i));
            doctius = m.scansiofacta;
        }
        cave(doctius);
    } else {
        cave(docta.liber.numerus() == 0 && !scansio::nuntius(docta.vitium).empty());
    }

    const auto lectio = scansio::legetextum(bytes, "textus.txt");
    // both read the text alike, lines and metre
    if (lectio && docta)
        cave(lectio.liber.numerus() == docta.liber.numerus() && lectio.liber.elegi() == docta.liber.elegi());
    if (!lectio) {
        cave(lectio.liber.numerus() == 0);
        cave(!scansio::nuntius(lectio.vitium).empty());
        return 0;
    }
    const auto& l = lectio.liber;
    cave(l.titulus() == "textus.txt" && l.ordo() == 0);
    cave(l.numerus() >= 1 && l.numerus() <= scansio::lineaeplurimae);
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
