// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Exercitatio: the drill, which draws the next verse for this student from
// his history.
//
// It reads the attempts as the history keeps them (the desktop's SQLite file
// and the browser's store alike), oldest first:
//   - each rule's weakness: of the recent attempts on verses that need the
//     rule (gradus.h), the share on which it was missed, recent attempts
//     counting more (each attempt back weighs `decessio` times the one
//     after it; the last `recentes` count). A mistake counts against the
//     rules its code names; an attempt right on the counts a rule belongs to
//     counts for it; a rule never practised is unknown, as weak as a coin's
//     toss;
//   - the level reached: the highest level whose last ten attempts on verses
//     in reach were right on all three counts. An attempt judged with
//     nothing marked earns no credit: it is never right;
//   - the verses drawn lately: no verse comes again within fifty drawn,
//     whatever the work they were drawn from.
// A verse is drawn among those in reach (a work's books, a book, a pensum)
// that the engine scans, of the level reached or below or one level above,
// each as likely as the weakest rule it needs is weak (squared), beside a
// small chance for every verse. The drill is deterministic given the history
// and the seed.
//
// The window's part: build an Exercitatio from the history when the drill
// starts (or the history or the reading change), circumscribe() it when the
// student chooses another work or pensum, call proximus() for each verse, and
// adde() with each attempt judged, as it is written to the history; gradus()
// is the level for the status bar.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exercitium.h"
#include "gradus.h"
#include "opera.h"
#include "pensum.h"

namespace exercitatio {

// One attempt as the history keeps it.
struct Conatus {
    // The book as the history names it: "VI" (the Aeneid), "Met. III",
    // "Am. I", or a teacher's text's file name.
    std::string liber;
    int numerus = 0; // the verse's number in the book, 1 ..; 0 for a verse typed in
    std::array<bool, numerusvexillorum> vexilla {}; // in the order of nominavexillorum
    std::vector<std::pair<std::string, std::string>> errata; // genus and code of each mistake
    bool vacuus = false; // judged with nothing marked (nihilactum): no credit

    bool vexillum(std::string_view nomen) const;
    // Right on all three counts, and something was marked.
    bool recte() const;
};

// The verse of the program's books an attempt was on; nothing for a verse
// typed in or a teacher's text.
std::optional<Locus> locusconatus(const Conatus& c);

// Where the drill draws from.
struct Ambitus {
    std::vector<std::pair<scansio::Opus, int>> libri; // the books
    std::optional<Pensum> pensum; // and only the pensum's verses of them
    bool doctior = false; // levels as read lexicon first ("Machina doctior")

    // Every book of a work; one book; a pensum's verses.
    static Ambitus opus(scansio::Opus o, bool doctior);
    static Ambitus liber(scansio::Opus o, int liber, bool doctior);
    static Ambitus expenso(const Pensum& p, bool doctior);

    friend bool operator==(const Ambitus& a, const Ambitus& b);
};

// How a rule has gone in the recent attempts that needed it, each weighed by
// how recent it is: the share right is recte / tentata (Progressus's mastery).
struct Peritia {
    double recte = 0; // the weight of the attempts right on it
    double tentata = 0; // the weight of the attempts that needed it, or missed it
};

// A verse drawn, and why.
struct Delectus {
    Locus locus;
    int gradus = 0;
    Regula regula = Regula::numerus; // the weakest rule it needs
    double infirmitas = 0; // how weak that rule is
};

class Exercitatio {
public:
    static constexpr int memoria = 50; // no verse again within the last fifty drawn
    static constexpr int series = 10; // a level is reached by ten attempts right in a row
    static constexpr int recentes = 400; // the attempts that weigh a rule
    static constexpr double decessio = 0.97; // the weight of an attempt against the one after it
    static constexpr double fundus = 0.02; // every verse's chance beside its weakest rule's

    Exercitatio(Ambitus ambitus, std::span<const Conatus> historia, std::uint64_t semen);

    // The next verse; nothing when the engine scans no verse in reach.
    std::optional<Delectus> proximus();
    // An attempt judged, as the history keeps it.
    void adde(const Conatus& c);
    // Draw from elsewhere (another work, a pensum): the verses in reach and
    // the level reached are those of the new reach, read from the history;
    // the verses drawn lately are still kept from coming again.
    void circumscribe(Ambitus ambitus, std::span<const Conatus> historia);
    const Ambitus& ambitus() const { return ambitus_; }

    // The level reached, 0 (none yet) to 6.
    int gradus() const;
    // How weak a rule is, 0 (never missed) to 1; 0.5 for a rule never practised.
    double infirmitas(Regula r) const;
    // The same as a share right of the recent attempts that needed it.
    Peritia peritia(Regula r) const;
    // How many verses are in reach.
    std::size_t numerus() const { return candidati_.size(); }

private:
    struct Candidatus {
        Locus locus;
        Requisita requisita;
    };
    // What one attempt tells.
    struct Indicium {
        Regulae necessariae = 0; // the rules its verse needs (0 for a verse unknown)
        Regulae erratae = 0; // the rules its mistakes count against
        std::uint8_t rectae = 0; // the counts it was right on (Numerus)
        bool vacuus = false;
    };

    std::optional<Requisita> requisita(const Conatus& c) const;
    // The verses in reach, none drawn yet.
    void colligecandidatos();
    // The level reached and the rules' weights from the history; with
    // `tracti`, the verses drawn lately too.
    void lege(std::span<const Conatus> historia, bool tracti);
    Indicium indicium(const Conatus& c, const std::optional<Requisita>& q) const;
    void trahe(const Locus& l);
    std::optional<std::size_t> index(const Locus& l) const;
    bool inambitu(const Locus& l) const; // of the books (and pensum) drawn from
    std::array<Peritia, numerusregularum> peritiae() const;
    std::array<double, numerusregularum> infirmitates() const;

    Ambitus ambitus_;
    std::vector<Candidatus> candidati_; // by locus
    std::mt19937_64 alea_;
    std::vector<Indicium> indicia_; // the last `recentes` attempts, oldest first
    std::array<std::vector<bool>, gradusmaximus + 1> series_; // per level, its last ten attempts, oldest first
    std::deque<Locus> tracti_; // the last `memoria` verses drawn or attempted, of any reach, oldest first
    std::vector<long> tractus_; // per candidate: when it was last drawn (-memoria - 1: never)
    long numerustractuum_ = 0;
    std::optional<std::size_t> pendens_; // drawn, and not yet attempted
};

// The level reached after each attempt of a history, for a chart of its course.
std::vector<int> gradusadepti(std::span<const Conatus> historia, bool doctior);

// How many of a pensum's verses were scanned right at least once.
int perfecti(const Pensum& p, std::span<const Conatus> historia);

} // namespace exercitatio
