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
// `scandeversumdoctius` does the same and, when the rules refuse the verse,
// asks the lexicon of natural vowel lengths for a second opinion (doctior.cpp).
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
    // Written by scandeversumdoctius: the rules refused the verse and the
    // lexicon's second opinion made it scan.
    bool exlexico = false;

    // Runs the five stages in order; the last only when a pattern fitted.
    void scandeversum();

    // The same, and when the rules refuse the verse, a second opinion: the
    // vowels they left open are filled from the lexicon of natural lengths
    // (implelexico) and stages 4 and 5 run again. A verse the rules accept
    // comes out exactly as scandeversum leaves it. The lexicon is loaded the
    // first time a verse needs it.
    void scandeversumdoctius();

    // After stage 4 refused a verse, the second opinion on quantitates as
    // stage 3 left it: implelexico, then stage 4 again. True when exactly one
    // pattern now fits. `t` is stage 1's testimony of this verse.
    bool secundasententia(Testimonium& t);

    // The step of the second opinion, between stages 3 and 4: every vowel
    // still open in quantitates whose length the lexicon knows is marked long
    // or short; no mark of the rules changes. `t` is stage 1's testimony of
    // this verse, which ties every character of the elided verse to its word;
    // when it holds a cause per character (as for an explanation), each mark
    // set is recorded there as Causa::lexicon. Returns how many marks it set.
    int implelexico(Testimonium& t);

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
    // Stage 1's testimony for the second opinion, its storage reused.
    Testimonium testimonium_;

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
