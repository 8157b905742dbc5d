// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's own text, read from real files in a folder of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "liber.h"
#include "machina.h"
#include "purgaversum.h"
#include "textus.h"

namespace {

namespace fs = std::filesystem;
using scansio::legetextum;
using scansio::Vitium;

// A verse the engine scans as a hexameter. Its line is 46 bytes and 47 with its LF, so 5000 of
// them make 235000 bytes: the "five thousand lines" case is refused for its length, not its size.
const std::string primus = "Sic fatur lacrimans classique immitit habenas,";

// Each test gets a folder of its own under the system's temporary directory, made fresh in SetUp
// and removed in TearDown, so files written by one test never meet another.
class Textus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six trailing X's in place, so it needs a writable buffer that ends
        // in them; forma.data() gives that buffer.
        std::string forma = (fs::temp_directory_path() / "scandor-textus-XXXXXX").string();
        // A fatal failure here leaves folder_ unset, and gtest skips the test body.
        ASSERT_NE(mkdtemp(forma.data()), nullptr);
        folder_ = forma;
    }
    void TearDown() override
    {
        // The error_code overload keeps TearDown from throwing when the folder is already gone or
        // was never made.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // Writes the bytes unchanged (binary mode, so no CRLF translation) and truncates any file of
    // the same name. The loops below reuse "textus.txt" for each case. The stream is closed when
    // the function returns, before the caller reads the file.
    fs::path scribe(const std::string& nomen, const std::string& bytes)
    {
        const fs::path via = folder_ / nomen;
        std::ofstream f(via, std::ios::binary);
        f << bytes;
        return via;
    }
    // Each copy is ended with LF, so repete("abc", 3) is "abc\nabc\nabc\n". The reader counts
    // three lines, not a fourth empty one, which is what the limit tests depend on.
    static std::string repete(const std::string& linea, int n)
    {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += linea + "\n";
        return s;
    }
    fs::path folder_;
};

// A fresh Machina per verse, fed the cleaned verse as the scanner sees it; the result is whether
// the verse scanned.
bool scandit(std::string_view versus)
{
    scansio::Machina m;
    m.versusmagistri = scansio::purgaversum(versus);
    m.scandeversum();
    return m.scansiofacta;
}

// The texts that are read, and the lines the book then holds.
TEST_F(Textus, ReadsUtf8AndLatin1WithEveryLineEnd)
{
    const struct {
        const char* nomen;
        std::string bytes;
        std::vector<std::string> lineae;
    } casus[] = {
        {"macronized passage in UTF-8",
            "Arma virumque canō, Trōjae quī prīmus ab ōrīs\n"
            "Ītaliam, fātō profugus, Lāvīniaque vēnit\n"
            "lītora, multum ille et terrīs jactātus et altō\n",
            {"Arma virumque cano, Trojae qui primus ab oris", "Italiam, fato profugus, Laviniaque venit",
                "litora, multum ille et terris jactatus et alto"}},
        {"UTF-8 with a diaeresis and a dotted capital I",
            "aëris in campis latis atque omnia lustrant.\nİtaliam, fato profugus, Laviniaque venit",
            {"aeris in campis latis atque omnia lustrant.", "Italiam, fato profugus, Laviniaque venit"}},
        {"UTF-8 with its byte-order mark", "\xef\xbb\xbf" + primus + "\n", {primus}},
        {"Latin-1: diaeresis, no-break space, Windows' curly quotes",
            "a\xebris in campis latis atque omnia lustrant.\n\x93\xa0" + primus + "\x94\n",
            {"aeris in campis latis atque omnia lustrant.", "\xa0" + primus}},
        {"CRLF, with an empty line kept in its place", primus + "\r\n\r\nexternique iterum thalami.\r\n",
            {primus, "", "externique iterum thalami."}},
        {"CR alone, and a last line without its end", primus + "\rexternique iterum thalami.",
            {primus, "externique iterum thalami."}},
        {"a tab is a space", "\tSic fatur\tlacrimans classique immitit habenas,", {primus}},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(c.nomen);
        // The file is written anew for each case, and the trace names the case if a check fails.
        const auto lectio = legetextum(scribe("textus.txt", c.bytes));
        // On failure, prints the English reason for the refusal.
        ASSERT_TRUE(lectio) << scansio::glossa(lectio.vitium);
        const auto& l = lectio.liber;
        // An assertion, not an expectation, so the loop below never indexes past the expected
        // lines.
        ASSERT_EQ(l.numerus(), static_cast<int>(c.lineae.size()));
        for (int i = 0; i < l.numerus(); ++i)
            EXPECT_EQ(scansio::purgaversum(l.versus(i)), scansio::purgaversum(c.lineae[static_cast<std::size_t>(i)]))
                << i;
        // Each case's first line must scan. That is what makes legetextum accept the text at all.
        EXPECT_TRUE(scandit(l.versus(0)));
        // An index one past the last verse yields an empty string rather than failing.
        EXPECT_EQ(l.versus(l.numerus()), "");
    }
}

// A macronized verse is scanned as the same verse of the book without macrons.
TEST_F(Textus, AMacronizedVerseScansAsTheBooksOwn)
{
    const auto lectio = legetextum(scribe("aeneis1.txt", "Arma virumque canō, Trōjae quī prīmus ab ōrīs\n"));
    ASSERT_TRUE(lectio);
    scansio::Machina a, b;
    // Both verses are cleaned the same way. Equal cleaned text and equal notae show that the
    // macrons change neither what is scanned nor its result.
    a.versusmagistri = scansio::purgaversum(lectio.liber.versus(0));
    b.versusmagistri = scansio::purgaversum(scansio::liber(1).versus(0));
    a.scandeversum();
    b.scandeversum();
    ASSERT_TRUE(a.scansiofacta);
    EXPECT_EQ(a.versusmagistri, b.versusmagistri);
    EXPECT_EQ(a.notaemagistri, b.notaemagistri);
}

TEST_F(Textus, TheCaptionIsTheFilesNameAndTheBookOutlivesTheReading)
{
    // A subfolder, so the caption check below shows that the folder part of the path is dropped.
    fs::create_directory(folder_ / "Ovidius");
    scansio::Liber l;
    {
        // The Lectio dies at the end of this block, so l must hold a book that does not depend on
        // it.
        const auto lectio = legetextum(scribe("Ovidius/Metamorphoses I.txt", primus + "\n"));
        ASSERT_TRUE(lectio);
        l = lectio.liber;
    }
    EXPECT_EQ(l.titulus(), "Metamorphoses I.txt");
    EXPECT_EQ(l.nomen(), "Metamorphoses I.txt");
    EXPECT_EQ(l.ordo(), 0);
    // The copy must keep its verse after l is reset to an empty book.
    const scansio::Liber copia = l;
    l = scansio::Liber{};
    EXPECT_EQ(copia.versus(0), primus);
}

// Files that are refused, each with its own fault and message.
TEST_F(Textus, RefusesWhatItCannotUse)
{
    // The text is padded with 'a' to one byte over magnitudomaxima, that is 1048577 bytes. The
    // file-size check refuses it before any line is read.
    std::string magnus = primus + "\n";
    magnus.resize(scansio::magnitudomaxima + 1, 'a');
    // "S\0\0ic\0" has zeros at offsets 1, 2 and 5, so both sides of the pairs hold zeros and it is
    // not taken for UTF-16. The control bytes then make it nontextus. The unmarked UTF-16 case has
    // five zeros all on the odd side, and 2*5 >= 6 holds, so utf16 is tested before its \x01 bytes
    // can make it nontextus.
    const struct {
        const char* nomen;
        std::string bytes;
        Vitium vitium;
    } casus[] = {
        {"empty file", "", Vitium::vacuum},
        {"blank lines and punctuation", "\n  \n.,;\r\n", Vitium::vacuum},
        {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Vitium::nontextus},
        {"UTF-16 with its mark", std::string("\xff\xfeS\0i\0c\0", 8), Vitium::utf16},
        {"UTF-16, big end first, with its mark", std::string("\xfe\xff\0S\0i\0c", 8), Vitium::utf16},
        {"UTF-16 without a mark", std::string("S\0i\0c\0 \0\x01\x01\n\0", 12), Vitium::utf16},
        {"UTF-16, big end first, without a mark", std::string("\0S\0i\0c", 6), Vitium::utf16},
        {"zeros on both sides of their pairs", std::string("S\0\0ic\0", 6), Vitium::nontextus},
        {"five thousand lines", repete(primus, 5000), Vitium::nimislongum},
        {"one line too many", repete(primus, scansio::lineaeplurimae + 1), Vitium::nimislongum},
        {"over 1 MB", magnus, Vitium::nimismagnum},
        {"no line scans", "externique iterum thalami.\nabc\n", Vitium::nihilscanditur},
        {"a metre the program does not know", "metrum: iambi\n" + primus + "\n", Vitium::metrumignotum},
        {"a declaration that names no metre", "metrum:\n" + primus + "\n", Vitium::metrumignotum},
        {"a declaration and nothing after it", "metrum: elegi\n", Vitium::vacuum},
        {"couplets of which no line scans in its metre (a hexameter in the pentameter's place)",
            "metrum: elegi\nexternique iterum thalami.\n" + primus + "\n", Vitium::nihilscanditur},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(c.nomen);
        const auto lectio = legetextum(scribe("textus.txt", c.bytes));
        // Every refusal must test false, name its own fault, and leave the book empty.
        EXPECT_FALSE(lectio);
        EXPECT_EQ(lectio.vitium, c.vitium);
        EXPECT_EQ(lectio.liber.numerus(), 0);
        // Every Latin message, including the one for illegibile, ends by asking for another file,
        // and every English gloss has text.
        EXPECT_TRUE(scansio::nuntius(c.vitium).ends_with("Alium elige."));
        EXPECT_FALSE(scansio::glossa(c.vitium).empty());
    }
    // nothing to read: no file, a folder, a device that never ends
    for (const fs::path& via : {folder_ / "nullus.txt", folder_, fs::path("/dev/zero")})
        EXPECT_EQ(legetextum(via).vitium, Vitium::illegibile) << via;
}

// A first line may declare the metre; it is no verse. In couplets the lines
// that hold a verse are a hexameter and a pentameter in turn.
TEST_F(Textus, AFirstLineDeclaresTheMetre)
{
    using scansio::Metrum;
    const std::string pentameter = "laesa est ; Tydides saevus in hoste fuit.";
    // In the table below, the blank lines between couplets are listed as hexameters, because the
    // metre sequence expected there has H at those positions.
    const Metrum H = Metrum::hexametrum, P = Metrum::pentametrum;
    const struct {
        const char* nomen;
        std::string bytes;
        bool elegi;
        std::vector<std::string> lineae;
        std::vector<Metrum> metra;
    } casus[] = {
        {"couplets", "metrum: elegi\n" + primus + "\n" + pentameter + "\n" + primus + "\n" + pentameter + "\n", true,
            {primus, pentameter, primus, pentameter}, {H, P, H, P}},
        {"capitals, spaces and CRLF", "  Metrum :  ELEGI \r\n" + primus + "\r\n" + pentameter + "\r\n", true,
            {primus, pentameter}, {H, P}},
        {"after a byte-order mark", "\xef\xbb\xbfmetrum:elegi\n" + primus + "\n" + pentameter, true,
            {primus, pentameter}, {H, P}},
        {"empty lines part the couplets and are passed over",
            "metrum: elegi\n" + primus + "\n" + pentameter + "\n\n  \n" + primus + "\n" + pentameter + "\n", true,
            {primus, pentameter, "", "", primus, pentameter}, {H, P, H, H, H, P}},
        {"hexameters declared", "metrum: hexametri\n" + primus + "\n" + primus + "\n", false, {primus, primus},
            {H, H}},
        {"nothing declared: hexameters, the first line a verse", primus + "\n" + pentameter + "\n", false,
            {primus, pentameter}, {H, H}},
        {"a colon in a verse declares nothing", "Sic fatur : lacrimans classique immitit habenas,\n", false,
            {primus}, {H}},
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(c.nomen);
        const auto lectio = legetextum(scribe("textus.txt", c.bytes));
        ASSERT_TRUE(lectio) << scansio::glossa(lectio.vitium);
        const auto& l = lectio.liber;
        // A text is elegiac only when "metrum: elegi" is declared. Declaring hexametri gives the
        // same result as declaring nothing.
        EXPECT_EQ(l.elegi(), c.elegi);
        ASSERT_EQ(l.numerus(), static_cast<int>(c.lineae.size()));
        for (int i = 0; i < l.numerus(); ++i) {
            EXPECT_EQ(scansio::purgaversum(l.versus(i)), scansio::purgaversum(c.lineae[static_cast<std::size_t>(i)]))
                << i;
            EXPECT_EQ(l.metrum(i), c.metra[static_cast<std::size_t>(i)]) << i;
        }
    }
    // a text of couplets is read when only its pentameter scans, in its metre
    const std::string couplet = "externique iterum thalami.\n" + pentameter + "\n";
    // Undeclared, both lines are tried as hexameters and neither scans. Declared, the second line
    // is tried as a pentameter and scans, which is enough.
    EXPECT_EQ(legetextum(couplet, "locus.txt").vitium, Vitium::nihilscanditur);
    EXPECT_TRUE(legetextum("metrum: elegi\n" + couplet, "locus.txt"));
    EXPECT_TRUE(scansio::legetextumdoctius("metrum: elegi\n" + couplet, "locus.txt"));
}

TEST(Declaratio, WhatAFirstLineDeclares)
{
    using scansio::Declaratio;
    const struct {
        const char* linea;
        Declaratio declaratio;
    } casus[] = {
        {"metrum: elegi", Declaratio::elegi}, {"METRUM:ELEGI", Declaratio::elegi},
        {"\xa0metrum : elegi\xa0", Declaratio::elegi}, {"metrum: hexametri", Declaratio::hexametri},
        {"Metrum: Hexametri", Declaratio::hexametri}, {"metrum: elegiaci", Declaratio::ignota},
        {"metrum: elegi.", Declaratio::ignota}, {"metrum:", Declaratio::ignota}, {"metrum", Declaratio::nulla},
        {"metra: elegi", Declaratio::nulla}, {"metrum elegi", Declaratio::nulla}, {"", Declaratio::nulla},
        {"Sic fatur : metrum", Declaratio::nulla},
    };
    // Only "metrum" before the colon counts, ignoring case and surrounding spaces, including the
    // Latin-1 no-break space. An unknown word after the colon gives ignota; anything else gives
    // nulla.
    for (const auto& c : casus)
        EXPECT_EQ(scansio::declaratiometri(c.linea), c.declaratio) << c.linea;
}

// A text of which only the reading lexicon first scans a line is read when
// it is asked for, and refused otherwise.
TEST_F(Textus, WithTheLexiconALineThatOnlyItScansIsEnough)
{
    const auto via = scribe("locus.txt", "externique iterum thalami.\ncorpora natorum ; stat ductis sortibus urna.\n");
    // The plain engine scans neither line. The lexicon-first engine scans the second, so only
    // legetextumdoctius accepts the text; a text made of the first line alone is refused by both.
    EXPECT_EQ(legetextum(via).vitium, Vitium::nihilscanditur);
    const auto lectio = scansio::legetextumdoctius(via);
    ASSERT_TRUE(lectio);
    EXPECT_EQ(lectio.liber.numerus(), 2);
    EXPECT_EQ(lectio.liber.titulus(), "locus.txt");
    EXPECT_EQ(scansio::legetextumdoctius("externique iterum thalami.\n", "locus.txt").vitium, Vitium::nihilscanditur);
}

TEST_F(Textus, TakesTextsUpToItsLimits)
{
    // as many lines as the verse dialog counts, the last one ended
    const auto plurimae = legetextum(scribe("textus.txt", repete(primus, scansio::lineaeplurimae)));
    // Exactly lineaeplurimae ended lines is accepted. One more is refused in
    // RefusesWhatItCannotUse.
    ASSERT_TRUE(plurimae);
    EXPECT_EQ(plurimae.liber.numerus(), scansio::lineaeplurimae);
    // exactly 1 MB
    std::string bytes = primus + "\n";
    // Exactly magnitudomaxima bytes: the 47-byte verse line followed by one long run of 'a' with
    // no line end, hence two lines.
    bytes.resize(scansio::magnitudomaxima, 'a');
    const auto maximus = legetextum(scribe("textus.txt", bytes));
    ASSERT_TRUE(maximus);
    EXPECT_EQ(maximus.liber.numerus(), 2);
    // a scannable line after many that are not
    const auto serus = legetextum(scribe("textus.txt", repete("abc", 900) + primus));
    ASSERT_TRUE(serus);
    EXPECT_EQ(serus.liber.versus(900), primus);
}

} // namespace
