// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The works the program carries: Vergil's Aeneid in twelve books, Ovid's
// Metamorphoses in fifteen, both in hexameters, and Ovid's Amores in three
// books of elegiac couplets. A book of a work is reached through liber.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace scansio {

enum class Opus : std::uint8_t { aeneis, metamorphoses, amores };

inline constexpr int numerusoperum = 3;
// The works in the order a menu lists them.
inline constexpr std::array<Opus, numerusoperum> opera = {Opus::aeneis, Opus::metamorphoses, Opus::amores};

// The window's caption of each book, book n at index n - 1.
inline constexpr std::array<std::string_view, 12> tituliaeneidos = {
    "P. Vergili Maronis Aeneidos Liber Primus",
    "P. Vergili Maronis Aeneidos Liber Secundus",
    "P. Vergili Maronis Aeneidos Liber Tertius",
    "P. Vergili Maronis Aeneidos Liber Quartus",
    "P. Vergili Maronis Aeneidos Liber Quintus",
    "P. Vergili Maronis Aeneidos Liber Sextus",
    "P. Vergili Maronis Aeneidos Liber Septimus",
    "P. Vergili Maronis Aeneidos Liber Octavus",
    "P. Vergili Maronis Aeneidos Liber Nonus",
    "P. Vergili Maronis Aeneidos Liber Decimus",
    "P. Vergili Maronis Aeneidos Liber Undecimus",
    "P. Vergili Maronis Aeneidos Liber Duodecimus",
};
inline constexpr std::array<std::string_view, 15> titulimetamorphoseon = {
    "P. Ovidi Nasonis Metamorphoseon Liber Primus",
    "P. Ovidi Nasonis Metamorphoseon Liber Secundus",
    "P. Ovidi Nasonis Metamorphoseon Liber Tertius",
    "P. Ovidi Nasonis Metamorphoseon Liber Quartus",
    "P. Ovidi Nasonis Metamorphoseon Liber Quintus",
    "P. Ovidi Nasonis Metamorphoseon Liber Sextus",
    "P. Ovidi Nasonis Metamorphoseon Liber Septimus",
    "P. Ovidi Nasonis Metamorphoseon Liber Octavus",
    "P. Ovidi Nasonis Metamorphoseon Liber Nonus",
    "P. Ovidi Nasonis Metamorphoseon Liber Decimus",
    "P. Ovidi Nasonis Metamorphoseon Liber Undecimus",
    "P. Ovidi Nasonis Metamorphoseon Liber Duodecimus",
    "P. Ovidi Nasonis Metamorphoseon Liber Tertius Decimus",
    "P. Ovidi Nasonis Metamorphoseon Liber Quartus Decimus",
    "P. Ovidi Nasonis Metamorphoseon Liber Quintus Decimus",
};
inline constexpr std::array<std::string_view, 3> tituliamorum = {
    "P. Ovidi Nasonis Amorum Liber Primus",
    "P. Ovidi Nasonis Amorum Liber Secundus",
    "P. Ovidi Nasonis Amorum Liber Tertius",
};

struct DescriptioOperis {
    Opus opus;
    std::string_view nomen;       // "aeneis", "metamorphoses", "amores": the command line's word, and a setting's
    std::string_view titulus;     // "Aeneis", "Metamorphoses", "Amores": how a menu names it
    std::string_view abbreviatio; // "Aen.", "Met.", "Am.": how a book of it is cited ("Met. III")
    int libri;                    // how many books: 12, 15, 3
    bool elegi;                   // elegiac couplets: a hexameter, then a pentameter
    std::span<const std::string_view> tituli; // the caption of each book
};

inline constexpr std::array<DescriptioOperis, numerusoperum> descriptiones = {{
    {Opus::aeneis, "aeneis", "Aeneis", "Aen.", 12, false, tituliaeneidos},
    {Opus::metamorphoses, "metamorphoses", "Metamorphoses", "Met.", 15, false, titulimetamorphoseon},
    {Opus::amores, "amores", "Amores", "Am.", 3, true, tituliamorum},
}};

constexpr const DescriptioOperis& descriptio(Opus o) { return descriptiones[static_cast<std::size_t>(o)]; }

// The work a word names: its name ("metamorphoses"), its title ("Metamorphoses")
// or its abbreviation with or without the full stop ("Met.", "met"); in
// capitals or not. Nothing for any other word.
std::optional<Opus> opusexnomine(std::string_view verbum);

// A book of a work named by its number alone: "3", "III", "iii" (Roman
// numerals as the program writes them); 0 when it is none of the work's books.
int numeruslibri(Opus opus, std::string_view verbum);

// A work and one of its books, as a citation names them: "Met. III", "Am. 2",
// "aen. vi", "Met.III"; the number in digits or in Roman numerals as the
// program writes them. Nothing unless the work is named and the book is one of it.
struct LocusOperis {
    Opus opus;
    int liber;
};
std::optional<LocusOperis> librumexcitatione(std::string_view citatio);

} // namespace scansio
