// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// "Cur ?" -- why the engine scans a verse as it does.
//
// `explica` scans a normalised verse once more, asking the stages for their
// reasons, and returns every mark of the engine's lines with the rule behind
// it: the quantity of each syllable, each elision, each foot bar and the
// caesura, or for a refused verse the patterns that fitted. The trainer's own
// scan asks for nothing and pays nothing; the explanation is made on demand.
//
// Two kinds of place are used throughout:
//   - a column (`columna`): 0-based, in the engine's lines `versusmagistri`
//     and `notaemagistri` as the scan leaves them (the opening "|" is column 0);
//   - a position (`locus`): 0-based, in the normalised verse (`versus`), the
//     text before elision, from which the student's lines start too.
// Texts are Latin, with Roman numerals, in the verse's own single-byte letters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "causae.h"
#include "metrum.h"
#include "schemata.h"

namespace scansio {

// One syllable: its mark in `notaemagistri` and the reason for it.
struct Syllaba {
    std::int32_t columna = -1; // column of the mark (and of the vowel in versusmagistri)
    std::int32_t locus = -1;   // position of the vowel; for a diphthong, of its first letter
    char nota = '?';           // "U", "_" or "?"
    Causa causa = Causa::nulla;
    // the foot it belongs to, 1 to 6; in a pentameter the unit: 1 and 2 its
    // feet, 3 the long at the middle, 4 and 5 the dactyls of the second half,
    // 6 the final syllable
    std::int8_t pes = 0;
    // positions of the letters the rule read after the vowel, -1 where none:
    // the consonant(s) or vowel(s) of position, the vowel or h that follows,
    // the s of as/es/os, the second letter of a diphthong; for a mark of the
    // lexicon, the first and the last letter of the word it was asked about;
    // for a synizesis, its two vowels
    std::array<std::int32_t, 2> testes{-1, -1};
    // "Machina doctior": the rule that the lexicon overrode (longalexico,
    // brevislexico), or whose mark a second reading put back (reposita)
    Causa prior = Causa::nulla;
    // What the metre has at this place, by the shape of the foot the engine's
    // bars give it (notaemetri): "_", "U", or "?" on the last syllable.
    char metrica = '?';
};

// The metre's own value at each quantity of the engine's mark line: in each
// foot (a pentameter's unit) between two bars the first syllable is long, the
// two after it in a foot of three short, the second of a foot of two long;
// the last syllable of the verse is free ("?"). Every other character stays.
// The engine fits its pattern to the first feet only and keeps the marks its
// rules gave: where such a mark differs from this value, the verse has a
// foot no hexameter has (a dactyl "U U U" in the fifth foot, a sixth foot
// "U ?"), and either value is right.
std::string notaemetri(std::string_view notaemagistri);
// A syllable whose mark contradicts the metre at its place.
bool repugnat(const Syllaba& s);

// "Machina doctior": letters read otherwise than the rules read them (a
// synizesis, a diaeresis, a consonantal i, a hypermetric last syllable), or
// a spondaic fifth foot.
struct Figura {
    Causa causa = Causa::nulla;
    std::int32_t locus = -1;  // position of its first letter
    std::int32_t altera = -1; // position of its second letter; for one letter, the same as locus
    // the column it explains: that of its second (or only) letter, or for a
    // spondaic verse that of the fifth foot's second syllable; -1 when elided
    std::int32_t columna = -1;
    std::array<std::int32_t, 2> verbum{-1, -1}; // the first and the last letter of its word
};

// One elision of stage 1: letters deleted from the normalised verse.
struct Elisio {
    std::int32_t locus = -1;   // position of the first deleted letter
    std::string litterae;      // the deleted letters, as they stood
    Causa causa = Causa::nulla;
    // position of the letter that called for it: the vowel or h that opens
    // the next word; for a prodelision the vowel or m before est/es
    std::int32_t testis = -1;
    // column of the engine's lines where the letters stood: that of the first
    // character after them that the engine kept
    std::int32_t columna = -1;
};

// One foot bar of the engine's lines.
struct Linea {
    std::int32_t columna = -1;
    std::int8_t pes = 0;       // 0 the opening bar; j the bar that closes foot (or unit) j, 1 to 6
    std::int8_t syllabae = 0;  // how many syllables stand before it
    std::int32_t prior = -1;   // position of the verse character just before it (-1: none)
    std::int32_t sequens = -1; // position of the verse character just after it (the verse's length: none)
};

struct Caesura {
    bool inventa = false;
    std::int32_t columna = -1; // the first "/" of " //"
    Causa causa = Causa::nulla; // penthemimeres or hephthemimeres; a pentameter's diaeresis
    std::int8_t pes = 0;        // the foot it falls in, 3 or 4; for the diaeresis 4, the second half's first
    std::int32_t locus = -1;    // position of the word space that follows the caesura
};

// What one position of the normalised verse became in the scansion.
struct Littera {
    std::int32_t columna = -1; // its column in the engine's lines; -1 when elided (or the verse refused)
    std::int16_t syllaba = -1; // the syllable whose vowel it is, or whose diphthong it closes
    std::int16_t elisio = -1;  // the elision that deleted it
    bool secunda = false;      // the second letter of a diphthong (it carries no mark)
    bool consonans = false;    // a u after q or g, or a consonantal i or u, read as a consonant (no mark)
    std::int16_t figura = -1;  // the figure that explains it (at its second or only letter)
};

// What one column of the engine's two lines holds.
struct Columna {
    std::int32_t locus = -1;   // position of the verse character in it; -1 for a bar and for " //"
    std::int16_t syllaba = -1; // the syllable whose mark stands in it
    std::int8_t linea = -1;    // the bar in it, 0 to 6
    bool caesura = false;      // one of the three columns of " //"
    std::int16_t elisio = -1;  // an elision whose letters stood just before it
    std::int16_t figura = -1;  // the figure it explains
};

struct Explicatio {
    std::string versus; // the normalised verse the scan started from
    Metrum metrum = Metrum::hexametrum;
    bool scansiofacta = false;
    bool exlexico = false; // scanned lexicon first ("Machina doctior")
    bool spondiacus = false; // the fifth foot is a spondee (lexicon first only)
    std::array<bool, numerusschematum> congruentia{}; // the patterns that fitted (a pentameter's: the first four)

    // For an accepted verse; a refused one keeps only its elisions and its
    // elided verse (in versusmagistri).
    std::string versusmagistri;
    std::string notaemagistri;
    std::string formulapedum;
    std::vector<Syllaba> syllabae;   // by column
    std::vector<Elisio> elisiones;   // by position
    std::array<Linea, 7> lineae{};   // by column: the opening bar, then the ends of feet 1 to 6
    Caesura caesura;
    std::vector<Littera> litterae;   // one per position of the normalised verse
    std::vector<Columna> columnae;   // one per column of the engine's lines
    std::vector<Figura> figurae;     // by position of the letter they explain (lexicon first only)

    // How many patterns fitted.
    int congruentes() const;
};

// Explains the scansion of a normalised verse (purgaversum's output); the
// lines it holds are those the engine's own scan writes: scandeversum's, or
// with `doctior` scandeversumdoctius', read lexicon first.
void explica(std::string_view versus, Explicatio& x, bool doctior = false);
Explicatio explica(std::string_view versus, bool doctior = false);
// The same for a verse of either metre, as its caller knows it (with
// `doctior`, scandepentametrumdoctius' lines for a pentameter).
void explica(std::string_view versus, Explicatio& x, Metrum metrum, bool doctior = false);
Explicatio explica(std::string_view versus, Metrum metrum, bool doctior = false);

// The teacher's words for each reason, naming the letters involved:
//   "longa positione : sequuntur n et t", "brevis : vocalis ante vocalem a",
//   "longa natura : diphthongus ae", "longa natura : ex lexico (regina)",
//   "brevis natura : ex lexico (pater)", "ex metro : pes II dactylus", "syllaba anceps",
//   "elisio : e ante vocalem i", "caesura penthemimeres : post primam syllabam pedis III",
//   "finis pedis II : dactylus"; a pentameter's own: "ex metro : syllaba media
//   semper longa", "ex metro : pars posterior fixa, pes III dactylus",
//   "diaeresis : post syllabam mediam, inter partes versus", "finis partis
//   prioris : syllaba media", "finis versus : syllaba ultima"; lexicon first
//   also "synizesis : e et i in deinde unam syllabam faciunt", "longa natura :
//   ex lexico (aeneas), quamquam vocalis sequitur", "ex metro : lexicon dicit
//   longam, sed versus brevem poscit".
std::string ratio(const Explicatio& x, const Syllaba& s);
// For a syllable that contradicts the metre, both values and the rule's own
// words: "ex metro longa ; regula brevem dat : vocalis ante vocalem a";
// for any other syllable its ratio.
std::string rationes(const Explicatio& x, const Syllaba& s);
std::string ratio(const Explicatio& x, const Elisio& e);
std::string ratio(const Explicatio& x, const Caesura& c); // "nulla caesura" ("nulla diaeresis") when none was found
std::string ratio(const Explicatio& x, const Linea& l);
std::string ratio(const Explicatio& x, const Figura& f);
// Everything one column of the engine's lines holds, joined by " ; " (empty
// for a bare letter); a syllable that contradicts the metre by its rationes.
std::string ratio(const Explicatio& x, std::int32_t columna);
// A refused verse: "Difficilior quam ut scandam : II schemata congruunt : DSSS, SDSS"
// (a pentameter's patterns by its two feet: "DS, SD").
std::string recusatio(const Explicatio& x);
// "dactylus" or "spondeus" for foot 1 to 6 of an accepted verse; for a
// pentameter's unit 3 "syllaba media", for its unit 6 "syllaba ultima".
std::string_view nomenpedis(const Explicatio& x, int pes);
// The foot as a teacher counts it: a hexameter's feet 1 to 6; a pentameter's
// feet I and II before the middle, III and IV after it (units 4 and 5), and 0
// for the long at the middle and the final syllable, which are no feet.
int numeruspedis(const Explicatio& x, int pes);
// The patterns' feet as a refusal names them: "DSSS" for a hexameter, "DS" for a pentameter.
std::string_view formulacongruens(const Explicatio& x, std::size_t k);

// What stages 1 and 3 record when an explanation asks for it.
struct Testimonium {
    std::string versus;              // the verse before stage 1
    std::vector<std::int32_t> origo; // for each character of the verse as stage 1 leaves it: its position
    std::vector<Elisio> elisiones;   // in the order made (columns not yet known)
    std::vector<std::int32_t> elisa; // for each position: the elision that deleted it, or -1
    std::vector<Causa> causae;       // for each character of the elided verse: the rule of stage 3

    void incipe(std::string_view v);
    // n letters deleted at index a of the current verse, by rule c, called for by the letter at `testis`.
    void dele(std::size_t a, std::size_t n, Causa c, std::size_t testis);
    void metire(std::size_t index, Causa c);
};

} // namespace scansio
