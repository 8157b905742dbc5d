// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser face's side of the trainer: what the desktop's main window does
// between the exercise logic and its widgets, without widgets. It owns the
// one exercise record, the log and the book, turns the page's clicks, taps
// and keys into the marking operations, judges, and says in one JSON text
// (status) everything the page must draw: the four rows cell by cell with
// their names and reasons, the announcement, the counters, the clock, which
// commands are open, what to play and what to keep in the history.
//
// The page decides nothing itself: it calls these operations (through the C
// functions of vinculum.cpp) and draws what status() says.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "acta.h"
#include "clips.h"
#include "collatio.h"
#include "exercitium.h"
#include "historia.h"
#include "iudicium.h"
#include "liber.h"
#include "opera.h"
#include "registrum.h"

namespace facies {

// The refusal of a verse the engine cannot scan, as the verse dialog says it.
inline constexpr std::string_view recusatio = "Difficilior quam ut scandam ! Alium elige.";

// The works and books the page offers, their captions and the options of the
// engine, as JSON: {"opera":[{"nomen":"aeneis","titulus":"Aeneis",
// "abbreviatio":"Aen.","elegi":false,"libri":[{"numerus":1,"nomen":"I",
// "titulus":...},...]},...],"opusinitiale":"aeneis","liberinitialis":6,
// "optiones":[...],"magnitudomaxima":...}.
std::string catalogus();

// A verse number as the student writes it: Arabic digits or a Roman numeral
// as numerusromanus writes it (capitals or not); nothing for anything else.
std::optional<int> numerusscriptus(std::string_view textus);

// The verdict of a judged exercise in words: what the spoken comments say of
// it ("Bene, quantitates recte notavisti. ..."), heard or not.
std::string sententia(const exercitatio::Exercitium& iudicatum);

class Facies {
public:
    Facies();

    // ---- the book
    // Book n of a work (named as opusexnomine reads it: "aeneis", "Met." ...);
    // between exercises only. False when nothing changed or there is no such book.
    bool eligelibrum(std::string_view opus, int n);
    // A teacher's text from the bytes of a file (at most magnitudomaxima + 1
    // of them are needed to tell a file too large); with "Machina doctior" a
    // line that only the lexicon scans is enough. On a fault the book stays
    // and status() carries the desktop's Latin message.
    bool aperitextum(std::string_view bytes, std::string nomen);
    const scansio::Liber& liber() const;

    // ---- choosing a verse
    // The verse of the book at a number as written (Roman or Arabic), as the
    // verse dialog shows it; empty when the book has no such verse.
    std::string versuslibri(std::string_view numerus) const;
    // "Consentio": the text (UTF-8, as typed or shown) normalised and scanned;
    // the exercise starts, or the refusal is said (by voice with the sound on).
    bool consentio(std::string_view numerus, std::string_view textus);
    // "Alea": a verse of the book drawn at random until the engine accepts one.
    bool sortire(std::uint64_t semen);
    // A link to a verse, ?opus=..&liber=..&versus=.. (numbers Roman or
    // Arabic; without a work, the Aeneid): opens the book and starts the
    // exercise on the verse; a work, a book or a verse that does not exist, or
    // a verse the engine refuses, is said in Latin, and the book (if it
    // exists) stays chosen.
    bool nexus(std::string_view opus, std::string_view liber, std::string_view versus);

    // ---- marking: the rows are 0 (marks) and 1 (verse)
    // A release of button 0 (left; also a tap) or 2 (right; also a long
    // touch) on column p (1-based; 0 beside the cells).
    void remissio(int ordo, int botton, int p);
    // A key, by its name on the page (KeyboardEvent.key): the desktop's keys.
    // True when the key did something (the page then keeps it from the browser).
    bool clavis(int ordo, std::string_view nomen);

    // ---- judging and the two timers
    void laboravi();
    void clepsydratimer();
    void commentortimer();
    void pergisne();
    // The help window pauses the countdown while it is open.
    void auxilium(bool aperta);

    // ---- settings
    void ponehorologium(bool volo, int spatium);
    void ponesonum(bool volo);
    // "Machina doctior"; false when it cannot be switched on (the lexicon is
    // not there yet). The exercise on the board keeps its scansion.
    bool ponedoctior(bool volo);
    // The page has handed the lexicon over (or the program carries it).
    void lexiconparatum() { lexicon_ = true; }

    // ---- the log
    // "Vestigia": the spacer and the summary line go into the log, and the
    // lines to print come back as JSON.
    std::string imprime();
    // The log's rows, cell by cell (JSON).
    std::string acta() const;
    // Why a cell of the log says what it says (Latin-1); empty for nothing.
    std::string ratioactorum(int ordo, int columna) const;

    // Everything the page draws, as JSON. What happens once (a clip to play,
    // an attempt to keep, a message) is in it once, and then forgotten.
    std::string status();

    const exercitatio::Exercitium& exercitium() const { return e_; }
    exercitatio::Exercitium& exercitium() { return e_; }
    int cursor() const { return cursor_; }

private:
    void incipeexercitium();
    void iudicatum(const exercitatio::Consilium& c);
    void explicaiudicium(bool explica); // frames and reasons on the student's rows, or none
    void ponecursorem(int p);
    void sona(exercitatio::Clip c) { sonanda_.push_back(c); }
    std::string ordojson(int ordo) const;

    exercitatio::Exercitium e_;
    exercitatio::Acta acta_;
    exercitatio::Collatio collatio_;
    scansio::Opus opus_ = scansio::Opus::aeneis;
    int numeruslibri_ = scansio::liberinitialis; // 0 while a teacher's text is chosen
    std::optional<scansio::Liber> textus_;
    bool lexicon_ = false;

    // what the window shows
    std::string numerus_;      // "Nunc versum I scandimus"
    std::string chrono_;       // the countdown, a Roman numeral
    bool clepsydra_ = false;   // the countdown runs
    bool horologiumresumendum_ = false;
    bool commentor_ = false;   // the comments' timer runs
    bool revelatum_ = false;   // the engine's rows are shown
    bool pergisneconspicuus_ = false;
    std::string sententia_;    // the verdict in words
    std::array<std::string, 4> status_; // the four counters, as the status bar shows them
    int cursor_ = 0;           // the keyboard's column on the student's rows, 1-based; 0 before the first touch
    int ordoactivus_ = -1;     // the row the keyboard moved to with Up or Down (-1: none asked)
    std::vector<std::uint8_t> iudicia_[2]; // after judging: 0 nothing, 1 wrong, 2 left out, 3 bar left out
    std::vector<std::string> rationes_[4]; // after judging: the reason of each column of each row
    std::chrono::steady_clock::time_point initium_{};

    // what happens once
    std::vector<exercitatio::Clip> sonanda_;
    std::optional<exercitatio::Registrum> servandus_;
    std::string nuntius_;
};

} // namespace facies
