// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a teacher's text file: no crash, no read outside the bytes, and
// a text that is taken holds at most 999 lines without a line end in any of
// them, at least one of which the engine scans in its metre (a first line may
// declare couplets), also read lexicon first; a refused one comes back empty
// with a message. The same bytes as a teacher's assignment (a pensum): one
// that is taken names only verses its books have, and the drill draws from
// them alone; a refused one is empty, and its message names the line at fault.
#include <cstdint>
#include <string>
#include <string_view>

#include "cave.h"
#include "exercitatio.h"
#include "machina.h"
#include "pensum.h"
#include "purgaversum.h"
#include "textus.h"

namespace {

void pensum(std::string_view bytes)
{
    const auto lectio = exercitatio::legepensum(bytes);
    const std::string nuntius = exercitatio::nuntius(lectio);
    if (!lectio) {
        cave(lectio.pensum.vacuum() && !nuntius.empty() && !exercitatio::glossa(lectio).empty());
        using V = exercitatio::VitiumPensi;
        const bool linea =
            lectio.vitium != V::vacuum && lectio.vitium != V::nimismagnum && lectio.vitium != V::illegibile;
        cave(linea ? lectio.linea >= 1 && nuntius.starts_with("Linea ") : lectio.linea == 0);
        return;
    }
    cave(nuntius.empty());
    const auto& p = lectio.pensum;
    cave(!p.vacuum());
    const auto& loci = p.loci();
    for (std::size_t k = 0; k < loci.size(); ++k) {
        const auto& l = loci[k];
        cave(l.versus >= 1 && l.versus <= exercitatio::versuslibri(l.opus, l.liber));
        cave(k == 0 || loci[k - 1] < l);
    }
    cave(p.continet(loci.front()) && p.continet(loci.back()));
    // the drill on a short assignment draws only its verses
    if (loci.size() <= 200) {
        exercitatio::Exercitatio e(exercitatio::Ambitus::expenso(p, false), {}, 1);
        for (int k = 0; k < 3; ++k)
            if (const auto d = e.proximus())
                cave(p.continet(d->locus) && d->gradus >= 1 && d->gradus <= exercitatio::gradusmaximus);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    pensum(bytes);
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
