// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// scande: prints the engine's scansion of verses of the corpus or of verses
// typed in. See `scande --help`.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "attempt.h"
#include "corpus.h"
#include "forma.h"
#include "machina.h"
#include "numerusromanus.h"
#include "purgaversum.h"
#include "scriptio.h"
#include "transcriptio.h"

namespace {

using scande::queritur;
using scande::Scriptor;

constexpr const char* usus =
    "Usus (usage):\n"
    "  scande N [N ...]              corpus verses N (1 .. 902), for a reader\n"
    "  scande --all                  every corpus verse, for a reader\n"
    "  scande --text \"VERSUS\" ...    verses typed in (UTF-8), for a reader\n"
    "  scande --text -               verses read from standard input, one per line\n"
    "  scande --tsv N [N ...]        N TAB F TAB verse line TAB mark line (Latin-1)\n"
    "  scande --tsv --all            the same for every corpus verse\n"
    "  scande --tsv -                the same for raw verses on standard input (Latin-1)\n"
    "  scande --stats                how many corpus verses scan, and why the others fail\n"
    "  scande --attempt N \"OPS\"      judge a scripted attempt on corpus verse N\n"
    "  scande --attempt-text \"VERSUS\" \"OPS\"   the same on a verse typed in\n"
    "        OPS: Q<p> quantity, P<p> foot bar, E<p> elision, C<p> caesura;\n"
    "        p = column of the student's line, counted from 1 (0: a release beside the cells)\n"
    "  N is a number (7) or a Roman numeral as scande writes it, in capitals or not\n"
    "  (VII, vii; not IIII or VX). Only the first 255 characters of a verse are read.\n"
    "  --  ends the options: every argument after it is a number or a verse.\n";

// Exit statuses besides 0 (and 1, an attempt on a verse the engine cannot scan).
constexpr int perperam = 2; // the command line is wrong
constexpr int deficit = 3;  // reading or writing failed

int errat(const std::string& quid)
{
    queritur(quid);
    std::fputs(usus, stderr);
    return perperam;
}

enum class Modus { lector, tsv, textus, statistica, conatus, conatustextus };

// What the command line asks for.
struct Mandatum {
    Modus modus = Modus::lector;
    std::vector<std::string> modi; // the options that chose a mode, in order
    bool omnes = false;            // --all
    bool auxilium = false;         // --help: the usage, and nothing else
    std::vector<std::string> res;  // the operands: numbers, verses, "-" or OPS
};

// The options: each chooses a mode or turns on a switch. (An option that
// takes a value would name the field of Mandatum that the next argument fills.)
// What the operands must be is checked once the whole line is read.
struct Optio {
    std::string_view nomen;
    std::string_view brevis; // or empty
    std::optional<Modus> modus;
    bool Mandatum::*signum;
};

constexpr Optio optiones[] = {
    {"--help", "-h", std::nullopt, &Mandatum::auxilium},
    {"--tsv", "", Modus::tsv, nullptr},
    {"--text", "", Modus::textus, nullptr},
    {"--stats", "", Modus::statistica, nullptr},
    {"--attempt", "", Modus::conatus, nullptr},
    {"--attempt-text", "", Modus::conatustextus, nullptr},
    {"--all", "", std::nullopt, &Mandatum::omnes},
};

// An option is "-" and a letter or "--" and a word; "-" alone stands for
// standard input, and "-1" is a (wrong) verse number.
bool optioest(std::string_view a)
{
    return a.size() >= 2 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9');
}

std::optional<Mandatum> lege(const std::vector<std::string>& a, std::string& error)
{
    Mandatum m;
    bool operanda = false; // after "--" every argument is an operand
    for (const std::string& x : a) {
        if (operanda || !optioest(x)) {
            m.res.push_back(x);
            continue;
        }
        if (x == "--") {
            operanda = true;
            continue;
        }
        const Optio* o = nullptr;
        for (const Optio& c : optiones)
            if (x == c.nomen || (!c.brevis.empty() && x == c.brevis))
                o = &c;
        if (o == nullptr) {
            error = "optio ignota: " + x + " (unknown option)";
            return std::nullopt;
        }
        if (o->modus) {
            m.modus = *o->modus;
            m.modi.push_back(x);
        } else {
            m.*(o->signum) = true;
        }
    }
    if (!m.auxilium && m.modi.size() > 1) {
        error = m.modi[0] + " and " + m.modi[1] + " do not go together";
        return std::nullopt;
    }
    return m;
}

// A corpus verse number, 1-based, in Arabic or Roman numerals; nothing when
// the word is not a number in range.
std::optional<int> numerus(const std::string& verbum, std::string& error)
{
    const int summa = scansio::corpus::numerus();
    const std::string fines = " (valid range: 1 to " + std::to_string(summa) + ", I to " + numerusromanus(summa) + ")";
    if (!verbum.empty() && verbum.find_first_not_of("IVXLCDMivxlcdm") == std::string::npos) {
        const auto n = numerusexromano(verbum);
        if (!n) {
            error = "numerus romanus male scriptus: \"" + verbum
                + "\" (write it as scande writes numbers: IV, not IIII; IX, not VIIII; no VX or IC)";
            return std::nullopt;
        }
        if (*n > summa) {
            error = "numerus versus extra fines: " + verbum + fines;
            return std::nullopt;
        }
        return *n;
    }
    int n = 0;
    const char* initium = verbum.data();
    const char* finis = initium + verbum.size();
    const auto [p, ec] = std::from_chars(initium, finis, n);
    if (ec == std::errc::result_out_of_range || (ec == std::errc{} && p == finis && (n < 1 || n > summa))) {
        error = "numerus versus extra fines: " + verbum + fines;
        return std::nullopt;
    }
    if (verbum == "-") {
        error = "- (standard input) goes with --text or --tsv, alone";
        return std::nullopt;
    }
    if (ec != std::errc{} || p != finis || verbum.empty()) {
        error = "non est numerus versus: \"" + verbum + "\"";
        return std::nullopt;
    }
    return n;
}

void scandetextum(scansio::Machina& m, std::string_view textus)
{
    scansio::purgaversum(textus, m.versusmagistri);
    m.scandeversum();
}

// The output written out, and a failure to write reported; the exit status.
int fini(Scriptor& exitus, int status)
{
    if (!exitus.effunde()) {
        queritur("scribere non possum", exitus.error());
        return deficit;
    }
    return status;
}

// Standard input, one verse per line, through f(line number, line, cut); the
// answers go out whenever the input would make us wait. The exit status.
template <typename F> int perlineas(Scriptor& exitus, F&& f)
{
    scande::Lector lector(0, exitus);
    std::string linea;
    bool decurtata = false;
    long n = 0;
    while (exitus.error() == 0 && lector.linea(linea, decurtata)) {
        f(++n, linea, decurtata);
        exitus.satis();
    }
    if (lector.error() != 0) {
        exitus.effunde(); // what was read before the failure is not lost
        queritur("legere non possum", lector.error());
        return deficit;
    }
    return fini(exitus, 0);
}

int statistica(Scriptor& exitus)
{
    scansio::Machina m;
    int facti = 0, nulli = 0, duo = 0, plures = 0;
    for (int i = 0; i < scansio::corpus::numerus(); ++i) {
        scandetextum(m, scansio::corpus::versus(i));
        const int c = scande::congruentes(m);
        if (m.scansiofacta)
            ++facti;
        else if (c == 0)
            ++nulli;
        else if (c == 2)
            ++duo;
        else
            ++plures;
    }
    exitus.acervus()
        .append("Versus in libro : ").append(numerusromanus(scansio::corpus::numerus()))
        .append("\nScansi : ").append(numerusromanus(facti))
        .append("\nNullum schema congruit : ").append(numerusromanus(nulli))
        .append("\nDuo schemata congruunt : ").append(numerusromanus(duo))
        .append("\nTria aut plura schemata congruunt : ").append(numerusromanus(plures))
        .append("\n");
    return fini(exitus, 0);
}

// --text: typed verses, or standard input with "-".
int textus(const Mandatum& a, Scriptor& exitus)
{
    if (a.omnes)
        return errat("--text scans verses typed in, not the corpus (for every corpus verse: scande --all)");
    if (a.res.empty())
        return errat("--text needs verses in quotes, or - for standard input");
    scansio::Machina m;
    const auto scribe = [&](std::string_view linea, bool decurtata) {
        const std::string v = scande::versusscriptus(linea, decurtata);
        scandetextum(m, v);
        scande::scribehumane(exitus.acervus(), 0, v, m, decurtata);
    };
    if (a.res.size() == 1 && a.res[0] == "-")
        return perlineas(exitus, [&](long, const std::string& l, bool decurtata) { scribe(l, decurtata); });
    for (const auto& r : a.res) {
        scribe(r, false);
        exitus.satis();
    }
    return fini(exitus, 0);
}

// Corpus verses by number or all of them, for a reader or as TSV; with --tsv,
// "-" reads raw verses from standard input.
int corpus(const Mandatum& a, Scriptor& exitus)
{
    const bool tsv = a.modus == Modus::tsv;
    scansio::Machina m;
    if (tsv && !a.omnes && a.res.size() == 1 && a.res[0] == "-")
        return perlineas(exitus, [&](long n, const std::string& l, bool) {
            scandetextum(m, l);
            scande::scribetsv(exitus.acervus(), n, m);
        });
    if (a.omnes && !a.res.empty())
        return errat("--all takes no verse numbers");
    if (!a.omnes && a.res.empty())
        return errat(tsv ? "--tsv needs verse numbers, --all or -" : "quid scandam ? (nothing to scan)");

    std::vector<int> numeri;
    std::string error;
    if (a.omnes) {
        for (int i = 1; i <= scansio::corpus::numerus(); ++i)
            numeri.push_back(i);
    }
    for (const auto& r : a.res) {
        const auto n = numerus(r, error);
        if (!n)
            return errat(error);
        numeri.push_back(*n);
    }
    for (int n : numeri) {
        const auto versus = scansio::corpus::versus(n - 1);
        scandetextum(m, versus);
        if (tsv)
            scande::scribetsv(exitus.acervus(), n, m);
        else
            scande::scribehumane(exitus.acervus(), n, versus, m);
        exitus.satis();
        if (exitus.error() != 0)
            break;
    }
    return fini(exitus, 0);
}

int conatus(const Mandatum& a, Scriptor& exitus)
{
    const std::string& nomen = a.modi[0];
    if (a.res.size() != 2 || a.omnes)
        return errat(nomen + (a.modus == Modus::conatus ? " takes two arguments: N and \"OPS\""
                                                        : " takes two arguments: \"VERSUS\" and \"OPS\""));
    if (a.modus == Modus::conatustextus) {
        bool decurtatus = false;
        const std::string versus = scande::versusscriptus(a.res[0], decurtatus);
        return fini(exitus, scande::attempt(exitus.acervus(), versus, 0, a.res[1]));
    }
    std::string error;
    const auto n = numerus(a.res[0], error);
    if (!n)
        return errat(error);
    const std::string versus(scansio::corpus::versus(*n - 1));
    return fini(exitus, scande::attempt(exitus.acervus(), versus, *n, a.res[1]));
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto a = lege(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!a)
        return errat(error);
    Scriptor exitus(1);
    if (a->auxilium) {
        exitus.acervus() = usus;
        return fini(exitus, 0);
    }
    switch (a->modus) {
    case Modus::statistica:
        if (!a->res.empty() || a->omnes)
            return errat("--stats takes no arguments");
        return statistica(exitus);
    case Modus::conatus:
    case Modus::conatustextus: return conatus(*a, exitus);
    case Modus::textus: return textus(*a, exitus);
    case Modus::tsv:
    case Modus::lector: return corpus(*a, exitus);
    }
    return perperam;
}
