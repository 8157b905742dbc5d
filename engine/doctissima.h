// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// "Machina doctior": a verse read lexicon first.
//
// The rules count syllables by letters alone and leave many vowels open. Here
// the lexicon of natural lengths and its five lists (indices.h) decide first
// how many syllables each word has and how long its vowels are by nature, and
// the rules only then: a listed diaeresis (Simoentis), a hiatus the lexicon
// knows (Troes), a listed synizesis (deinde), an i or u that is a consonant
// (conubio, Troia), a long vowel before a vowel (Aeneas). When no pattern
// fits that reading, a few second readings are tried, one at a time: one mark
// put back as the rules had it, one optional correction undone (or an
// alternative one made), a spondaic fifth foot, a hypermetric last syllable.
// A verse is accepted when all of them together give exactly one pattern.
//
// The working line is the engine's `quantitates` (guards, then marks), and
// an index is a 0-based place in it. Two more letters may stand there: j and
// v, an i and a u read as consonants (j is a double consonant). A "#" is a
// letter without a syllable of its own: the second letter of a diphthong or
// of a synizesis, or a hypermetric last syllable.
//
// The reading (stages 1 to 3 and their devices) and the driver of the second
// readings are shared by both metres; `conferhexametrum` is the hexameter's
// fit, `dividepedesdocte` its division into feet; `conferpentametrum` and
// `dividepentametrum` are the pentameter's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "causae.h"
#include "indices.h"
#include "machina.h"
#include "metrum.h"

namespace scansio {

class Lexicon;
struct Testimonium;

namespace docte {

// A correction that a second reading may toggle.
enum class Genus : std::uint8_t {
    diaeresis,  // a listed diaeresis
    consonans,  // a listed consonant i or u
    inter,      // an i between vowels read as j
    synizesis,  // a listed synizesis
};

struct Correctio {
    Genus genus = Genus::diaeresis;
    std::uint32_t index = 0; // its (first) letter in the working line
    Modus modus = Modus::semper;
    bool operator==(const Correctio&) const = default;
};

// The parameters of one reading; the first reading has none.
struct Parametri {
    std::optional<Correctio> mutata; // one optional correction undone, or one alternative made
    std::int32_t reposita = -1;      // the index of one mark put back as the rules or the lexicon had it
    bool spondiacus = false;         // the verse ends "___?" instead of "_UU_?"
    bool hypermetrus = false;        // the last syllable stands outside the metre
    bool operator==(const Parametri&) const = default;
};

// How the mark of each vowel was decided in stage 3 (the lexicon may then
// change an open mark, a short one before a vowel and a long one by nature).
enum class Gradus : std::uint8_t { nullus, positio, antevocalem, natura, diphthongus, apertus, mutatus };

// A figure of one reading: letters that the rules alone read otherwise.
struct FiguraLecta {
    Causa causa = Causa::nulla; // synizesis, diaeresis, hiatuslexico, ... hypermetrus
    std::uint32_t prima = 0;    // its first letter in the working line
    std::uint32_t altera = 0;   // its second letter (the first again for one letter)
};

// What the scan tells an explanation (explicatio.h) of the reading it took,
// for each character of the verse as stage 1 left it.
struct Relatio {
    std::vector<Causa> causae;        // the rule or device behind a syllable's mark
    std::vector<Causa> priores;       // the rule it overrode, or that a second reading set aside
    std::vector<char> tacitae;        // '#' a letter without its own syllable, 'w' a u after q or g,
                                      // 'j' an i or u read as a consonant; 0 otherwise
    std::vector<std::int32_t> primae; // for a '#': the letter that carries the syllable's mark
    std::vector<FiguraLecta> figurae; // indices here are characters of the verse after stage 1
    bool spondiacus = false;
    int lectiones = 0;  // how many readings the verse took
    Parametri lectio;   // the reading taken
};

// The patterns that fitted, as bits (bit k for pattern k + 1), and the
// reading that gave each.
struct Sententia {
    unsigned congruentia = 0;
    int lectiones = 0;
    Parametri lectio; // the reading of the one pattern, when exactly one fitted
};

// One of a verse's words, read once for all its readings.
struct Verbum {
    std::size_t initium = 0;         // its first character in the verse after stage 1
    std::size_t longitudo = 0;       // the characters stage 1 kept of it
    std::size_t locus = 0;           // its first character in the normalised verse
    std::string clavis;              // its letters as the lexicon writes a form
    std::vector<std::uint32_t> loci; // each letter's place in the normalised word
    std::string codices;             // the lexicon's code of each letter ('.' where unknown)
    std::size_t basis = 0;           // the letters before its enclitic (all, without one)
    bool omissum = true;             // read by the rules alone (lost its start to prodelision)
    std::array<std::span<const Lemma>, numerusindicum> lemmata{};
};

// A fit of the working line's marks: the patterns that fit, as bits.
using Aptatio = unsigned (*)(const std::string& quantitates, const Parametri& p);

class Lector {
public:
    // Stage 1 on m.versusmagistri (a normalised verse) and its words looked up.
    void incipe(Machina& m, Testimonium* testis = nullptr);

    // One reading, stages 2 and 3 with their devices, into m.quantitates.
    void lege(Machina& m, const Parametri& p);

    // The first reading and, when no pattern fits it, the second ones: a mark
    // put back, a correction toggled; with `clausulae` (the hexameter) then
    // a spondaic fifth foot, then a hypermetric last syllable. Second readings
    // change a verse's number of syllables by one at most: they are tried
    // only when the first reading has from `minimae` to `maximae` marks.
    // Leaves in m the last reading made, which need not be the one chosen.
    Sententia decerne(Machina& m, Aptatio apta, bool clausulae, std::size_t minimae, std::size_t maximae);

    // The verdict written into m: which of the metre's `schemata` patterns
    // fit, and whether one alone does (none or a tie: refused); the reading
    // chosen is read again when it was not the last made. Returns whether
    // the verse scans.
    bool accipe(Machina& m, const Sententia& s, std::size_t schemata, Relatio* relatio);

    // The parameters of the last reading made.
    const Parametri& ultima() const { return ultima_; }
    // What the last reading recorded: the mark a second reading may put back,
    // by index (0 where there is none), and its optional and alternative
    // corrections, in the order made.
    const std::vector<char>& reservae() const { return reservae_; }
    const std::vector<Correctio>& correctiones() const { return correctiones_; }

    // The accepted verse's line of marks from the last reading: every mark
    // takes its value from `schemaversus` (the whole verse's pattern), but
    // for the verse's last, which keeps its own; the guards and every other
    // letter go. Writes quantitates, schemaversus and formulapedum.
    void scribe(Machina& m, std::string_view schemaversus, std::string_view formulapedum);
    // What an explanation needs of the reading written by `scribe`.
    void refer(Relatio& r) const;

private:
    // The index of letter n of a word in the working line, or npos when stage 1 removed it.
    std::size_t locus(const Verbum& w, std::size_t n) const;
    bool fac(const Parametri& p, Genus g, std::size_t index, Modus modus);
    void figurae2(Machina& m, const Verbum& w, const Parametri& p);
    void metire(Machina& m);
    void notae3(Machina& m, const Verbum& w, const Parametri& p);
    void figura(Causa c, std::size_t prima, std::size_t altera);

    std::string purgatus_;          // the normalised verse
    std::string elisus_;            // the verse after stage 1
    std::vector<Verbum> verba_;
    std::size_t numerusverborum_ = 0;
    bool hypermetrum_ = false;      // the last word ends in a vowel or a vowel and m

    Parametri ultima_;
    std::string linea_; // the working line of the reading written, before the pattern's values
    std::vector<Gradus> gradus_;
    std::vector<char> reservae_;
    std::vector<Causa> causae_, priores_;
    std::vector<Correctio> correctiones_;
    std::vector<FiguraLecta> figurae_;
    // the first reading's marks that may be put back and its corrections
    std::vector<char> reservae0_;
    std::vector<Correctio> correctiones0_;
};

// The hexameter's fit: pattern k fits when it and the close of the verse
// have as many places as the line has marks, and each mark but the first is
// open or the pattern's.
unsigned conferhexametrum(const std::string& quantitates, const Parametri& p);

// Stage 5 of the hexameter as the rules have it, except that a foot ending in
// a long syllable closes before the next column whenever that column is a
// syllable of its own (Aene|as, Tro|as), even at a word's end.
void dividepedesdocte(Machina& m);
// The choice of the bar after a long syllable whose vowel stands at p - 1.
void lineapostlongam(Machina& m, long p);

// What a student must mark of an accepted verse, as one string: the letters
// kept after elision, every quantity mark but the free last one with the
// foot bars among them, and the word before the caesura. Two scansions of a
// verse that give the same string are judged alike (the rules' and the
// lexicon's: "scanned differently" when they differ).
std::string notanda(const Machina& m);

// The whole scan of the normalised verse in m.versusmagistri: on success the
// engine's two lines, as scandeversum writes them. With `testis` stage 1's
// elisions are recorded; with `relatio`, the reasons of the reading taken.
void scande(Machina& m, Testimonium* testis = nullptr, Relatio* relatio = nullptr);

// The pentameter's fit (pentametrumdocte.cpp): pattern k fits when it and
// the fixed second half "_UU_UU?" have as many places as the line has marks,
// and each mark but the first and the last is open or the pattern's. Unlike
// the rules' fit of the first half alone, the second half is compared too.
unsigned conferpentametrum(const std::string& quantitates, const Parametri& p);
// The pentameter's five units and its diaeresis, with lineapostlongam above.
void dividepentametrum(Machina& m);
// A pentameter read lexicon first: the same readings, a mark put back or a
// correction toggled when nothing fits (no spondaic close, no hypermetric
// syllable); on success the engine's two lines, as scandepentametrum writes them.
void scandepentametrum(Machina& m, Testimonium* testis = nullptr, Relatio* relatio = nullptr);
// scande or scandepentametrum, as the caller knows the line.
void scande(Machina& m, Metrum metrum, Testimonium* testis = nullptr, Relatio* relatio = nullptr);

} // namespace docte
} // namespace scansio
