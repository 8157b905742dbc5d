// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Which book scande reads: --opus W (aeneis, metamorphoses, amores) and
// --liber N (a book of that work, or cited with the work: "Met. III"; "all"
// with --stats), or --textus FILE, a teacher's text; Book VI of the Aeneid
// when none is given, and Book I of a work named without a book.
#pragma once

#include <string>
#include <vector>

#include "liber.h"
#include "opera.h"
#include "pensum.h"

namespace scande {

struct Electio {
    scansio::Liber liber = scansio::liber(scansio::liberinitialis);
    scansio::Opus opus = scansio::Opus::aeneis; // the work of --liber all
    bool omnes = false;  // --liber all: every book of the work, one row each, and the total
    std::string error;   // a bad option, to be told with the usage
    std::string vitium;  // a text that cannot be used, told on its own
};

// The book that --opus, --liber and --textus name (each empty when not
// given); "all" only for the statistics. With `doctior` a teacher's text needs
// a line that scans lexicon first, not necessarily by the rules.
Electio eligelibrum(const std::string& liber, const std::string& textus, const std::string& opus, bool statistica,
    bool doctior = false);

// How scande names a book in its messages: "book VI" of the Aeneid, "Met. III"
// or "Am. II" of Ovid, or the text's file name.
std::string ubi(const scansio::Liber& liber);

// --stats: how many lines of the book scan, and why the others are refused;
// with --liber all a table of every book of the work and the total, appended
// to `out`. The TSV form writes digits: book, lines, scanned, no pattern, two
// patterns, three or more. With `doctior` the lines are read lexicon first,
// and the rules' count stands beside theirs with the lines both scan but a
// student marks otherwise (TSV: book, lines, by the rules, lexicon first,
// otherwise, no pattern, two patterns, three or more; the refusals are those
// lexicon first). Each line is scanned in its own metre; a book of elegiac
// couplets has two more columns at the end: its pentameters, and how many of
// them scan. With a pensum only its verses of each book are counted. Returns
// the exit status.
int statistica(std::string& out, const Electio& e, bool tsv, bool doctior = false,
    const exercitatio::Pensum* pensum = nullptr);

} // namespace scande
