// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historia.h"

#include <cstdio>
#include <cstdlib>

#include "json.h"
#include "purgaversum.h"
#include "transcriptio.h"

namespace facies {

int numerusinlibro(const exercitatio::Exercitium& e, const scansio::Liber& liber)
{
    const int n = e.numerusversus;
    if (n < 0 || n >= liber.numerus())
        return 0;
    return scansio::purgaversum(liber.versus(n)) == e.versuspurgatus ? n + 1 : 0;
}

std::string tempusiso(std::time_t t)
{
    std::tm l{};
    localtime_r(&t, &l);
    char dies[32];
    std::strftime(dies, sizeof dies, "%Y-%m-%dT%H:%M:%S", &l);
    const long s = l.tm_gmtoff;
    const long minuta = std::labs(s) / 60;
    char zona[48];
    std::snprintf(zona, sizeof zona, "%c%02ld:%02ld", s < 0 ? '-' : '+', minuta / 60, minuta % 60);
    return std::string(dies) + zona;
}

std::string campus(const std::string& s)
{
    // a blank at either end is quoted too: some spreadsheets trim it otherwise,
    // and the student's mark line begins with blanks
    const bool citandum = s.find_first_of(",\"\n\r") != std::string::npos
        || (!s.empty() && (s.front() == ' ' || s.back() == ' '));
    if (!citandum)
        return s;
    std::string r = "\"";
    for (const char c : s) {
        if (c == '"')
            r += '"';
        r += c;
    }
    return r + '"';
}

namespace {

std::string ordojunctus(const std::vector<std::string>& campi)
{
    std::string r;
    for (std::size_t i = 0; i < campi.size(); ++i) {
        if (i > 0)
            r += ',';
        r += campus(campi[i]);
    }
    return r + "\r\n";
}

std::string modus(const Conatus& c) { return c.tempusexactum ? "tempus" : "laboravi"; }

std::string errata(const Conatus& c)
{
    std::string r;
    for (const auto& [genus, codex] : c.errata) {
        if (!r.empty())
            r += ' ';
        r += genus + ':' + codex;
    }
    return r;
}

} // namespace

std::string caput()
{
    std::vector<std::string> c{"tempus", "liber", "numerus", "versus", "notaediscipuli", "versusdiscipuli",
        "notaemagistri", "versusmagistri"};
    for (const auto n : exercitatio::nominavexillorum)
        c.emplace_back(n);
    c.insert(c.end(), {"secundae", "modus", "errata"});
    return ordojunctus(c);
}

std::string ordo(const Conatus& c)
{
    const auto u = [](const std::string& s) { return scansio::in_utf8(s); };
    std::vector<std::string> f{c.tempus, c.liber, std::to_string(c.numerus), u(c.versus), u(c.notaediscipuli),
        u(c.versusdiscipuli), u(c.notaemagistri), u(c.versusmagistri)};
    for (const bool v : c.vexilla)
        f.emplace_back(v ? "1" : "0");
    f.push_back(std::to_string(c.secundae));
    f.push_back(modus(c));
    f.push_back(errata(c));
    return ordojunctus(f);
}

std::string json(const Conatus& c)
{
    Json j;
    j.obiectum();
    j.clavis("tempus").utf8(c.tempus);
    j.clavis("liber").utf8(c.liber);
    j.clavis("numerus").numerus(c.numerus);
    j.clavis("versus").latine(c.versus);
    j.clavis("notaediscipuli").latine(c.notaediscipuli);
    j.clavis("versusdiscipuli").latine(c.versusdiscipuli);
    j.clavis("notaemagistri").latine(c.notaemagistri);
    j.clavis("versusmagistri").latine(c.versusmagistri);
    for (std::size_t i = 0; i < c.vexilla.size(); ++i)
        j.clavis(exercitatio::nominavexillorum[i]).verum(c.vexilla[i]);
    j.clavis("secundae").numerus(c.secundae);
    j.clavis("modus").utf8(modus(c));
    j.clavis("errata").latine(errata(c));
    j.clavis("tabula").utf8(ordo(c));
    j.finisobiecti();
    return j.cede();
}

} // namespace facies
