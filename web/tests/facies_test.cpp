// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser face's logic without a browser: what the page's calls do to the
// exercise, and what status() tells the page.
#include <gtest/gtest.h>

#include <string>

#include "facies.h"
#include "notae.h"
#include "textus.h"

namespace {

using exercitatio::Condicio;

bool habet(const std::string& json, const std::string& pars) { return json.find(pars) != std::string::npos; }

// ---- verse numbers as the student writes them

struct Numerus {
    const char* textus;
    int valor; // 0: none
};

class NumerusScriptus : public ::testing::TestWithParam<Numerus> {};

TEST_P(NumerusScriptus, ReadsArabicAndRomanAndNothingElse)
{
    const auto n = facies::numerusscriptus(GetParam().textus);
    if (GetParam().valor == 0)
        EXPECT_FALSE(n.has_value() && *n != 0) << GetParam().textus;
    else
        EXPECT_EQ(n.value_or(-999), GetParam().valor) << GetParam().textus;
}

INSTANTIATE_TEST_SUITE_P(Numeri, NumerusScriptus,
    ::testing::Values(Numerus{"1", 1}, Numerus{"I", 1}, Numerus{"iv", 4}, Numerus{" XII ", 12}, Numerus{"902", 902},
        Numerus{"CMII", 902}, Numerus{"IIII", 0}, Numerus{"VX", 0}, Numerus{"12a", 0}, Numerus{"", 0},
        Numerus{"   ", 0}, Numerus{"1.5", 0}, Numerus{"99999999999", 0}));

// ---- a link to a verse

struct Nexus {
    const char* opus;
    const char* liber;
    const char* versus;
    bool incipit;        // the exercise starts
    const char* titulus; // the book chosen afterwards
    const char* nuntius; // what the student is told ("" for nothing)
};

class NexusCasus : public ::testing::TestWithParam<Nexus> {};

TEST_P(NexusCasus, OpensTheBookAndTheVerseOrSaysWhyNot)
{
    const Nexus& c = GetParam();
    facies::Facies f;
    EXPECT_EQ(f.nexus(c.opus, c.liber, c.versus), c.incipit);
    EXPECT_EQ(f.exercitium().condicio, c.incipit ? Condicio::notans : Condicio::otiosa);
    EXPECT_EQ(f.liber().titulus(), c.titulus);
    const std::string s = f.status();
    EXPECT_TRUE(habet(s, std::string("\"nuntius\":\"") + c.nuntius + "\"")) << s.substr(s.size() - 200);
    // the message is said once
    EXPECT_TRUE(habet(f.status(), "\"nuntius\":\"\""));
}

INSTANTIATE_TEST_SUITE_P(Nexus, NexusCasus,
    ::testing::Values(
        Nexus{"", "1", "1", true, "P. Vergili Maronis Aeneidos Liber Primus", ""},
        Nexus{"", "I", "I", true, "P. Vergili Maronis Aeneidos Liber Primus", ""},
        Nexus{"", "xii", "953", false, "P. Vergili Maronis Aeneidos Liber Duodecimus",
            "Difficilior quam ut scandam ! Alium elige."}, // the closing empty line
        Nexus{"", "3", "999", false, "P. Vergili Maronis Aeneidos Liber Tertius",
            "Hic liber versum CMXCIX non habet ! Alium elige."},
        Nexus{"", "3", "0", false, "P. Vergili Maronis Aeneidos Liber Tertius",
            "Hic liber versum 0 non habet ! Alium elige."},
        Nexus{"", "2", "septem", false, "P. Vergili Maronis Aeneidos Liber Secundus",
            "Numerus versus non intellegitur : septem"},
        Nexus{"", "13", "1", false, "P. Vergili Maronis Aeneidos Liber Sextus", "Liber 13 non est ! Alium elige."},
        Nexus{"", "", "", false, "P. Vergili Maronis Aeneidos Liber Sextus", ""},
        Nexus{"", "4", "", false, "P. Vergili Maronis Aeneidos Liber Quartus", ""},
        // the other works, by their names as a link gives them
        Nexus{"metamorphoses", "III", "337", true, "P. Ovidi Nasonis Metamorphoseon Liber Tertius", ""},
        // only the lexicon scans "ille per Aonias": refused, and the book is open
        Nexus{"metamorphoses", "III", "339", false, "P. Ovidi Nasonis Metamorphoseon Liber Tertius",
            "Difficilior quam ut scandam ! Alium elige."},
        Nexus{"Met.", "15", "1", true, "P. Ovidi Nasonis Metamorphoseon Liber Quintus Decimus", ""},
        Nexus{"amores", "1", "2", true, "P. Ovidi Nasonis Amorum Liber Primus", ""},
        Nexus{"amores", "4", "1", false, "P. Vergili Maronis Aeneidos Liber Sextus", "Liber 4 non est ! Alium elige."},
        Nexus{"iliades", "1", "1", false, "P. Vergili Maronis Aeneidos Liber Sextus",
            "Opus iliades non est ! Aliud elige."}));

TEST(Nexus, AnnouncesTheVerseAndNamesItsBookInTheRecord)
{
    facies::Facies f;
    ASSERT_TRUE(f.nexus("", "II", "10"));
    EXPECT_EQ(f.exercitium().numerusversus, 9);
    EXPECT_EQ(f.exercitium().liber, "II");
    EXPECT_TRUE(habet(f.status(), "\"numerus\":\"Nunc versum X scandimus\""));
    // a second link while marking changes nothing
    EXPECT_FALSE(f.nexus("", "3", "1"));
    EXPECT_EQ(f.exercitium().liber, "II");
}

// A verse of the Amores is scanned in the metre of its line: the second of a
// couplet as a pentameter, and the status says where it stands in its poem.
TEST(Nexus, TheAmoresSecondLineIsAPentameterWithItsPlaceInThePoem)
{
    facies::Facies f;
    ASSERT_TRUE(f.nexus("amores", "I", "2"));
    EXPECT_EQ(f.exercitium().metrum, scansio::Metrum::pentametrum);
    EXPECT_EQ(f.exercitium().liber, "Am. I");
    const std::string s = f.status();
    EXPECT_TRUE(habet(s, "\"metrum\":\"pentameter\"")) << s;
    EXPECT_TRUE(habet(s, "\"opus\":\"amores\"")) << s;
    EXPECT_TRUE(habet(s, "\"locus\":\"" + f.liber().locus(1) + "\"")) << s;
    EXPECT_FALSE(f.liber().locus(1).empty());
    // judged as a pentameter: the engine's marks are a pentameter's
    f.laboravi();
    EXPECT_EQ(f.exercitium().notaemagistri.find("//"), f.exercitium().versusmagistri.find("//"));
    f.pergisne();
    // the poem's first line is a hexameter; chosen by its number, it is scanned as one
    ASSERT_TRUE(f.consentio("3", f.versuslibri("3")));
    EXPECT_EQ(f.exercitium().metrum, scansio::Metrum::hexametrum);
}

// ---- keys: each does at the keyboard's column what its button does

struct Clavis {
    int ordo;
    const char* nomen;
    void (*operatio)(exercitatio::Exercitium&, int); // the same at the column, done directly
};

void longa(exercitatio::Exercitium& e, int p) { exercitatio::ponequantitatem(e, p, '_'); }
void brevis(exercitatio::Exercitium& e, int p) { exercitatio::ponequantitatem(e, p, 'U'); }
void nulla(exercitatio::Exercitium& e, int p) { exercitatio::ponequantitatem(e, p, ' '); }

class Claves : public ::testing::TestWithParam<Clavis> {};

TEST_P(Claves, DoAtTheCursorWhatTheirButtonDoes)
{
    const Clavis& c = GetParam();
    // verse I 2, "Italiam fato profugus Laviniaque venit": column 6 is the final a
    // of Italiam, 7 its m, 8 the space after it, 10 the a of fato
    for (const int p : {6, 7, 8, 10}) {
        facies::Facies f;
        ASSERT_TRUE(f.nexus("", "1", "2"));
        // a long mark first, so that blanking and cycling have something to do
        f.remissio(0, 0, 10);
        f.remissio(0, 0, 10);
        exercitatio::Exercitium exspectatum = f.exercitium();
        c.operatio(exspectatum, p);
        f.clavis(c.ordo, "Home");
        for (int k = 1; k < p; ++k)
            f.clavis(c.ordo, "ArrowRight");
        ASSERT_EQ(f.cursor(), p);
        EXPECT_TRUE(f.clavis(c.ordo, c.nomen));
        EXPECT_EQ(f.exercitium().notaediscipuli, exspectatum.notaediscipuli) << c.nomen << " at " << p;
        EXPECT_EQ(f.exercitium().versusdiscipuli, exspectatum.versusdiscipuli) << c.nomen << " at " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Claves, Claves,
    ::testing::Values(Clavis{0, "u", brevis}, Clavis{0, "U", brevis}, Clavis{0, "l", longa}, Clavis{0, "-", longa},
        Clavis{0, "Delete", nulla}, Clavis{0, "Backspace", nulla}, Clavis{0, " ", exercitatio::notaquantitatem},
        Clavis{0, "|", exercitatio::notapedem}, Clavis{0, "b", exercitatio::notapedem},
        Clavis{1, " ", exercitatio::notaelisionem}, Clavis{1, "e", exercitatio::notaelisionem},
        Clavis{1, "/", exercitatio::notacaesuram}, Clavis{1, "c", exercitatio::notacaesuram}));

TEST(Claves, MoveWithinTheLineAndTheFirstGoesToTheFirstVowel)
{
    facies::Facies f;
    ASSERT_TRUE(f.nexus("", "6", "1")); // "sic fatur lacrimans ...": the first vowel is column 2
    EXPECT_EQ(f.cursor(), 0);
    EXPECT_TRUE(f.clavis(0, "ArrowLeft")); // the first key only finds the first vowel
    EXPECT_EQ(f.cursor(), 2);
    EXPECT_TRUE(f.clavis(0, "ArrowLeft"));
    EXPECT_TRUE(f.clavis(0, "ArrowLeft"));
    EXPECT_EQ(f.cursor(), 1);
    EXPECT_TRUE(f.clavis(1, "End"));
    EXPECT_EQ(f.cursor(), static_cast<int>(f.exercitium().versusdiscipuli.size()));
    EXPECT_TRUE(f.clavis(1, "ArrowRight"));
    EXPECT_EQ(f.cursor(), static_cast<int>(f.exercitium().versusdiscipuli.size()));
    // Up and Down only tell the page which row takes the focus
    EXPECT_TRUE(f.clavis(1, "ArrowUp"));
    EXPECT_TRUE(habet(f.status(), "\"ordoactivus\":0"));
    EXPECT_TRUE(habet(f.status(), "\"ordoactivus\":-1"));
    // keys the desktop gives no meaning change nothing, and the browser keeps them
    const std::string notae = f.exercitium().notaediscipuli;
    EXPECT_FALSE(f.clavis(0, "x"));
    EXPECT_FALSE(f.clavis(0, "Enter"));
    EXPECT_FALSE(f.clavis(1, "u"));
    EXPECT_EQ(f.exercitium().notaediscipuli, notae);
}

TEST(Claves, OnceJudgedOnlyMove)
{
    facies::Facies f;
    ASSERT_TRUE(f.nexus("", "6", "1"));
    f.remissio(0, 0, 2);
    f.laboravi();
    ASSERT_EQ(f.exercitium().condicio, Condicio::iudicata);
    const std::string notae = f.exercitium().notaediscipuli;
    EXPECT_TRUE(f.clavis(0, "ArrowRight"));
    EXPECT_FALSE(f.clavis(0, "l"));
    f.remissio(0, 0, 5);
    EXPECT_EQ(f.exercitium().notaediscipuli, notae);
}

// ---- judging, what is kept, and what the page may do in each state

TEST(Iudicium, AWrongAttemptRevealsTheEngineAndIsKeptOnceWithItsMistakes)
{
    facies::Facies f;
    ASSERT_TRUE(f.nexus("", "1", "1"));
    EXPECT_TRUE(habet(f.status(), "\"conatus\":null"));
    f.remissio(0, 0, 1); // "arma": a short mark where the engine has a long one
    f.laboravi();
    const std::string s = f.status();
    EXPECT_TRUE(habet(s, "\"condicio\":\"iudicata\""));
    EXPECT_TRUE(habet(s, "\"nomen\":\"Notae magistri\",\"conspicuus\":true"));
    EXPECT_TRUE(habet(s, "\"i\":1,\"r\":\"Perperam : longa positione : sequuntur r et m\""));
    EXPECT_TRUE(habet(s, "\"sententia\":\"Quantitates perperam notavisti. Pedes non divisisti. Caesuram non notavisti.\""));
    EXPECT_TRUE(habet(s, "\"errata\":\"quantitas:positio "));
    EXPECT_TRUE(habet(s, "\"modus\":\"laboravi\""));
    EXPECT_TRUE(habet(s, "\"Conatus : I\",\"Prosodia emendata : \""));
    EXPECT_TRUE(habet(s, "\"pergisne\":true"));
    EXPECT_TRUE(habet(f.status(), "\"conatus\":null"));
}

TEST(Iudicium, NothingMarkedIsNeitherShownNorKeptOnLaboraviButIsOnTheClock)
{
    facies::Facies f;
    ASSERT_TRUE(f.nexus("", "1", "1"));
    f.laboravi();
    std::string s = f.status();
    EXPECT_TRUE(habet(s, "\"conatus\":null"));
    EXPECT_TRUE(habet(s, "\"nomen\":\"Notae magistri\",\"conspicuus\":false"));
    EXPECT_TRUE(habet(s, "\"sententia\":\"Nihil fecisti! Conare saltem.\""));
    // no frame on the student's rows tells where the marks go
    EXPECT_FALSE(habet(s, "\"i\":")) << s;
    f.pergisne();

    f.ponehorologium(true, 10);
    ASSERT_TRUE(f.nexus("", "1", "1"));
    bool carillon = false;
    for (int i = 1; i <= 12; ++i) {
        f.clepsydratimer();
        s = f.status();
        if (i == 9) {
            EXPECT_TRUE(habet(s, "\"chrono\":\"I\"")) << i;
        }
        carillon = carillon || habet(s, "\"sona\":[\"carillon\"]");
        EXPECT_EQ(habet(s, "\"condicio\":\"iudicata\""), i == 12) << i;
    }
    EXPECT_TRUE(carillon);
    EXPECT_TRUE(habet(s, "\"modus\":\"tempus\""));
    // nothing was marked: the exercise's one rule then counts every mark left
    // out as a mistake (as for an attempt of elisions alone), frames it and keeps it
    EXPECT_TRUE(habet(s, "\"errata\":\"quantitas:")) << s;
    EXPECT_TRUE(habet(s, "\"i\":2"));
    EXPECT_TRUE(habet(s, "\"nomen\":\"Notae magistri\",\"conspicuus\":true"));
}

TEST(Iudicium, TheHelpPausesTheCountdownAndGivesItBackOnlyWhileMarking)
{
    facies::Facies f;
    f.ponehorologium(true, 30);
    ASSERT_TRUE(f.nexus("", "1", "1"));
    f.clepsydratimer();
    f.auxilium(true);
    EXPECT_TRUE(habet(f.status(), "\"clepsydra\":false"));
    f.clepsydratimer(); // a tick that was already on its way counts nothing
    EXPECT_EQ(f.exercitium().tempuselapsum, 1);
    f.auxilium(false);
    EXPECT_TRUE(habet(f.status(), "\"clepsydra\":true"));
    // closed after the exercise was judged: no countdown outside marking
    f.auxilium(true);
    f.laboravi();
    f.auxilium(false);
    EXPECT_TRUE(habet(f.status(), "\"clepsydra\":false"));
}

TEST(Iudicium, WithTheSoundTheCommentsComeOneTickAtATimeAndThenVtPergas)
{
    facies::Facies f;
    f.ponesonum(true);
    ASSERT_TRUE(f.nexus("", "1", "1"));
    f.remissio(0, 0, 1);
    f.laboravi();
    std::string s = f.status();
    EXPECT_TRUE(habet(s, "\"commentor\":10"));
    EXPECT_TRUE(habet(s, "\"pergisne\":false"));
    f.commentortimer();
    EXPECT_TRUE(habet(f.status(), "\"sona\":[\"malaprosodia\"]"));
    f.commentortimer();
    EXPECT_TRUE(habet(f.status(), "\"sona\":[\"nihilscansio\"]"));
    f.commentortimer();
    s = f.status();
    EXPECT_TRUE(habet(s, "\"sona\":[\"nihilcaesura\"]"));
    EXPECT_TRUE(habet(s, "\"commentor\":0"));
    EXPECT_TRUE(habet(s, "\"pergisne\":true"));
    f.pergisne();
    EXPECT_EQ(f.exercitium().condicio, Condicio::otiosa);
}

TEST(Iudicium, TheRefusalIsSpokenWithTheSoundAndWrittenWithout)
{
    facies::Facies f;
    EXPECT_FALSE(f.consentio("720", "abluero."));
    EXPECT_TRUE(habet(f.status(), "\"nuntius\":\"Difficilior quam ut scandam ! Alium elige.\""));
    f.ponesonum(true);
    EXPECT_FALSE(f.consentio("720", "abluero."));
    const std::string s = f.status();
    EXPECT_TRUE(habet(s, "\"sona\":[\"rursus\"]"));
    EXPECT_TRUE(habet(s, "\"nuntius\":\"\""));
}

TEST(Electio, ATypedVerseWithMacronsIsScannedAndItsNumberKept)
{
    facies::Facies f;
    EXPECT_EQ(f.versuslibri("I"), "Sic fatur lacrimans classique immitit habenas,");
    EXPECT_EQ(f.versuslibri("CMIII"), "");
    EXPECT_EQ(f.versuslibri("nihil"), "");
    ASSERT_TRUE(f.consentio("", "Arma virumque can\xc5\x8d, Tr\xc5\x8djae qu\xc4\xab pr\xc4\xabmus ab \xc5\x8dr\xc4\xabs"));
    EXPECT_EQ(f.exercitium().versuspurgatus, "arma virumque cano trojae qui primus ab oris");
    EXPECT_TRUE(habet(f.status(), "\"numerus\":\"Nunc versum  scandimus\""));
}

TEST(Potestates, FollowTheStateOfTheExercise)
{
    facies::Facies f;
    const auto videte = [&](const char* quando, std::initializer_list<std::pair<const char*, bool>> tabula) {
        const std::string s = f.status();
        for (const auto& [clavis, valor] : tabula)
            EXPECT_TRUE(habet(s, std::string("\"") + clavis + "\":" + (valor ? "true" : "false"))) << quando << ": " << clavis;
    };
    videte("at the start", {{"eligere", true}, {"alea", true}, {"libri", true}, {"videre", false}, {"imprimere", false},
                               {"laboravi", false}, {"pergisne", false}, {"tempus", true}, {"sonus", false}});
    ASSERT_TRUE(f.sortire(25));
    videte("marking", {{"eligere", false}, {"alea", false}, {"libri", false}, {"tempus1", false}, {"laboravi", true},
                          {"historia", false}});
    EXPECT_FALSE(f.eligelibrum("aeneis", 3)); // no book changes under an exercise
    f.remissio(0, 0, exercitatio::primavocalis(f.exercitium()));
    f.laboravi();
    videte("judged", {{"laboravi", false}, {"pergisne", true}, {"videre", false}});
    f.pergisne();
    videte("after Vt pergas", {{"eligere", true}, {"videre", true}, {"imprimere", true}, {"historia", true}});
    EXPECT_TRUE(f.eligelibrum("aeneis", 3));
    EXPECT_FALSE(f.eligelibrum("aeneis", 3));
    EXPECT_FALSE(f.eligelibrum("aeneis", 13));
    EXPECT_FALSE(f.eligelibrum("amores", 4));
    EXPECT_FALSE(f.eligelibrum("iliades", 1));
    EXPECT_TRUE(f.eligelibrum("Met.", 15)); // the same book number of another work is another book
    EXPECT_EQ(f.liber().titulus(), "P. Ovidi Nasonis Metamorphoseon Liber Quintus Decimus");
    EXPECT_TRUE(f.eligelibrum("aeneis", 15 - 12));
}

// ---- a teacher's text: the desktop's messages reach the page, and the book stays

struct Textus {
    std::string octeti;
    const char* nuntius;
};

TEST(Textus, ABadFileIsRefusedWithItsMessageAndAGoodOneIsTheBook)
{
    const Textus casus[] = {
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "Non est textus, sed alia data ! Alium elige."},
        {std::string(scansio::magnitudomaxima + 1, 'a'),
            "Textus maior est quam ut legam (plus quam unum megabytum) ! Alium elige."},
        {std::string("\xff\xfe" "a\0r\0m\0a\0", 10), "Textus forma UTF-16 scriptus est : serva eum forma UTF-8 ! Alium elige."},
        {"\n\n  \n", "Textus vacuus est ! Alium elige."},
        {"abluero.\n", "Nullum versum huius textus scandere possum ! Alium elige."},
    };
    facies::Facies f;
    for (const Textus& c : casus) {
        EXPECT_FALSE(f.aperitextum(c.octeti, "x.txt"));
        EXPECT_TRUE(habet(f.status(), std::string("\"nuntius\":\"") + c.nuntius + "\"")) << c.nuntius;
        EXPECT_EQ(f.liber().titulus(), "P. Vergili Maronis Aeneidos Liber Sextus");
    }
    ASSERT_TRUE(f.aperitextum("Arma virumque can\xc5\x8d, Tr\xc5\x8djae qu\xc4\xab pr\xc4\xabmus ab \xc5\x8dr\xc4\xabs\n",
        "Vergilius \xc3\xa6ternus.txt"));
    const std::string s = f.status();
    EXPECT_TRUE(habet(s, "\"titulus\":\"Vergilius \xc3\xa6ternus.txt\"")); // the file's name as the browser gave it
    EXPECT_TRUE(habet(s, "\"liber\":0"));
    ASSERT_TRUE(f.nexus("", "", "1"));
    EXPECT_EQ(f.exercitium().liber, "Vergilius \xc3\xa6ternus.txt");
}

// A teacher's text that declares "metrum: elegi" is scanned couplet by
// couplet: its second verse as a pentameter, by a link, by its number in the
// verse dialog and by Alea alike.
TEST(Textus, ATextOfElegiacCoupletsScansItsEvenVersesAsPentameters)
{
    facies::Facies f;
    ASSERT_TRUE(f.eligelibrum("amores", 1));
    // a couplet of the Amores (lines III and IV of the first book)
    const std::string textus = "metrum: elegi\n" + std::string(f.liber().versus(2)) + "\n" + std::string(f.liber().versus(3)) + "\n";
    ASSERT_TRUE(f.aperitextum(textus, "distichon.txt"));
    EXPECT_TRUE(habet(f.status(), "\"elegi\":true"));
    ASSERT_TRUE(f.nexus("", "", "2"));
    EXPECT_EQ(f.exercitium().metrum, scansio::Metrum::pentametrum);
    f.laboravi();
    f.pergisne();
    ASSERT_TRUE(f.consentio("II", f.versuslibri("II")));
    EXPECT_EQ(f.exercitium().metrum, scansio::Metrum::pentametrum);
    f.laboravi();
    f.pergisne();
    ASSERT_TRUE(f.consentio("1", f.versuslibri("1")));
    EXPECT_EQ(f.exercitium().metrum, scansio::Metrum::hexametrum);
    f.laboravi();
    f.pergisne();
    // undeclared, the same two lines are hexameters, and the pentameter is refused as one
    ASSERT_TRUE(f.aperitextum(textus.substr(textus.find('\n') + 1), "hexametri.txt"));
    EXPECT_TRUE(habet(f.status(), "\"elegi\":false"));
    EXPECT_FALSE(f.nexus("", "", "2"));
}

// ---- the log and the printout

TEST(Acta, TheViewExplainsEachCellAndThePrintoutEndsWithTheSummary)
{
    facies::Facies f;
    ASSERT_TRUE(f.nexus("", "1", "1"));
    f.remissio(0, 0, 1);
    f.laboravi();
    f.pergisne();
    const std::string a = f.acta();
    EXPECT_TRUE(habet(a, "\"*arma virumque cano trojae qui primus ab oris\""));
    EXPECT_TRUE(habet(a, "\"*ARMA VIRUMQUE CANO TROJAE QUI PRIMUS AB ORIS\""));
    // row 0 is the student's marks: its column 1 (after the fixed column) is the short mark on the a
    EXPECT_EQ(f.ratioactorum(0, 1), "Perperam : longa positione : sequuntur r et m");
    EXPECT_EQ(f.ratioactorum(0, 0), "");
    EXPECT_EQ(f.ratioactorum(99, 1), "");
    const std::string l = f.imprime();
    EXPECT_TRUE(habet(l, "{\"t\":\" Scandere conatus es I  versum.\",\"c\":\"niger\",\"p\":false}"));
    EXPECT_TRUE(habet(l, "{\"t\":\"*ARMA VIRVMQVE CANO TROIAE QVI PRIMVS AB ORIS\",\"c\":\"niger\",\"p\":true}"));
}

TEST(Doctior, WaitsForTheLexiconWhereThePageMustFetchIt)
{
    facies::Facies f;
    // natively the program carries the lexicon, so the option is there at once
    EXPECT_TRUE(f.ponedoctior(true));
    EXPECT_TRUE(habet(f.status(), "\"doctior\":true,\"lexicon\":true"));
    // VI 19 scans only with the lexicon's second opinion
    EXPECT_TRUE(f.nexus("", "6", "19"));
    EXPECT_TRUE(habet(f.status(), "\"exlexico\":true"));
}

} // namespace
