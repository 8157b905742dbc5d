// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The log of the attempts judged in this run, its view as rows of cells, and
// the lines of its printout. Nothing is written to a file: the log lives as
// long as the program runs, and is only ever appended to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "metrum.h"

namespace exercitatio {

struct Exercitium;

// What a log line holds; the printout colours a line by it.
enum class Genus : std::uint8_t {
    notaediscipuli,  // the student's marks
    versusdiscipuli, // "*" and the student's verse, upper case
    notaemagistri,   // the engine's marks, its "?" written "U/-"
    versusmagistri,  // "#" and the engine's verse, upper case
    spatium,         // the blank line before a printout's summary
    summa,           // "Scandere conatus es ..."
};

// The log view: a grid of one-character cells with a fixed first column for
// the "*" and "#" that open the verse rows, so each mark stands over its letter.
struct Ordines {
    static constexpr int latitudo = 625; // pixels
    int columnae = 2;                    // never fewer; grows with the longest row
    int latitudocolumnae = 5;            // pixels, latitudo div columnae once grown
    std::vector<std::string> cellae{""}; // row r, column c: cellae[r][c]; the last row is empty

    // Writes a text into the last row and adds a new empty one.
    void adscribeordinem(const std::string& textus);
};

class Acta {
public:
    // Appends the four lines of an attempt, and its four rows to the view.
    void inscribeconatum(const Exercitium& e);
    // Appends the spacer and the summary line that close a printout.
    void adscribesummam(std::int32_t conatus);

    const std::vector<std::string>& versusscansi() const { return lineae_; }
    // The normalised verse of each attempt logged, in order: the view explains
    // the four rows of entry k from versus()[k].
    const std::vector<std::string>& versus() const { return versus_; }
    // The metre of each attempt logged, in the same order: the view explains
    // a pentameter's rows as a pentameter.
    const std::vector<scansio::Metrum>& metra() const { return metra_; }
    // For each attempt logged, whether its verse was read lexicon first
    // ("Machina doctior"): the view explains it as it was scanned.
    const std::vector<bool>& docta() const { return docta_; }
    const std::vector<Genus>& genera() const { return genera_; }
    const Ordines& ordines() const { return ordines_; }
    bool vacua() const { return lineae_.empty(); }

private:
    void adde(Genus g, std::string linea);

    std::vector<std::string> lineae_;
    std::vector<Genus> genera_;
    std::vector<std::string> versus_;
    std::vector<scansio::Metrum> metra_;
    std::vector<bool> docta_;
    Ordines ordines_;
};

// "Scandere conatus es " + numeral + "  versum." (one) or "  versus." (any other count).
std::string summa(std::int32_t conatus);
// a to z become A to Z; nothing else changes.
std::string maiuscula(std::string s);
// A letter as the Romans cut it in stone: a capital, with both i and j as I and
// both u and v as V. Every other character stays as it is.
char litteraclassica(char c);
// The engine's mark line with its first "?" written as "U/-".
std::string notaeinactis(const std::string& notaemagistri);

// A line as printed: its colour, verse letters as classical capitals (J as I,
// U as V), and a first column that holds the "*" or "#" of a verse line and is
// blank on every other line, so that each mark is printed over its letter.
enum class Color : std::uint8_t { niger, caeruleus, ruber };
struct LineaImpressa {
    std::string textus;
    Color color;
    bool praefixum; // the line opens with "*" or "#"
};
std::vector<LineaImpressa> lineaeimprimendae(const Acta& acta);

} // namespace exercitatio
