// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The scansion engine: one normalised verse in, the system's own scansion out.
//
// The engine works on named fields, as a record that the exercise embeds:
// the caller puts a normalised verse into `versusmagistri` and calls
// `scandeversum`; `scansiofacta` then tells whether exactly one hexameter
// pattern fitted, and on success `versusmagistri` holds the verse divided into
// feet with its caesura and `notaemagistri` the column-aligned marks.
//
// `scandeversumdoctius` does the same lexicon first (doctissima.h), and
// `scandepentametrumdoctius` for a pentameter.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "causae.h"
#include "explicatio.h"
#include "metrum.h"
#include "schemata.h"

namespace scansio {

struct Machina {
    // The engine's two lines.
    std::string versusmagistri;
    std::string notaemagistri;

    // Working fields, kept between runs so that their storage is reused.
    std::string quantitates;     // the working line: guards, diphthongs, marks
    std::string schemaversus;    // the fitted pattern followed by the close of the verse
    std::string notaeimpletae;   // the first marks, open ones filled from a candidate
    std::string schemaprobandum; // the candidate pattern
    std::string notaepriores;    // the marks before the last five
    std::string formulapedum;    // the fitted pattern's foot formula

    std::array<bool, numerusschematum> congruentia{};
    bool finisverbi = false;
    bool syllabasequens = false;
    bool caesurainventa = false;
    bool scansiofacta = false;
    // Written by scandeversumdoctius: the lines were written by the
    // lexicon-first scan ("Machina doctior").
    bool exlexico = false;

    // Runs the five stages in order; the last only when a pattern fitted.
    void scandeversum();

    // "Machina doctior": the verse read lexicon first (doctissima.h). The
    // lexicon and its lists decide, before the rules, how many syllables a
    // word has and which vowels are long by nature; when nothing fits, a few
    // second readings are tried. The same lines and fields as scandeversum.
    // The lexicon is loaded the first time a verse needs it.
    void scandeversumdoctius();
    // The same for a pentameter: its patterns with the fixed second half
    // fitted to all the marks of the same readings.
    void scandepentametrumdoctius();
    // scandeversumdoctius or scandepentametrumdoctius, as the caller knows the line.
    void scandedoctius(Metrum metrum);

    // Stages 1 and 3 record their reasons in `testis` when one is given; the
    // trainer's own scan gives none.
    void elide(Testimonium* testis = nullptr);          // stage 1: prodelision of est/es, elision
    void notadiphthongos();                              // stage 2: guards, diphthongs, consonantal u
    void metiresyllabas(Testimonium* testis = nullptr); // stage 3: one quantity mark per syllable
    void conferschemata();   // stage 4: fit the sixteen patterns
    void dividepedes();      // stage 5: foot bars and caesura

    // The pentameter of an elegiac couplet (pentametrum.cpp): stages 1 to 3
    // as for the hexameter, then its own two; its results are scandeversum's.
    void scandepentametrum();
    void conferpentametrum(); // stage 4P: fit the four patterns of the first half
    void dividepentametrum(); // stage 5P: bars after the five units, and the diaeresis
    // scandeversum or scandepentametrum, as the caller knows the line.
    void scande(Metrum metrum);

    // Helpers of stage 5; positions are 1-based, as everywhere in the engine.
    void ponelineam(long a);
    void lineapostbrevem(long p);
    void lineapostlongam(long p);
    void quaerecaesuram(long p);

private:
    // Stage 4's list of every mark of the verse and of its column.
    std::string notaeomnes_;
    std::vector<std::uint32_t> loci_;

    // The three tests of a vowel at 0-based index i of quantitates, given the
    // three characters after it as they stand: each gives the rule that
    // decided, or Causa::nulla when none of its rules applied.
    static Causa longapositione(char n1, char n2, char n3);
    static Causa brevisantevocalem(char c, char n1, char n2);
    Causa longanatura(std::size_t i, char c, char n1, char n2);
    bool modo(std::size_t i) const;
};

} // namespace scansio
