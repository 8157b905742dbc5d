// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// scande: prints the engine's scansion of verses of a book or of verses
// typed in. See `scande --help`.
#include <charconv>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "explica.h"
#include "forma.h"
#include "libri.h"
#include "machina.h"
#include "numerusromanus.h"
#include "purgaversum.h"
#include "transcriptio.h"

namespace {

constexpr const char* usus =
    "Usus (usage):\n"
    "  scande N [N ...]              verses N of the book (1 .. 902 in Book VI), for a reader\n"
    "  scande --all                  every verse of the book, for a reader\n"
    "  scande --text \"VERSUS\" ...    verses typed in (UTF-8), for a reader\n"
    "  scande --text -               verses read from standard input, one per line\n"
    "  scande --tsv N [N ...]        N TAB F TAB verse line TAB mark line (Latin-1)\n"
    "  scande --tsv --all            the same for every verse of the book\n"
    "  scande --tsv -                the same for raw verses on standard input (Latin-1)\n"
    "  scande --stats [--tsv]        how many verses of the book scan, and why the others fail\n"
    "  scande --attempt N \"OPS\"      judge a scripted attempt on verse N of the book\n"
    "  scande --attempt-text \"VERSUS\" \"OPS\"   the same on a verse typed in\n"
    "        OPS: Q<p> quantity, P<p> foot bar, E<p> elision, C<p> caesura; p = column >= 0\n"
    "  scande --explain ...          before N, --all, --text or --tsv: why each mark is what it is\n"
    "        --explain --tsv N [N ...] | --all | -   tab-separated, one line per item:\n"
    "          N recusatio COUNT FORMULAE      a refused verse: how many patterns fit, and which\n"
    "          N syllaba COL POS MARK CODE     each quantity mark, by column\n"
    "          N elisio POS LETTERS CODE       each elision, by position\n"
    "          N caesura COL CODE              the caesura, if found\n"
    "        COL: column of the engine's lines; POS: index in the normalised verse\n"
    "The book, with any of the above (Book VI when neither is given):\n"
    "  --liber N                     book N of the Aeneid, 1 .. 12 or I .. XII\n"
    "  --liber all                   with --stats: every book, one row each, and the total\n"
    "  --textus FILE                 a teacher's text: UTF-8 or Latin-1, one verse per line\n";

int errat(const std::string& quid)
{
    std::cerr << "scande: " << quid << "\n" << usus;
    return 2;
}

// A verse number of the book, 1-based; nothing when the word is not a number in range.
std::optional<int> numerus(const char* verbum, const scansio::Liber& liber, std::string& error)
{
    int n = 0;
    const char* finis = verbum + std::strlen(verbum);
    auto [p, ec] = std::from_chars(verbum, finis, n);
    const int summa = liber.numerus();
    if (ec == std::errc::result_out_of_range || (ec == std::errc{} && p == finis && (n < 1 || n > summa))) {
        error = std::string("numerus versus extra fines: ") + verbum + " (valid range: 1 to " + std::to_string(summa)
            + " in " + scande::ubi(liber) + ")";
        return std::nullopt;
    }
    if (ec != std::errc{} || p != finis || *verbum == '\0') {
        error = std::string("non est numerus versus: \"") + verbum + "\"";
        return std::nullopt;
    }
    return n;
}

void scandetextum(scansio::Machina& m, std::string_view textus)
{
    scansio::purgaversum(textus, m.versusmagistri);
    m.scandeversum();
}

// Standard input, one verse per line, a trailing CR dropped.
template <typename F> void perlineas(F&& f)
{
    std::string linea;
    long n = 0;
    while (std::getline(std::cin, linea)) {
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        f(++n, linea);
    }
}

} // namespace

int attempt(const std::string& versus, int numerusversus, const std::string& ops); // attempt.cpp

int main(int argc, char** argv)
{
    std::vector<std::string> a(argv + 1, argv + argc);
    const scande::Electio electio = scande::eligelibrum(a);
    if (!electio.error.empty())
        return errat(electio.error);
    if (!electio.vitium.empty()) {
        std::cerr << "scande: " << electio.vitium << '\n';
        return 2;
    }
    const scansio::Liber& liber = electio.liber;
    if (a.empty())
        return errat("quid scandam ? (nothing to scan)");
    if (a[0] == "--help" || a[0] == "-h") {
        std::cout << usus;
        return 0;
    }
    // --explain comes first and changes only what is written for each verse
    const bool cur = a[0] == "--explain";
    if (cur) {
        a.erase(a.begin());
        if (a.empty() || a[0] == "--stats" || a[0].starts_with("--attempt"))
            return errat("--explain needs verse numbers, --all, --text or --tsv");
    }
    scansio::Machina m;
    std::string error;

    if (a[0] == "--stats") {
        if (a.size() > 2 || (a.size() == 2 && a[1] != "--tsv"))
            return errat("--stats takes no arguments but --tsv");
        return scande::statistica(electio, a.size() == 2);
    }
    if (a[0] == "--attempt" || a[0] == "--attempt-text") {
        if (a.size() != 3)
            return errat(a[0] + " takes two arguments");
        if (a[0] == "--attempt") {
            auto n = numerus(a[1].c_str(), liber, error);
            if (!n)
                return errat(error);
            return attempt(std::string(liber.versus(*n - 1)), *n, a[2]);
        }
        return attempt(scansio::ex_utf8(a[1]), 0, a[2]);
    }

    const bool tsv = a[0] == "--tsv";
    const bool textus = a[0] == "--text";
    const std::vector<std::string> res(a.begin() + ((tsv || textus) ? 1 : 0), a.end());
    if (res.empty())
        return errat(a[0] + " needs verse numbers, --all or -");

    if (textus) {
        if (res.size() == 1 && res[0] == "-") {
            perlineas([&](long, const std::string& l) {
                const std::string v = scansio::ex_utf8(l);
                if (cur)
                    return scande::explicahumane(std::cout, 0, v);
                scandetextum(m, v);
                scande::scribehumane(std::cout, 0, v, m);
            });
            return 0;
        }
        for (const auto& r : res) {
            const std::string v = scansio::ex_utf8(r);
            if (cur) {
                scande::explicahumane(std::cout, 0, v);
                continue;
            }
            scandetextum(m, v);
            scande::scribehumane(std::cout, 0, v, m);
        }
        return 0;
    }
    if (tsv && res.size() == 1 && res[0] == "-") {
        perlineas([&](long n, const std::string& l) {
            if (cur)
                return scande::explicatsv(std::cout, n, l);
            scandetextum(m, l);
            scande::scribetsv(std::cout, n, m);
        });
        return 0;
    }

    std::vector<int> numeri;
    if (res.size() == 1 && res[0] == "--all") {
        for (int i = 1; i <= liber.numerus(); ++i)
            numeri.push_back(i);
    } else {
        for (const auto& r : res) {
            auto n = numerus(r.c_str(), liber, error);
            if (!n)
                return errat(error);
            numeri.push_back(*n);
        }
    }
    for (int n : numeri) {
        const auto versus = liber.versus(n - 1);
        if (cur) {
            tsv ? scande::explicatsv(std::cout, n, versus) : scande::explicahumane(std::cout, n, versus);
            continue;
        }
        scandetextum(m, versus);
        if (tsv)
            scande::scribetsv(std::cout, n, m);
        else
            scande::scribehumane(std::cout, n, versus, m);
    }
    return std::cout.good() ? 0 : 1;
}
