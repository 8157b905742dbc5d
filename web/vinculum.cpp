// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The binding: the C functions the page calls (pagina/vinculum.mjs wraps
// them). Texts go in as UTF-8 and come out as UTF-8, most as one JSON text;
// a text returned stays valid until the next call. Bytes (a teacher's file,
// the lexicon) go in as a pointer into the module's memory and a length.
// No function here decides anything: each hands over to the face (facies.h),
// the engine or the exercise logic.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "facies.h"
#include "tabula.h"
#include "lexicon.h"
#include "machina.h"
#include "numerusromanus.h"
#include "purgaversum.h"
#include "transcriptio.h"

namespace {

facies::Facies& facies_()
{
    static facies::Facies f;
    return f;
}

std::string exitus;

const char* redde(std::string s)
{
    exitus = std::move(s);
    return exitus.c_str();
}

std::string_view textus(const char* s) { return s ? std::string_view(s) : std::string_view(); }

} // namespace

extern "C" {

// What the page offers: the works and their books, the options (JSON).
EMSCRIPTEN_KEEPALIVE const char* scandor_catalogus() { return redde(facies::catalogus()); }
// Everything the page draws now (JSON); what happens once is in it once.
EMSCRIPTEN_KEEPALIVE const char* scandor_status() { return redde(facies_().status()); }

// Book n of a work, the work by its name ("aeneis", "metamorphoses", "amores").
EMSCRIPTEN_KEEPALIVE int scandor_eligelibrum(const char* opus, int n) { return facies_().eligelibrum(textus(opus), n); }
// A teacher's text: the bytes of the file (the page reads at most
// magnitudomaxima + 1 of them) and its name (UTF-8).
EMSCRIPTEN_KEEPALIVE int scandor_aperitextum(const char* bytes, int n, const char* nomen)
{
    return facies_().aperitextum(std::string_view(bytes, n > 0 ? static_cast<std::size_t>(n) : 0),
        std::string(textus(nomen)));
}
// The verse of the book at a number (Roman or Arabic), UTF-8; empty for none.
EMSCRIPTEN_KEEPALIVE const char* scandor_versuslibri(const char* numerus)
{
    return redde(scansio::in_utf8(facies_().versuslibri(textus(numerus))));
}
EMSCRIPTEN_KEEPALIVE int scandor_consentio(const char* numerus, const char* versus)
{
    return facies_().consentio(textus(numerus), textus(versus));
}
// "Alea", with a seed from the page (a double carries 53 bits of it).
EMSCRIPTEN_KEEPALIVE int scandor_sortire(double semen)
{
    return facies_().sortire(static_cast<std::uint64_t>(semen));
}
// A link's ?opus=..&liber=..&versus=.. as it stands (an empty work: the Aeneid).
EMSCRIPTEN_KEEPALIVE int scandor_nexus(const char* opus, const char* liber, const char* versus)
{
    return facies_().nexus(textus(opus), textus(liber), textus(versus));
}

// Row 0 marks, 1 verse; button 0 left (a tap), 2 right (a long touch); column from 1, 0 beside the cells.
EMSCRIPTEN_KEEPALIVE void scandor_remissio(int ordo, int botton, int columna)
{
    facies_().remissio(ordo, botton, columna);
}
// A key by its KeyboardEvent.key; 1 when it did something.
EMSCRIPTEN_KEEPALIVE int scandor_clavis(int ordo, const char* nomen) { return facies_().clavis(ordo, textus(nomen)); }

EMSCRIPTEN_KEEPALIVE void scandor_laboravi() { facies_().laboravi(); }
EMSCRIPTEN_KEEPALIVE void scandor_pergisne() { facies_().pergisne(); }
// One tick of the countdown (every second while status says "clepsydra").
EMSCRIPTEN_KEEPALIVE void scandor_clepsydra() { facies_().clepsydratimer(); }
// One tick of the comments (after the period status gives as "commentor").
EMSCRIPTEN_KEEPALIVE void scandor_commentor() { facies_().commentortimer(); }
EMSCRIPTEN_KEEPALIVE void scandor_auxilium(int aperta) { facies_().auxilium(aperta != 0); }

EMSCRIPTEN_KEEPALIVE void scandor_horologium(int volo, int spatium) { facies_().ponehorologium(volo != 0, spatium); }
EMSCRIPTEN_KEEPALIVE void scandor_sonus(int volo) { facies_().ponesonum(volo != 0); }
EMSCRIPTEN_KEEPALIVE int scandor_doctior(int volo) { return facies_().ponedoctior(volo != 0); }
// The lexicon's text, unpacked by the page (the module takes a copy); 1 when taken.
EMSCRIPTEN_KEEPALIVE int scandor_lexicon(const char* bytes, int n)
{
    if (!scansio::ponelexicon(std::string(bytes, n > 0 ? static_cast<std::size_t>(n) : 0)))
        return 0;
    facies_().lexiconparatum();
    return 1;
}

// The log: its rows and lines (JSON), the reason of a cell, the lines to print.
EMSCRIPTEN_KEEPALIVE const char* scandor_acta() { return redde(facies_().acta()); }
EMSCRIPTEN_KEEPALIVE const char* scandor_ratioactorum(int ordo, int columna)
{
    return redde(scansio::in_utf8(facies_().ratioactorum(ordo, columna)));
}
EMSCRIPTEN_KEEPALIVE const char* scandor_imprime() { return redde(facies_().imprime()); }

// A number as the page shows it.
EMSCRIPTEN_KEEPALIVE const char* scandor_romanus(int n) { return redde(numerusromanus(n)); }
// The history's CSV header row.
EMSCRIPTEN_KEEPALIVE const char* scandor_caput() { return redde(exercitatio::tabula::caput()); }

// The engine alone, for the checks of the page's module against the program:
// line i (0-based) of book n of a work (0 Aeneid, 1 Metamorphoses, 2 Amores)
// scanned in its metre as scande --tsv writes it (F TAB verse line TAB mark
// line), with the lexicon's second opinion when asked.
EMSCRIPTEN_KEEPALIVE const char* scandor_scande(int opus, int liber, int index, int doctior)
{
    static scansio::Machina m;
    if (opus < 0 || opus >= scansio::numerusoperum)
        return redde({});
    const scansio::Liber& l = scansio::liber(scansio::opera[static_cast<std::size_t>(opus)], liber);
    scansio::purgaversum(l.versus(index), m.versusmagistri);
    if (doctior)
        m.scandedoctius(l.metrum(index));
    else
        m.scande(l.metrum(index));
    std::string s = m.scansiofacta ? "1\t" : "0\t";
    s += m.versusmagistri;
    s += '\t';
    if (m.scansiofacta)
        s += m.notaemagistri;
    return redde(scansio::in_utf8(s));
}
// For the benchmark: scans every line of the twelve books `vices` times; the verses accepted.
EMSCRIPTEN_KEEPALIVE int scandor_scandelibros(int vices)
{
    scansio::Machina m;
    int facti = 0;
    for (int v = 0; v < vices; ++v)
        for (int n = 1; n <= scansio::numeruslibrorum; ++n) {
            const scansio::Liber& l = scansio::liber(n);
            for (int i = 0; i < l.numerus(); ++i) {
                scansio::purgaversum(l.versus(i), m.versusmagistri);
                m.scandeversum();
                facti += m.scansiofacta;
            }
        }
    return facti;
}

} // extern "C"
