// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// scande: prints the engine's scansion of verses of a book or of verses typed
// in, and why each mark is what it is. See `scande --help`.
#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "attempt.h"
#include "doctissima.h"
#include "explica.h"
#include "forma.h"
#include "gradus_libri.h"
#include "gradus_versuum.h"
#include "historia_lecta.h"
#include "libri.h"
#include "machina.h"
#include "metrum.h"
#include "numerusromanus.h"
#include "pensum.h"
#include "purgaversum.h"
#include "recita.h"
#include "scriptio.h"
#include "transcriptio.h"

namespace {

using scande::queritur;
using scande::Scriptor;

// The usage text: errat writes it to standard error after every command-line error, and --help
// writes it to standard output through the same buffer as any other output.
constexpr const char* usus =
    "Usus (usage):\n"
    "  scande N [N ...]              verses N of the book (1 .. 902 in Book VI of the Aeneid), for a reader\n"
    "  scande --all                  every verse of the book, for a reader\n"
    "  scande --text \"VERSUS\" ...    verses typed in (UTF-8), for a reader\n"
    "  scande --text -               verses read from standard input, one per line\n"
    "  scande --tsv N [N ...]        N TAB F TAB verse line TAB mark line (Latin-1)\n"
    "  scande --tsv --all            the same for every verse of the book\n"
    "  scande --tsv -                the same for raw verses on standard input (Latin-1)\n"
    "  scande --stats [--tsv]        how many verses of the book scan, and why the others fail\n"
    "  scande --attempt N \"OPS\"      judge a scripted attempt on verse N of the book\n"
    "  scande --attempt-text \"VERSUS\" \"OPS\"   the same on a verse typed in\n"
    "        OPS: Q<p> quantity, P<p> foot bar, E<p> elision, C<p> caesura;\n"
    "        p = column of the student's line, counted from 1 (0: a release beside the cells)\n"
    "  scande --explain ...          with N, --all, --text or --tsv: why each mark is what it is\n"
    "        --explain --tsv N [N ...] | --all | -   tab-separated, one line per item:\n"
    "          N recusatio COUNT FORMULAE      a refused verse: how many patterns fit, and which\n"
    "          N syllaba COL POS MARK CODE     each quantity mark, by column\n"
    "          N elisio POS LETTERS CODE       each elision, by position\n"
    "          N caesura COL CODE              the caesura (a pentameter's diaeresis), if found\n"
    "        COL: column of the engine's lines; POS: index in the normalised verse\n"
    "  scande --recita N --wav FILE [--tympanum]   verse N read aloud in its metre (Latin voice;\n"
    "                                with --tympanum a drum): FILE a WAVE file, mono, 16 bit; on standard\n"
    "                                output its plan, letters TAB _ or U TAB start_ms TAB duration_ms TAB ictus 1/0\n"
    "  scande --gradus N [N ...] | --all   each verse's level, I to VI, and the rules it needs\n"
    "  scande --gradus --tsv [N ...|-]     N TAB level (0: the engine refuses the line), every line by default\n"
    "  scande --gradus --stats [--tsv]     how many verses of the book have each level\n"
    "  scande --exercitatio N --historia FILE [--semen S]   the next N verses the drill draws for the\n"
    "                                student whose history (historia.sqlite, read only) FILE is, one a line:\n"
    "                                book TAB verse TAB level; from the twelve books of the Aeneid unless\n"
    "                                --opus, --liber or --pensum says otherwise; S a number (0 by default)\n"
    "The book, with any of the above (Book VI of the Aeneid when none is given):\n"
    "  --opus W                      the work: aeneis (12 books), metamorphoses (15) or amores (3),\n"
    "                                or Aen., Met., Am.; its Book I when no --liber is given\n"
    "  --liber N                     book N of the work (the Aeneid by default), 1 .. 15 or I .. XV\n"
    "  --liber \"Met. III\"            a book cited with its work: Aen., Met., Am. and its number\n"
    "  --liber all                   with --stats: every book of the work, one row each, and the total\n"
    "  --textus FILE                 a teacher's text: UTF-8 or Latin-1, one verse per line; a first\n"
    "                                line \"metrum: elegi\" makes its verses couplets\n"
    "  Each line is scanned in its metre: in the Amores (and a text of couplets) every second\n"
    "  verse is a pentameter; --stats then also counts the pentameters (two more TSV columns).\n"
    "  --pensum FILE                 only the verses of a teacher's assignment (UTF-8, one range a line:\n"
    "                                Aen. I 1-209, Met. III 339-510, Am. I 1-30; # a comment; a first line\n"
    "                                titulus: ...), in any mode that reads the book's verses\n"
    "  --metrum M                    verses typed in or read with --tsv -: hexametri (the default),\n"
    "                                pentametri, or elegi (a hexameter and a pentameter in turn)\n"
    "  N is a number (7) or a Roman numeral as scande writes it, in capitals or not\n"
    "  (VII, vii; not IIII or VX). Only the first 255 characters of a verse are read.\n"
    "  --  ends the options: every argument after it is a number or a verse.\n"
    "With any of the above:\n"
    "  --doctior                     every verse read lexicon first (Machina doctior): the lexicon\n"
    "                                of natural vowel lengths and its lists of words decide\n"
    "                                syllables and lengths before the rules; --stats also counts\n"
    "                                the verses the rules scan, and those marked otherwise\n"
    "        --explain --tsv also:   N figura POS LETTERS CODE   letters read otherwise than by\n"
    "                                the rules (synizesis, consonans, hypermetrus, ...)\n";

// Exit statuses besides 0 (and 1, an attempt on a verse the engine cannot scan).
constexpr int perperam = 2; // the command line is wrong
// Also returned when the history for --exercitatio cannot be read; a later failure to write the
// output turns any status into this one (see fini).
constexpr int deficit = 3;  // reading or writing failed

// Reports a command-line error and then the usage on standard error. It returns perperam so that
// main and each mode can end with `return errat(...)`.
int errat(const std::string& quid)
{
    queritur(quid);
    std::fputs(usus, stderr);
    return perperam;
}

// One value for each option that chooses a mode. lector is what is left when no mode option is
// given: verse numbers or --all, printed for a reader.
enum class Modus { lector, tsv, textus, statistica, conatus, conatustextus, recitatio, exercitatio };

// What the command line asks for.
struct Mandatum {
    // The mode of the last mode option read. lege afterwards refuses two modes, except --stats
    // with --tsv.
    Modus modus = Modus::lector;
    // Every mode option is pushed each time it appears, so a repeated one also counts. For example
    // "--stats --stats" gives two entries and the error "--stats and --stats do not go together".
    std::vector<std::string> modi; // the options that chose a mode, in order
    bool omnes = false;            // --all
    bool auxilium = false;         // --help: the usage, and nothing else
    bool explica = false;          // --explain: the reasons instead of the lines
    bool tsv = false;              // --tsv, also beside --stats
    bool doctior = false;          // --doctior: every verse read lexicon first
    bool tympanum = false;         // --tympanum: --recita beats a drum instead of speaking
    bool gradus = false;           // --gradus: each verse's level instead of its scansion
    // lege lets only one of these two be set, and only once, so a run names one book at most.
    std::string liber, textus;     // --liber N, --textus FILE
    std::string wav;               // --wav FILE: where --recita writes
    std::string opus, metrum;      // --opus W, --metrum M
    std::string pensum;            // --pensum FILE
    std::string historia, semen;   // --historia FILE, --semen S: for --exercitatio
    std::vector<std::string> res;  // the operands: numbers, verses, "-" or OPS
};

// The options: each chooses a mode, turns on a switch or takes the next
// argument as its value. What the operands must be is checked once the whole
// line is read.
struct Optio {
    // The long name, matched against the whole argument.
    std::string_view nomen;
    std::string_view brevis; // or empty
    // Set when the option chooses a mode. --tsv both chooses a mode and sets a switch, so m.tsv
    // stays true when --stats takes the mode over.
    std::optional<Modus> modus;
    // The bool member of Mandatum that the option sets to true, or nullptr.
    bool Mandatum::*signum;
    // The string member of Mandatum that the next argument fills, or nullptr. lege checks it
    // before signum and modus, so a valued option does nothing else.
    std::string Mandatum::*valor;
};

// Searched from start to end for each option argument. --help is the only entry with a short form.
constexpr Optio optiones[] = {
    {"--help", "-h", std::nullopt, &Mandatum::auxilium, nullptr},
    {"--tsv", "", Modus::tsv, &Mandatum::tsv, nullptr},
    {"--text", "", Modus::textus, nullptr, nullptr},
    {"--stats", "", Modus::statistica, nullptr, nullptr},
    {"--attempt", "", Modus::conatus, nullptr, nullptr},
    {"--attempt-text", "", Modus::conatustextus, nullptr, nullptr},
    {"--all", "", std::nullopt, &Mandatum::omnes, nullptr},
    {"--explain", "", std::nullopt, &Mandatum::explica, nullptr},
    {"--doctior", "", std::nullopt, &Mandatum::doctior, nullptr},
    {"--liber", "", std::nullopt, nullptr, &Mandatum::liber},
    {"--textus", "", std::nullopt, nullptr, &Mandatum::textus},
    {"--recita", "", Modus::recitatio, nullptr, nullptr},
    {"--tympanum", "", std::nullopt, &Mandatum::tympanum, nullptr},
    {"--wav", "", std::nullopt, nullptr, &Mandatum::wav},
    {"--opus", "", std::nullopt, nullptr, &Mandatum::opus},
    {"--metrum", "", std::nullopt, nullptr, &Mandatum::metrum},
    {"--gradus", "", std::nullopt, &Mandatum::gradus, nullptr},
    {"--pensum", "", std::nullopt, nullptr, &Mandatum::pensum},
    {"--exercitatio", "", Modus::exercitatio, nullptr, nullptr},
    {"--historia", "", std::nullopt, nullptr, &Mandatum::historia},
    {"--semen", "", std::nullopt, nullptr, &Mandatum::semen},
};

// An option is "-" and a letter or "--" and a word; "-" alone stands for
// standard input, and "-1" is a (wrong) verse number.
bool optioest(std::string_view a)
{
    // Worked cases: "-" (size 1) is an operand; "-7" is an operand that numerus later refuses as
    // out of range; "--all" and "-h" are options; "-x" is an option that lege reports as unknown.
    return a.size() >= 2 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9');
}

// Reads the arguments that follow the program name into a Mandatum. Operands keep their order in
// res. On failure it returns nothing and leaves the message in `error`. Only clashes between
// options are checked here; each mode checks its own operands.
std::optional<Mandatum> lege(const std::vector<std::string>& a, std::string& error)
{
    Mandatum m;
    bool operanda = false; // after "--" every argument is an operand
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string& x = a[i];
        // Anything that is not an option, or anything after "--", is an operand. This is how "-"
        // and verses that start with a letter reach res.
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
        // An argument that looks like an option but matches no entry is refused outright, rather
        // than kept as an operand.
        if (o == nullptr) {
            error = "optio ignota: " + x + " (unknown option)";
            return std::nullopt;
        }
        // The next argument is taken as the value even when it looks like an option. An empty
        // argument is refused, because an empty string is how "not given" is tested later on.
        if (o->valor) {
            if (i + 1 == a.size() || a[i + 1].empty()) {
                error = x + " needs a value";
                return std::nullopt;
            }
            // --liber and --textus share one slot. "--liber VI --textus f.txt" fails with "one
            // book at a time", and so does "--liber VI --liber VII".
            const bool liber = o->valor == &Mandatum::liber || o->valor == &Mandatum::textus;
            if (liber ? !m.liber.empty() || !m.textus.empty() : !(m.*(o->valor)).empty()) {
                error = liber ? "one book at a time: --liber or --textus, once" : x + " given twice";
                return std::nullopt;
            }
            // The pre-increment skips the value, so it is never read as an operand or an option.
            m.*(o->valor) = a[++i];
            continue;
        }
        // A switch and a mode can both come from one entry (--tsv), so these two checks are not
        // exclusive.
        if (o->signum)
            m.*(o->signum) = true;
        if (o->modus) {
            m.modus = *o->modus;
            m.modi.push_back(x);
        }
    }
    // --tsv beside --stats asks for the statistics in columns of digits
    if (m.modi.size() == 2 && m.tsv && (m.modi[0] == "--stats" || m.modi[1] == "--stats")) {
        m.modus = Modus::statistica;
        m.modi = {"--stats"};
    }
    // With --help any mix of modes is let through, because main prints the usage before it checks
    // anything else.
    if (!m.auxilium && m.modi.size() > 1) {
        error = m.modi[0] + " and " + m.modi[1] + " do not go together";
        return std::nullopt;
    }
    return m;
}

// A verse number of the book, 1-based, in Arabic or Roman numerals; nothing
// when the word is not a number in range.
std::optional<int> numerus(const std::string& verbum, const scansio::Liber& liber, std::string& error)
{
    // The number of verses in the book; valid numbers run from 1 to summa.
    const int summa = liber.numerus();
    const std::string fines = " (valid range: 1 to " + std::to_string(summa) + ", I to " + numerusromanus(summa)
        + ", in " + scande::ubi(liber) + ")";
    // A word made only of Roman letters, in either case, is read as a Roman numeral. So "vii"
    // gives 7. The empty word falls through to the Arabic path.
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
    // The order of the checks decides the message. "0" and "-5" parse whole but fall outside
    // 1..summa, and "99999999999" overflows int; all three get the range message. "-" fails to
    // parse and gets its own message. "12a" parses only in part and is "non est numerus versus".
    int n = 0;
    const char* initium = verbum.data();
    const char* finis = initium + verbum.size();
    const auto [p, ec] = std::from_chars(initium, finis, n);
    if (ec == std::errc::result_out_of_range || (ec == std::errc{} && p == finis && (n < 1 || n > summa))) {
        error = "numerus versus extra fines: " + verbum + fines;
        return std::nullopt;
    }
    // Reached when "-" stands among verse numbers, or beside other operands, where standard input
    // cannot be read.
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

// The metre of each verse typed in or read from standard input, as --metrum
// declares it: all hexameters, all pentameters, or couplets, where the lines
// that hold a verse are a hexameter and a pentameter in turn.
class Metra {
public:
    // "elegi" gives couplets, in which case metrum_ goes unused. "pentametri" or "pentameter"
    // gives pentameters. Any other word, "" included, gives hexameters, so main must call nota
    // first to refuse unknown words.
    explicit Metra(const std::string& declaratio)
        : elegi_(declaratio == "elegi"),
          metrum_(declaratio == "pentametri" || declaratio == "pentameter" ? scansio::Metrum::pentametrum
                                                                            : scansio::Metrum::hexametrum)
    {
    }
    // The empty string is accepted: it is Mandatum's value when --metrum was not given.
    static bool nota(const std::string& declaratio)
    {
        for (const char* d : {"", "hexametri", "hexameter", "pentametri", "pentameter", "elegi"})
            if (declaratio == d)
                return true;
        return false;
    }
    // Holds state: call it once for each line, in input order. Under elegi, a line that is empty
    // once purged is given a hexameter without turning the alternation. For example, "verse", "",
    // "verse" give hexameter, hexameter, pentameter, so a blank line between couplets does not
    // shift the pairs.
    scansio::Metrum proximum(std::string_view linea)
    {
        if (!elegi_)
            return metrum_;
        if (scansio::purgaversum(linea).empty())
            return scansio::Metrum::hexametrum;
        const scansio::Metrum m = pentameter_ ? scansio::Metrum::pentametrum : scansio::Metrum::hexametrum;
        pentameter_ = !pentameter_;
        return m;
    }

private:
    bool elegi_;
    scansio::Metrum metrum_;
    // Whether the next non-empty line of a couplet is its pentameter; starts with the hexameter.
    bool pentameter_ = false;
};

// The output written out, and a failure to write reported; the exit status.
int fini(Scriptor& exitus, int status)
{
    // Writes out what is buffered in exitus. Only when that fails does the status become deficit;
    // otherwise the caller's status passes through, for example 1 from an attempt.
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
    // Lines are numbered from 1, and blank lines count, so the numbers match the input's lines.
    scande::Lector lector(0, exitus);
    std::string linea;
    bool decurtata = false;
    long n = 0;
    // Stops at the end of input, at a read failure, or as soon as writing has failed, so no more
    // lines are scanned for output that cannot go out.
    while (exitus.error() == 0 && lector.linea(linea, decurtata)) {
        f(++n, linea, decurtata);
        exitus.satis();
    }
    // A read failure ends with deficit; the lines answered so far are flushed first.
    if (lector.error() != 0) {
        exitus.effunde(); // what was read before the failure is not lost
        queritur("legere non possum", lector.error());
        return deficit;
    }
    return fini(exitus, 0);
}

// The reasons of a verse's marks, for a reader or as TSV, appended to the output.
void explica(Scriptor& exitus, bool tsv, long numerus, std::string_view versus, bool doctior, scansio::Metrum metrum)
{
    // Both forms are built in a string stream and then appended to the same buffer, so they come
    // out in order with the other output. For a reader the number is narrowed to int; textus
    // passes 0.
    std::ostringstream s;
    if (tsv)
        scande::explicatsv(s, numerus, versus, doctior, metrum);
    else
        scande::explicahumane(s, static_cast<int>(numerus), versus, doctior, metrum);
    exitus.acervus() += s.str();
}

// --text: typed verses, or standard input with "-".
int textus(const Mandatum& a, Scriptor& exitus)
{
    // --text takes its verses from its operands, so --all and the lack of operands are refused
    // before any scanning.
    if (a.omnes)
        return errat("--text scans verses typed in, not a book (for every verse of the book: scande --all)");
    if (a.res.empty())
        return errat("--text needs verses in quotes, or - for standard input");
    // One engine, reused for every verse of the run.
    scansio::Machina m;
    // One Metra for the whole run, so under --metrum elegi the operands, or the lines of standard
    // input, alternate in the order given.
    Metra metra(a.metrum);
    // The metre is taken from the line versusscriptus returns, before the --explain branch, so
    // explained lines also move the couplet alternation along.
    const auto scribe = [&](std::string_view linea, bool decurtata) {
        const std::string v = scande::versusscriptus(linea, decurtata);
        const scansio::Metrum metrum = metra.proximum(v);
        if (a.explica)
            return explica(exitus, false, 0, v, a.doctior, metrum);
        const bool aliter = scande::scandelineam(m, v, a.doctior, metrum);
        scande::scribehumane(exitus.acervus(), 0, v, m, decurtata, metrum, aliter);
    };
    // "-" means standard input only when it is the only operand. In "--text - arma" it is scanned
    // as a typed verse.
    if (a.res.size() == 1 && a.res[0] == "-")
        return perlineas(exitus, [&](long, const std::string& l, bool decurtata) { scribe(l, decurtata); });
    // Operands come from the command line, so none is marked as cut; satis runs after each verse,
    // as it does for each line in perlineas.
    for (const auto& r : a.res) {
        scribe(r, false);
        exitus.satis();
    }
    return fini(exitus, 0);
}

// A verse of the book, by number, that a pensum (if any) holds; nothing, with
// the error, otherwise.
std::optional<int> numeruspensi(const std::string& verbum, const scansio::Liber& liber,
    const exercitatio::Pensum* pensum, std::string& error)
{
    // The number is first checked against the book. With a pensum it must then also be one of the
    // pensum's verses. A book with ordo() 0 is refused whenever a pensum is given, since it has no
    // place in one.
    const auto n = numerus(verbum, liber, error);
    if (n && pensum && (liber.ordo() == 0 || !pensum->continet({liber.opus(), liber.ordo(), *n}))) {
        error = "verse " + verbum + " of " + scande::ubi(liber) + " is not in the pensum";
        return std::nullopt;
    }
    return n;
}

// Verses of the book by number or all of them, for a reader or as TSV; with
// --tsv, "-" reads raw verses from standard input. With --gradus each verse's
// level instead of its scansion (with --tsv every line when none is named).
int libri(const Mandatum& a, const scansio::Liber& liber, Scriptor& exitus, const exercitatio::Pensum* pensum)
{
    // Here only tsv or lector reach this function; anything else reads as for a reader.
    const bool tsv = a.modus == Modus::tsv;
    scansio::Machina m;
    // "--tsv -": raw lines from standard input, numbered by perlineas. The metre comes from
    // --metrum, because these lines have no book. Each line goes to the engine as read, without
    // versusscriptus.
    if (tsv && !a.omnes && a.res.size() == 1 && a.res[0] == "-") {
        if (pensum)
            return errat("--pensum limits the verses of a book; verses read from standard input are none");
        Metra metra(a.metrum);
        return perlineas(exitus, [&](long n, const std::string& l, bool) {
            const scansio::Metrum metrum = metra.proximum(l);
            // With --gradus, one row per line: its level, worked out from the purged line.
            if (a.gradus)
                return scande::gradustsv(
                    exitus.acervus(), n, exercitatio::requisita(scansio::purgaversum(l), metrum, a.doctior));
            if (a.explica)
                return explica(exitus, true, n, l, a.doctior, metrum);
            scande::scandelineam(m, l, a.doctior, metrum);
            scande::scribetsv(exitus.acervus(), n, m);
        });
    }
    // "--gradus --tsv" with no verse numbers means every verse, as the usage says.
    const bool omnes = a.omnes || (a.gradus && tsv && a.res.empty());
    // At this point the verses come either from --all (or the --gradus default above) or from the
    // operands, never both.
    if (a.omnes && !a.res.empty())
        return errat("--all takes no verse numbers");
    if (!omnes && a.res.empty())
        return errat(tsv ? "--tsv needs verse numbers, --all or -" : "quid scandam ? (nothing to scan)");

    std::vector<int> numeri;
    std::string error;
    // With a pensum, "all" means only the pensum's verses in this book. A book with ordo() 0 gets
    // none, and this is reported rather than printing nothing.
    if (omnes && pensum) {
        if (liber.ordo() > 0)
            numeri = pensum->versus(liber.opus(), liber.ordo());
        if (numeri.empty())
            return errat("the pensum has no verse in " + scande::ubi(liber) + " (name one of its books with --liber)");
    } else if (omnes) {
        for (int i = 1; i <= liber.numerus(); ++i)
            numeri.push_back(i);
    }
    // Each number is checked in order, and the first bad one stops the run before anything is
    // printed. Duplicates are kept: "scande 5 5" prints verse 5 twice.
    for (const auto& r : a.res) {
        const auto n = numeruspensi(r, liber, pensum, error);
        if (!n)
            return errat(error);
        numeri.push_back(*n);
    }
    // The levels are computed once for the whole book and then indexed by verse number minus one,
    // because the book's verses are 0-based.
    const std::vector<exercitatio::Requisita> gradus =
        a.gradus ? exercitatio::gradus(liber, a.doctior) : std::vector<exercitatio::Requisita>{};
    for (int n : numeri) {
        const auto versus = liber.versus(n - 1);
        const scansio::Metrum metrum = liber.metrum(n - 1);
        if (a.gradus) {
            const auto& r = gradus[static_cast<std::size_t>(n - 1)];
            if (tsv)
                scande::gradustsv(exitus.acervus(), n, r);
            else
                scande::gradushumane(exitus.acervus(), n, r);
        } else if (a.explica) {
            explica(exitus, tsv, n, versus, a.doctior, metrum);
        } else {
            const bool aliter = scande::scandelineam(m, versus, a.doctior, metrum);
            if (tsv)
                scande::scribetsv(exitus.acervus(), n, m);
            else
                scande::scribehumane(exitus.acervus(), n, versus, m, false, metrum, aliter);
        }
        // After each verse the buffer is handed to satis, and the loop stops at the first write
        // error; fini then reports it.
        exitus.satis();
        if (exitus.error() != 0)
            break;
    }
    return fini(exitus, 0);
}

// --exercitatio N --historia FILE [--semen S]: the drill's next N verses.
int exercitationem(
    const Mandatum& a, const scande::Electio& electio, const exercitatio::Pensum* pensum, Scriptor& exitus)
{
    // Exactly one operand: the count of verses to draw.
    if (a.res.size() != 1 || a.omnes)
        return errat("--exercitatio takes one number N: how many verses to draw");
    const std::string& r = a.res[0];
    long n = 0;
    // The whole operand must parse and lie in 1..100000. "0", "-3" and "5x" are refused.
    const auto [p, ec] = std::from_chars(r.data(), r.data() + r.size(), n);
    if (ec != std::errc{} || p != r.data() + r.size() || n < 1 || n > 100000)
        return errat("--exercitatio N: N is a number of verses, 1 to 100000, not \"" + r + "\"");
    // The draw depends on the student's history, so it is required. A teacher's text is refused
    // because the draw works on the program's books.
    if (a.historia.empty())
        return errat("--exercitatio needs --historia FILE, the trainer's history (historia.sqlite)");
    if (!a.textus.empty())
        return errat("--exercitatio draws from the program's books, not from a teacher's text (--textus)");
    // Parsed as an unsigned 64-bit number: a sign or anything above 18446744073709551615 fails to
    // parse. With no --semen the seed is 0.
    std::uint64_t semen = 0;
    if (!a.semen.empty()) {
        const auto [q, es] = std::from_chars(a.semen.data(), a.semen.data() + a.semen.size(), semen);
        if (es != std::errc{} || q != a.semen.data() + a.semen.size())
            return errat("--semen S: S is a whole number, 0 to 18446744073709551615, not \"" + a.semen + "\"");
    }
    // A history that cannot be read is a reading failure, deficit, not a command-line error, so no
    // usage is printed.
    const auto historia = scande::legehistoriam(a.historia);
    if (!historia.error.empty()) {
        queritur(historia.error);
        return deficit;
    }
    // The scope is chosen by priority: --liber, then --opus, then the pensum, and otherwise all of
    // the Aeneid. For example, "--opus met --pensum f" draws from the Metamorphoses.
    exercitatio::Ambitus ambitus;
    if (!a.liber.empty())
        ambitus = exercitatio::Ambitus::liber(electio.liber.opus(), electio.liber.ordo(), a.doctior);
    else if (!a.opus.empty())
        ambitus = exercitatio::Ambitus::opus(electio.opus, a.doctior);
    else if (pensum)
        ambitus = exercitatio::Ambitus::expenso(*pensum, a.doctior);
    else
        ambitus = exercitatio::Ambitus::opus(scansio::Opus::aeneis, a.doctior);
    // The pensum is attached whatever the scope, so it is carried in every case above.
    if (pensum)
        ambitus.pensum = *pensum;
    // The n drawn verses are appended to the buffer; fini writes them.
    scande::trahe(exitus.acervus(), ambitus, historia.conatus, semen, n);
    return fini(exitus, 0);
}

// --recita N --wav FILE [--tympanum]
int recitatio(const Mandatum& a, const scansio::Liber& liber, Scriptor& exitus, const exercitatio::Pensum* pensum)
{
    // One operand, the verse number, and no --all.
    if (a.res.size() != 1 || a.omnes)
        return errat("--recita takes one verse number N");
    // Standard output carries the plan, so the sound cannot go there as well: "--wav -" is
    // refused.
    if (a.wav.empty() || a.wav == "-")
        return errat("--recita needs --wav FILE (standard output carries the plan)");
    std::string error;
    const auto n = numeruspensi(a.res[0], liber, pensum, error);
    if (!n)
        return errat(error);
    // The verse and its metre come from the book by the 0-based index; the number and the book's
    // name serve only for messages.
    scande::Recitanda r;
    r.versus = liber.versus(*n - 1);
    r.numerus = *n;
    r.ubi = scande::ubi(liber);
    r.tympanum = a.tympanum;
    r.doctior = a.doctior;
    r.metrum = liber.metrum(*n - 1);
    r.wav = a.wav;
    // recita's own status (0, 1 or 3) passes through fini, which turns it into 3 only when writing
    // the plan fails.
    return fini(exitus, scande::recita(exitus.acervus(), r));
}

// Serves both --attempt and --attempt-text. nomen is whichever of the two was given, so the
// messages name the option the user typed.
int conatus(const Mandatum& a, const scansio::Liber& liber, Scriptor& exitus, const exercitatio::Pensum* pensum)
{
    const std::string& nomen = a.modi[0];
    // Exactly two operands: the verse (or its number) and the script of operations.
    if (a.res.size() != 2 || a.omnes)
        return errat(nomen + (a.modus == Modus::conatus ? " takes two arguments: N and \"OPS\""
                                                        : " takes two arguments: \"VERSUS\" and \"OPS\""));
    // A typed verse has no number, so 0 is passed. Its metre comes from a fresh Metra: under
    // --metrum elegi this single verse is the couplet's first, a hexameter, and only "pentametri"
    // makes it a pentameter.
    if (a.modus == Modus::conatustextus) {
        bool decurtatus = false;
        const std::string versus = scande::versusscriptus(a.res[0], decurtatus);
        return fini(exitus,
            scande::attempt(exitus.acervus(), versus, 0, a.res[1], a.doctior, Metra(a.metrum).proximum(versus)));
    }
    std::string error;
    const auto n = numeruspensi(a.res[0], liber, pensum, error);
    if (!n)
        return errat(error);
    const std::string versus(liber.versus(*n - 1));
    // attempt's status passes through; by the usage, 1 is an attempt on a verse the engine cannot
    // scan.
    return fini(exitus, scande::attempt(exitus.acervus(), versus, *n, a.res[1], a.doctior, liber.metrum(*n - 1)));
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    // The arguments after the program name.
    const auto a = lege(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!a)
        return errat(error);
    // All output is collected in this buffer for standard output; fini writes it.
    Scriptor exitus(1);
    // --help comes before every other check, so "--help --stats --text" prints the usage and exits
    // 0.
    if (a->auxilium) {
        exitus.acervus() = usus;
        return fini(exitus, 0);
    }
    // Checked here because Metra takes any other word for hexameters.
    if (!Metra::nota(a->metrum))
        return errat("non est metrum: \"" + a->metrum + "\" (--metrum is hexametri, pentametri or elegi)");
    // The modes whose verses have no book to give their metre. The "--tsv -" test is the same one
    // libri uses to read standard input.
    const bool scripti = a->modus == Modus::textus || a->modus == Modus::conatustextus
        || (a->modus == Modus::tsv && !a->omnes && a->res.size() == 1 && a->res[0] == "-");
    if (!a->metrum.empty() && !scripti)
        return errat("--metrum goes with verses typed in (--text, --attempt-text) or read by --tsv -; "
                     "a book knows the metre of its lines");
    const scande::Electio electio =
        scande::eligelibrum(a->liber, a->textus, a->opus, a->modus == Modus::statistica, a->doctior);
    // error is a command-line mistake and is followed by the usage; vitium is reported alone,
    // still with status perperam.
    if (!electio.error.empty())
        return errat(electio.error);
    if (!electio.vitium.empty()) {
        queritur(electio.vitium);
        return perperam;
    }
    // These modes print no verse marks for --explain to explain.
    if (a->explica && (a->modus == Modus::statistica || a->modus == Modus::conatus || a->modus == Modus::conatustextus
                          || a->modus == Modus::recitatio))
        return errat("--explain needs verse numbers, --all, --text or --tsv");
    // --tympanum and --wav only shape a recitation, so any other mode refuses them.
    if (a->modus != Modus::recitatio && (a->tympanum || !a->wav.empty()))
        return errat(std::string(a->tympanum ? "--tympanum" : "--wav") + " goes with --recita");
    if (a->gradus
        && (a->explica || a->modus == Modus::textus || a->modus == Modus::conatus || a->modus == Modus::conatustextus
            || a->modus == Modus::recitatio || a->modus == Modus::exercitatio))
        return errat("--gradus goes with verse numbers, --all, --tsv or --stats");
    // The history and the seed serve only the drill.
    if (a->modus != Modus::exercitatio && (!a->historia.empty() || !a->semen.empty()))
        return errat(std::string(a->historia.empty() ? "--semen" : "--historia") + " goes with --exercitatio");
    // a teacher's assignment: the verses of the program's books it names
    std::optional<exercitatio::LectioPensi> pensum;
    // A pensum names verses of the program's books, so it is refused with a teacher's text and
    // with typed verses. A pensum that fails to open is reported with its message and gloss, and
    // the status is perperam.
    if (!a->pensum.empty()) {
        if (!a->textus.empty() || a->modus == Modus::textus || a->modus == Modus::conatustextus)
            return errat("--pensum names verses of the program's books; a teacher's text and verses typed in are none");
        pensum = exercitatio::aperipensum(a->pensum);
        if (!*pensum) {
            queritur(a->pensum + ": " + exercitatio::nuntius(*pensum) + " (" + exercitatio::glossa(*pensum) + ")");
            return perperam;
        }
    }
    // Points into the optional above, which lives until main returns, so every mode can keep it
    // for as long as it runs; nullptr when no --pensum was given.
    const exercitatio::Pensum* p = pensum ? &pensum->pensum : nullptr;
    switch (a->modus) {
    case Modus::statistica:
        // --tsv is a switch, not an operand, so it alone may accompany --stats.
        if (!a->res.empty() || a->omnes)
            return errat("--stats takes no arguments but --tsv");
        if (a->gradus)
            return fini(exitus, scande::gradusstatistica(exitus.acervus(), electio, a->tsv, a->doctior, p));
        return fini(exitus, scande::statistica(exitus.acervus(), electio, a->tsv, a->doctior, p));
    case Modus::conatus:
    case Modus::conatustextus: return conatus(*a, electio.liber, exitus, p);
    case Modus::textus: return textus(*a, exitus);
    case Modus::recitatio: return recitatio(*a, electio.liber, exitus, p);
    case Modus::exercitatio: return exercitationem(*a, electio, p, exitus);
    case Modus::tsv:
    case Modus::lector: return libri(*a, electio.liber, exitus, p);
    }
    // The switch returns for every enumerator; this covers a value outside them.
    return perperam;
}
