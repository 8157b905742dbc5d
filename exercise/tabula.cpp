// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tabula.h"

#include "transcriptio.h"

namespace exercitatio::tabula {

// Writes the attempt history as CSV rows: nomina fixes the column order, campi lays out one
// Registrum's fields in that same order, campus quotes each field as needed and ordo joins a row.
// The eight text columns, one per vexillum, then secundae, modus and errata must stay in step
// between nomina and campi, or rows drift under the header.
std::vector<std::string> nomina()
{
    std::vector<std::string> c{"tempus", "liber", "numerus", "versus", "notaediscipuli", "versusdiscipuli",
        "notaemagistri", "versusmagistri"};
    for (const auto n : nominavexillorum)
        c.emplace_back(n);
    c.insert(c.end(), {"secundae", "modus", "errata"});
    return c;
}

std::string campus(std::string_view s)
{
    // a blank at either end is quoted too: some spreadsheets trim it otherwise,
    // and the student's mark line begins with blanks
    const bool citandum = s.find_first_of(",\"\n\r") != std::string_view::npos
        || (!s.empty() && (s.front() == ' ' || s.back() == ' '));
    if (!citandum)
        return std::string(s);
    std::string r = "\"";
    for (const char c : s) {
        // A quote is doubled inside the quoted field: a"b becomes "a""b".
        if (c == '"')
            r += '"';
        r += c;
    }
    return r + '"';
}

std::string ordo(const std::vector<std::string>& campi)
{
    std::string r;
    for (std::size_t i = 0; i < campi.size(); ++i) {
        if (i > 0)
            r += ',';
        r += campus(campi[i]);
    }
    // CR LF ends every row, the header included.
    return r + "\r\n";
}

std::string caput() { return ordo(nomina()); }

std::string errata(const std::vector<std::pair<std::string, std::string>>& errata)
{
    std::string r;
    for (const auto& [genus, codex] : errata) {
        if (!r.empty())
            r += ' ';
        // Pairs are parted by one space, each written genus:codex; no mistakes give an empty
        // field.
        r += genus + ':' + codex;
    }
    return r;
}

std::vector<std::string> campi(const Registrum& r)
{
    // The verse and the four mark lines are held in Latin-1 and converted here; liber is already
    // UTF-8.
    const auto u = [](const std::string& s) { return scansio::in_utf8(s); };
    std::vector<std::string> f{r.tempus, r.liber, std::to_string(r.numerus), u(r.versus), u(r.notaediscipuli),
        u(r.versusdiscipuli), u(r.notaemagistri), u(r.versusmagistri)};
    for (const bool v : r.vexilla)
        f.emplace_back(v ? "1" : "0");
    f.push_back(std::to_string(r.secundae));
    f.emplace_back(modus(r.tempusexactum));
    f.push_back(errata(r.errata));
    return f;
}

std::string ordo(const Registrum& r) { return ordo(campi(r)); }

} // namespace exercitatio::tabula
