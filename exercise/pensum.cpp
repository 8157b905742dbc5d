// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pensum.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <system_error>

#include "liber.h"
#include "numerusromanus.h"
#include "transcriptio.h"

namespace exercitatio {

namespace {

// 1,048,576 bytes, the limit that the messages call one megabyte.
constexpr std::size_t magnitudomaxima = 1u << 20;
constexpr std::string_view signumordinis = "\xef\xbb\xbf"; // UTF-8's byte-order mark

bool utf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length: below 0x80 one, 110xxxxx two, 1110xxxx three,
        // 11110xxx four; any other lead byte fails. A lone Latin-1 0xe9 asks for three bytes the
        // text lacks, so the text is taken as Latin-1.
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        // Every byte after the lead must have the form 10xxxxxx.
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

// Bytes no text line holds: the control characters other than tab, vertical
// tab and form feed (the line ends are gone by now). UTF-16 is full of zeros.
bool nontextus(std::string_view s)
{
    return std::any_of(s.begin(), s.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return (c < 0x20 && c != '\t' && c != '\v' && c != '\f') || c == 0x7f;
    });
}

// The words of a line: tabs, no-break spaces and runs of spaces part them.
std::vector<std::string_view> verba(std::string_view s)
{
    std::vector<std::string_view> r;
    std::size_t i = 0;
    // Returns the width of a separator at k: one byte for a blank, tab, vertical tab or form feed,
    // two for the UTF-8 no-break space, 0 otherwise.
    const auto spatium = [&](std::size_t k) -> std::size_t {
        if (k < s.size() && (s[k] == ' ' || s[k] == '\t' || s[k] == '\v' || s[k] == '\f'))
            return 1;
        return s.substr(k, 2) == "\xc2\xa0" ? 2 : 0;
    };
    while (i < s.size()) {
        if (const std::size_t n = spatium(i)) {
            i += n;
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && spatium(j) == 0)
            ++j;
        // The words are views into s, so inter and purga can rebuild spans of the line from their
        // pointers.
        r.push_back(s.substr(i, j - i));
        i = j;
    }
    return r;
}

// The text from the first of two words of a line to the end of the second.
std::string_view inter(std::string_view a, std::string_view b)
{
    // Both views must lie in one string with b not before a; everything between them is kept. From
    // "Met.  III", the words "Met." and "III" give "Met.  III".
    return {a.data(), static_cast<std::size_t>(b.data() + b.size() - a.data())};
}

// A text without the spaces (tabs, no-break spaces) at either end.
std::string_view purga(std::string_view s)
{
    const auto v = verba(s);
    if (v.empty())
        return {};
    return {v.front().data(), static_cast<std::size_t>(v.back().data() + v.back().size() - v.front().data())};
}

std::string minuscula(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// A verse's number in digits or in Roman numerals as the program writes them.
std::optional<int> numerus(std::string_view s)
{
    // An empty text is no number, so a range such as "-5" is not understood.
    if (s.empty())
        return std::nullopt;
    if (s.find_first_not_of("0123456789") == std::string_view::npos) {
        int n = 0;
        const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        // A digit string too long for int becomes 2^30, a number no book reaches, so the range is
        // reported outside the book rather than not understood.
        if (ec != std::errc {} || p != s.data() + s.size())
            return 1 << 30; // too large for any book
        return n;
    }
    if (const auto n = numerusexromano(s))
        return *n;
    return std::nullopt;
}

// A work's abbreviation or a word like it: letters and a full stop.
bool quasiopus(std::string_view s)
{
    // "Ecl." passes; "." alone fails the length test.
    return s.size() >= 2 && s.back() == '.'
        && std::all_of(s.begin(), s.end() - 1, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

std::string citatio(scansio::Opus opus, int liber)
{
    return std::string(scansio::descriptio(opus).abbreviatio) + " " + numerusromanus(liber);
}

LectioPensi vitium(VitiumPensi v)
{
    LectioPensi l;
    l.vitium = v;
    return l;
}

struct Lector {
    LectioPensi r;
    std::string titulus;
    std::vector<Intervallum> intervalla;

    // Records the line's error and returns false, so each check can end with return culpa(...).
    bool culpa(VitiumPensi v, int linea, std::string_view res)
    {
        r.vitium = v;
        r.linea = linea;
        r.res.assign(res);
        return false;
    }

    // One range of a book: "1-209", "418–440", "5".
    bool intervallum(int linea, scansio::Opus opus, int liber, std::string_view s)
    {
        // The separator is the earliest of hyphen, en dash and em dash; its byte width is kept so
        // the second number starts after it. In "418–440" the three-byte dash at index 3 leaves
        // "440".
        std::size_t signum = s.find('-');
        std::size_t longitudo = 1;
        for (std::string_view linea_ : {"\xe2\x80\x93", "\xe2\x80\x94"}) // en and em dash
            if (const std::size_t k = s.find(linea_); k < signum) {
                signum = k;
                longitudo = linea_.size();
            }
        const auto a = numerus(s.substr(0, signum));
        // With no separator, the range is a single verse: "5" gives 5 to 5.
        const auto b = signum == std::string_view::npos ? a : numerus(s.substr(signum + longitudo));
        if (!a || !b)
            return culpa(VitiumPensi::nonintellectum, linea, s);
        const int ultimus = versuslibri(opus, liber);
        // The checks run in order: unreadable numbers, then a backward range, then one outside 1
        // to the book's last verse.
        if (*a > *b)
            return culpa(VitiumPensi::inversum, linea, s);
        if (*a < 1 || *b > ultimus) {
            // Only this error fills in the book's citation and last verse, for the message.
            r.ultimus = ultimus;
            r.liber = citatio(opus, liber);
            return culpa(VitiumPensi::extrafines, linea, s);
        }
        intervalla.push_back({opus, liber, *a, *b});
        return true;
    }

    bool linea(int n, std::string_view s)
    {
        if (nontextus(s))
            return culpa(VitiumPensi::nontextus, n, {});
        const auto v = verba(s);
        // Blank lines and lines whose first word begins with '#' are comments.
        if (v.empty() || v[0].front() == '#')
            return true;
        // the title: "titulus:", "Titulus :", before any range
        if (const std::string_view t = purga(s);
            minuscula(t.substr(0, 7)) == "titulus" && purga(t.substr(7)).starts_with(':')) {
            if (!intervalla.empty() || !titulus.empty())
                return culpa(VitiumPensi::titulusserus, n, {});
            // Only the first colon is removed: "titulus: AP Latin : Vergilius" gives the title "AP
            // Latin : Vergilius".
            titulus.assign(purga(purga(t.substr(7)).substr(1)));
            return true;
        }
        // the book: "Met. III", "Met.III", "metamorphoses 3", or a book of the Aeneid alone
        std::size_t k = 0;
        scansio::Opus opus = scansio::Opus::aeneis;
        int liber = 0;
        // The readings are tried in order: a citation that librumexcitatione reads from the first
        // word alone takes one word; a work's name takes the next word as its book; a bare book of
        // the Aeneid takes one word; anything that looks like a work or a number is an unknown
        // book; all else is not understood.
        if (const auto c = scansio::librumexcitatione(v[0])) {
            opus = c->opus, liber = c->liber, k = 1;
        } else if (const auto o = scansio::opusexnomine(v[0])) {
            opus = *o, k = 2;
            liber = v.size() > 1 ? scansio::numeruslibri(opus, v[1]) : 0;
            // The quoted text spans the work and its book word, or only the work when the line
            // ends there.
            if (liber == 0)
                return culpa(VitiumPensi::liberignotus, n, inter(v.front(), v[std::min<std::size_t>(1, v.size() - 1)]));
        } else if ((liber = scansio::numeruslibri(scansio::Opus::aeneis, v[0])) > 0) {
            k = 1;
        } else if (quasiopus(v[0]) || numerus(v[0])) {
            // a work the program does not carry, or a book the Aeneid has not
            return culpa(VitiumPensi::liberignotus, n, inter(v.front(), v[quasiopus(v[0]) && v.size() > 1 ? 1 : 0]));
        } else {
            return culpa(VitiumPensi::nonintellectum, n, purga(s));
        }
        // the ranges, the spaces among them ignored; none is the whole book
        std::string reliqua;
        for (std::size_t j = k; j < v.size(); ++j)
            reliqua += v[j];
        if (reliqua.empty()) {
            intervalla.push_back({opus, liber, 1, versuslibri(opus, liber)});
            return true;
        }
        std::size_t a = 0;
        while (true) {
            const std::size_t b = std::min(reliqua.find(',', a), reliqua.size());
            // Catches a comma at the start, two commas together, or a comma at the end: for "1-5,"
            // the second pass has a and b both at 4.
            if (a == b) // a comma with no range before or after it
                return culpa(VitiumPensi::nonintellectum, n, reliqua);
            if (!intervallum(n, opus, liber, std::string_view(reliqua).substr(a, b - a)))
                return false;
            if (b == reliqua.size())
                return true;
            a = b + 1;
        }
    }
};

LectioPensi ex(std::string_view bytes)
{
    // The size limit is checked before the byte-order mark is removed.
    if (bytes.size() > magnitudomaxima)
        return vitium(VitiumPensi::nimismagnum);
    if (bytes.starts_with(signumordinis))
        bytes.remove_prefix(signumordinis.size());
    // UTF-8, or else Latin-1 (as an older editor may save it)
    const std::string textus = utf8(bytes) ? std::string(bytes) : scansio::in_utf8(bytes);
    Lector l;
    const auto lineae = scansio::dividelineas(textus);
    // Lines are counted from 1, and the first line that fails ends the reading with its error.
    for (std::size_t i = 0; i < lineae.size(); ++i)
        if (!l.linea(static_cast<int>(i) + 1, lineae[i]))
            return std::move(l.r);
    if (l.intervalla.empty())
        return vitium(VitiumPensi::vacuum);
    // A task is set only when every line was read and at least one range was named.
    l.r.pensum = Pensum(std::move(l.titulus), std::move(l.intervalla));
    return std::move(l.r);
}

constexpr std::string_view pensumaptextus = "titulus: AP Latin : Vergilius\n"
                                            "# the lines of the Aeneid the AP Latin course reads\n"
                                            "Aen. I 1-209, 418-440, 494-578\n"
                                            "Aen. II 40-56, 201-249, 268-297, 559-620\n"
                                            "Aen. IV 160-218, 259-361, 659-705\n"
                                            "Aen. VI 295-332, 384-425, 450-476, 847-899\n";

} // namespace

Pensum::Pensum(std::string titulus, std::vector<Intervallum> intervalla) :
    titulus_(std::move(titulus)), intervalla_(std::move(intervalla))
{
    // Each range is expanded into single verses, then sorted and deduplicated, so overlapping
    // ranges count once; continet, versus and libri rely on this order.
    for (const Intervallum& i : intervalla_)
        for (int v = i.primus; v <= i.ultimus; ++v)
            loci_.push_back({i.opus, i.liber, v});
    std::sort(loci_.begin(), loci_.end());
    loci_.erase(std::unique(loci_.begin(), loci_.end()), loci_.end());
}

bool Pensum::continet(const Locus& l) const { return std::binary_search(loci_.begin(), loci_.end(), l); }

std::vector<int> Pensum::versus(scansio::Opus opus, int liber) const
{
    std::vector<int> r;
    // Verse 0 sorts before any real verse of the book, so the search lands on the book's first
    // listed verse.
    const auto a = std::lower_bound(loci_.begin(), loci_.end(), Locus {opus, liber, 0});
    for (auto k = a; k != loci_.end() && k->opus == opus && k->liber == liber; ++k)
        r.push_back(k->versus);
    return r;
}

std::vector<std::pair<scansio::Opus, int>> Pensum::libri() const
{
    std::vector<std::pair<scansio::Opus, int>> r;
    for (const Locus& l : loci_)
        if (r.empty() || r.back() != std::pair {l.opus, l.liber})
            r.emplace_back(l.opus, l.liber);
    return r;
}

int versuslibri(scansio::Opus opus, int liber)
{
    const scansio::Liber& b = scansio::liber(opus, liber);
    int n = b.numerus();
    // Trailing entries holding only blanks and tabs are not counted. A book of 700 entries whose
    // last two are blank has 698 verses.
    while (n > 0 && b.versus(n - 1).find_first_not_of(" \t") == std::string_view::npos)
        --n;
    return n;
}

LectioPensi legepensum(std::string_view bytes) { return ex(bytes); }

LectioPensi aperipensum(const std::filesystem::path& via)
{
    // Only a plain file: not a folder, nor a device or a pipe that might never end.
    std::error_code ec;
    // A failed status check is read the same way as a path that is not a regular file.
    if (!std::filesystem::is_regular_file(via, ec))
        return vitium(VitiumPensi::illegibile);
    const auto magnitudo = std::filesystem::file_size(via, ec);
    // When the size cannot be learned, this check is skipped; the read below still takes at most
    // one byte over the limit.
    if (!ec && magnitudo > magnitudomaxima)
        return vitium(VitiumPensi::nimismagnum);
    std::ifstream f(via, std::ios::binary);
    if (!f)
        return vitium(VitiumPensi::illegibile);
    // Reading one byte past the limit lets ex reject a file that grew after its size was checked.
    std::string bytes(magnitudomaxima + 1, '\0');
    f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Only bad() is an error: a short read sets eof and fail, which is expected here.
    if (f.bad())
        return vitium(VitiumPensi::illegibile);
    bytes.resize(static_cast<std::size_t>(f.gcount()));
    return ex(bytes);
}

std::string nuntius(const LectioPensi& l)
{
    // The Latin messages number lines in Roman numerals; glossa gives the same error in English
    // with digits.
    const std::string linea = "Linea " + numerusromanus(l.linea) + " : ";
    const std::string res = "\"" + l.res + "\"";
    const std::string finis = " ! Aliud elige.";
    switch (l.vitium) {
    case VitiumPensi::nullum:
        return {};
    case VitiumPensi::illegibile:
        return "Hoc pensum legere non possum" + finis;
    case VitiumPensi::nimismagnum:
        return "Pensum maius est quam ut legam (plus quam unum megabytum)" + finis;
    case VitiumPensi::vacuum:
        return "Pensum nullos versus habet" + finis;
    case VitiumPensi::nontextus:
        return linea + "non est textus, sed alia data" + finis;
    case VitiumPensi::liberignotus:
        return linea + "liber ignotus " + res + finis;
    case VitiumPensi::extrafines:
        return linea + "versus " + res + " extra fines libri (" + l.liber + " habet versus I-"
            + numerusromanus(l.ultimus) + ")" + finis;
    case VitiumPensi::inversum:
        return linea + "versus inversi " + res + " (primus post ultimum)" + finis;
    case VitiumPensi::nonintellectum:
        return linea + "non intellego " + res + " (scribe ut \"Aen. I 1-209\")" + finis;
    case VitiumPensi::titulusserus:
        return linea + "titulus in capite pensi scribendus est" + finis;
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::string glossa(const LectioPensi& l)
{
    const std::string linea = "line " + std::to_string(l.linea) + ": ";
    switch (l.vitium) {
    case VitiumPensi::nullum:
        return {};
    case VitiumPensi::illegibile:
        return "the file cannot be read: it is missing, a folder, or not readable";
    case VitiumPensi::nimismagnum:
        return "the file is larger than 1 MB";
    case VitiumPensi::vacuum:
        return "the file names no verses";
    case VitiumPensi::nontextus:
        return linea + "not plain text: it holds control bytes, as a program, a picture or UTF-16 text does";
    case VitiumPensi::liberignotus:
        return linea + "unknown book \"" + l.res + "\" (the books are Aen. I to XII, Met. I to XV and Am. I to III; "
            + "a book of the Aeneid may stand without its work)";
    case VitiumPensi::extrafines:
        return linea + "\"" + l.res + "\" lies outside the book: " + l.liber + " has verses 1 to "
            + std::to_string(l.ultimus);
    case VitiumPensi::inversum:
        return linea + "the range \"" + l.res + "\" runs backwards";
    case VitiumPensi::nonintellectum:
        return linea + "\"" + l.res + "\" is no range of verses (write a book and its verses: Aen. I 1-209)";
    case VitiumPensi::titulusserus:
        return linea + "the title (titulus: ...) must come before the ranges";
    }
    return {};
}

std::string_view textuspensiap() { return pensumaptextus; }

const Pensum& pensumap()
{
    // The text is parsed once, on the first call, and the same task is returned after that.
    static const Pensum p = ex(pensumaptextus).pensum;
    return p;
}

} // namespace exercitatio
