// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The state of the exercise: one record, owned by the main window for the
// whole run, read and written by the dialogs and by the logic beside it.
//
// An exercise is idle, marking or judged: the record knows which, and moves
// from one to the next at the start of an exercise, at its judging and at
// "Vt pergas".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "liber.h"
#include "machina.h"
#include "metrum.h"
#include "numerusromanus.h"

namespace exercitatio {

// The spoken comments' timer: the first comment of a run comes 10 ms after the
// judging, every later one 1 ms after it, and the next ones 4 s apart.
inline constexpr std::int32_t periodusinitialis = 10;
inline constexpr std::int32_t periodusposterior = 1;
inline constexpr std::int32_t periodusinterclipia = 4000;

enum class Condicio : std::uint8_t {
    otiosa,   // no exercise: a verse may be chosen
    notans,   // the student is marking a verse
    iudicata, // the attempt has been judged; "Vt pergas" leads back
};

// The twelve verdict flags, in the order the record declares them.
inline constexpr int numerusvexillorum = 12;
inline constexpr std::array<std::string_view, numerusvexillorum> nominavexillorum = {
    "nihilactum",   "prosodianulla", "prosodiabona", "prosodiamala", "omniaprava",  "scansionulla",
    "scansiobona",  "scansiomala",   "caesuranulla", "caesurabona",  "caesuramala", "omniarecta",
};

// The engine's lines and working fields come first (versusmagistri,
// notaemagistri, quantitates, ...), then the student's side.
struct Exercitium : scansio::Machina {
    // The normalised verse of the exercise, as it was before the engine and
    // the student wrote their lines (for the explanation after judging).
    std::string versuspurgatus;
    // Its metre, as the book it came from knows it (a hexameter unless chosen otherwise).
    scansio::Metrum metrum = scansio::Metrum::hexametrum;

    // The student's two lines, column for column, and the saved copy of the
    // verse line from which an elided letter is given back.
    std::string notaediscipuli;
    std::string versusdiscipuli;
    std::string versusservatus;

    // The verdict of the last attempt: for an attempt in which something was
    // marked, exactly one flag of each group of three is set.
    bool nihilactum = false;
    bool prosodianulla = false, prosodiabona = false, prosodiamala = false;
    bool omniaprava = false;
    bool scansionulla = false, scansiobona = false, scansiomala = false;
    bool caesuranulla = false, caesurabona = false, caesuramala = false;
    bool omniarecta = false;

    std::int32_t tempuselapsum = 0;    // seconds counted by the clock in this exercise
    std::int32_t gradusmonendi = 0;    // step of the spoken comments: 0 before, 3 after
    std::int32_t periodusmonendi = periodusinitialis; // ms until the next comment
    std::int32_t spatiumtemporis = 90; // seconds allowed for one verse

    // The user's settings; they start each run at these values.
    bool horologiumvolo = true;
    bool sonusvolo = false;
    // "Machina doctior": every verse is read lexicon first, in its metre
    // (Machina::scandedoctius). The choice of a verse and the random
    // draw follow it; the judging, the comparison and the student's marking
    // follow how the verse of the exercise was scanned (exlexico).
    bool doctior = false;

    // Counters shown in the status bar; never reset during a run.
    std::int32_t conatus = 0;
    std::int32_t prosodiaemendata = 0;
    std::int32_t pedesbenesecreti = 0;
    std::int32_t caesurarecteposita = 0;

    std::uint8_t lineaepedum = 0;   // foot bars the student has placed, at most six
    std::int32_t numerusversus = 0; // 0-based index of the verse in its book
    // The book the verse came from, as a record of attempts names it: the
    // Roman numeral of a book of the Aeneid, or a teacher's text's file name.
    std::string liber = numerusromanus(scansio::liberinitialis);

    Condicio condicio = Condicio::otiosa;

    // The twelve verdict flags in the order of nominavexillorum.
    std::array<bool, numerusvexillorum> vexilla() const;

    // Normalises a text into both verse lines and scans it in the metre
    // given, which becomes the exercise's; lexicon first when `doctior` is
    // set. True when the engine accepts the verse (exlexico then says whether
    // it was read lexicon first). A refused verse stays in both lines.
    bool elige(std::string_view textus, scansio::Metrum metrum = scansio::Metrum::hexametrum);

    // The state's part of the start of an exercise on an accepted verse: marking.
    void incipe();

    // "Vt pergas": back to idle. The lines, counters and settings stay.
    void pergisne();

    // Clears the twelve verdict flags.
    void deleiudicium();
};

} // namespace exercitatio
