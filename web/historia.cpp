// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historia.h"

#include <cstdio>
#include <cstdlib>

#include "json.h"
#include "tabula.h"

namespace facies {

// Turns a judged attempt into the record the page stores. tempusiso renders a time_t as local ISO
// 8601 time with its signed hours:minutes offset from UTC. json writes one Registrum as a single
// flat JSON object through Json: the exercise's lines go in as Latin-1, other text as UTF-8, with
// one boolean per flag, then the judging mode, the mistakes and the CSV row.
std::string tempusiso(std::time_t t)
{
    std::tm l{};
    localtime_r(&t, &l);
    char dies[32];
    std::strftime(dies, sizeof dies, "%Y-%m-%dT%H:%M:%S", &l);
    // tm_gmtoff is in seconds east of UTC; for -18000 the minutes come to 300, giving "-05:00".
    const long s = l.tm_gmtoff;
    const long minuta = std::labs(s) / 60;
    char zona[48];
    std::snprintf(zona, sizeof zona, "%c%02ld:%02ld", s < 0 ? '-' : '+', minuta / 60, minuta % 60);
    return std::string(dies) + zona;
}

std::string json(const exercitatio::Registrum& r, std::string_view opus)
{
    Json j;
    j.obiectum();
    j.clavis("tempus").utf8(r.tempus);
    j.clavis("opus").utf8(opus);
    j.clavis("liber").utf8(r.liber);
    j.clavis("numerus").numerus(r.numerus);
    j.clavis("versus").latine(r.versus);
    j.clavis("notaediscipuli").latine(r.notaediscipuli);
    j.clavis("versusdiscipuli").latine(r.versusdiscipuli);
    j.clavis("notaemagistri").latine(r.notaemagistri);
    j.clavis("versusmagistri").latine(r.versusmagistri);
    for (std::size_t i = 0; i < r.vexilla.size(); ++i)
        j.clavis(exercitatio::nominavexillorum[i]).verum(r.vexilla[i]);
    j.clavis("secundae").numerus(r.secundae);
    j.clavis("modus").utf8(exercitatio::modus(r.tempusexactum));
    j.clavis("errata").latine(exercitatio::tabula::errata(r.errata));
    j.clavis("tabula").utf8(exercitatio::tabula::ordo(r));
    j.finisobiecti();
    return j.cede();
}

} // namespace facies
