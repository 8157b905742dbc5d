// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the help window says about the mouse on the student's two rows, and
// about the works, the pentameter and a teacher's text, one entry per line.
// Tabs and the blanks at the ends of three lines are part of the text, on
// screen and on paper.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace auxilium {

inline constexpr std::array<std::string_view, 45> lineae = {
    "\tQuomodo \"mure\" utendum sit.",
    "",
    "Laboris spatium cancellis qui videri non possunt compositum est.",
    "",
    "1) in superioribus cancellis potes",
    "\t- prosodiam ponere",
    "\t- pedes secernere.",
    "",
    "2) in inferioribus cancellis potes",
    "\t- quasdam litteras elidere ",
    "\t- caesuram ponere.",
    "",
    "\tDe superioribus cancellis",
    "",
    "Primum crucem insuper vocalem move.",
    "",
    "Si a laeva presseris,",
    "\t- primus pressus brevem (U) producet ",
    "\t- secundus pressus longam (_) producet ",
    "\t- tertius pressus omnia delebit.",
    "Si a dextra inter duas litteras presseris,",
    "\t- aut lineam produces ut pedes secernas",
    "\t- aut lineam quae jam ducta est delebis .",
    "",
    "\tDe inferioribus cancellis",
    "",
    "Primum in litteram crucem move.",
    "",
    "Si a laeva presseris,",
    "\t- aut hanc litteram elides",
    "\t- aut litteram quam jam elisa est repones.",
    "Si a dextra inter duas litteras presseris",
    "\t- aut caesuram duces",
    "\t- aut caesuram quae jam ducta est delebis .",
    "",
    "\tDe operibus et de pentametro",
    "",
    "In indice \"Liber\" opus eligis (Aeneis, Metamorphoses, Amores) et librum.",
    "In Amoribus versus impares hexametri sunt, pares pentametri.",
    "Pentametrum ut hexametrum notas, sed quinque lineis pedes secernis :",
    "post pedem I, post pedem II, post syllabam mediam, post pedes III et IV.",
    "Diaeresim, quae post syllabam mediam cadit, pro caesura ponis.",
    "Textus tuus prima linea metrum dicere potest :",
    "\tmetrum: elegi\t\t(hexametri et pentametri alterni)",
    "\tmetrum: hexametri\t(nisi aliud dicitur)",
};

// The whole text, its lines joined by line ends (none after the last).
inline std::string textus()
{
    std::string t(lineae.front());
    for (std::size_t i = 1; i < lineae.size(); ++i) {
        t += '\n';
        t += lineae[i];
    }
    return t;
}

} // namespace auxilium
