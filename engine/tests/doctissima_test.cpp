// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// "Machina doctior": a verse read lexicon first. Its lists, each device of a
// reading letter by letter, each kind of reading on a verse of the books,
// and what the option makes of the twelve books.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "doctissima.h"
#include "explicatio.h"
#include "indices.h"
#include "lexicon.h"
#include "liber.h"
#include "machina.h"
#include "purgaversum.h"

namespace {

using scansio::Causa;
using scansio::Index;
using scansio::Machina;
using scansio::Modus;
using scansio::docte::Parametri;

// The letters of a list's entries as "index" or "index,index"; "" when none, "!" with a flag.
std::string loci(std::span<const scansio::Lemma> l)
{
    std::string s;
    for (const auto& e : l) {
        if (!s.empty())
            s += ' ';
        s += std::to_string(e.loci[0]);
        if (e.loci[1] != 0)
            s += ',' + std::to_string(e.loci[1]);
        if (e.modus == Modus::optionalis)
            s += "?";
        if (e.modus == Modus::alternativa)
            s += "!";
    }
    return s;
}

TEST(Indices, ListsOfTheirOwnText)
{
    const scansio::Indices i({
        // diaeresis: a whole form, a stem, a line without letters, one beyond its form
        "# comment\nsimoent*\t3\naena\t0\naera\t0\talternative\nnihil\nab\t1\n",
        // consonans: an optional entry, a stem and a longer stem
        "genua\t3\toptional\nsuad*\t1\nsuade*\t9\nsuadentes*\t1\n",
        // synizesis: two letters; one letter, letters in the wrong order and an unknown flag are no entries
        "cui\t1,2\ndein\t1,2\nhuic\t1\nei\t1,0\nproin\t2,3\tsaepe\n",
        "aeneas\t3\naeneas\t1\n", // longa: two entries of one form
        "es\t0\ne\t0\n",          // brevis
    });
    EXPECT_EQ(i.numerus(), 12u);
    const struct {
        Index index;
        const char* forma;
        const char* loci;
    } casus[] = {
        {Index::diaeresis, "simoentis", "3"},   // a stem
        {Index::diaeresis, "simoent", "3"},     // a stem matches itself too
        {Index::diaeresis, "simoen", ""},
        {Index::diaeresis, "aena", "0"},
        {Index::diaeresis, "aenaque", "0"},     // a form with an enclitic: its base's entries
        {Index::diaeresis, "aenane", "0"},
        {Index::diaeresis, "aenaue", "0"},
        {Index::diaeresis, "aenas", ""},        // a whole form is no stem
        {Index::diaeresis, "aera", "0!"},
        {Index::diaeresis, "nihil", ""},
        {Index::diaeresis, "ab", ""},
        {Index::consonans, "genua", "3?"},
        {Index::consonans, "suadent", "1"},
        {Index::consonans, "suadentesque", "1"}, // the longest stem it begins with
        {Index::consonans, "suadeo", "1"},      // a stem whose letter lies beyond it is no entry
        {Index::synizesis, "cui", "1,2"},
        {Index::synizesis, "cuique", "1,2"},
        {Index::synizesis, "que", ""},          // no shorter than the enclitic and one letter
        {Index::synizesis, "huic", ""},
        {Index::synizesis, "ei", ""},
        {Index::synizesis, "proin", ""},
        {Index::synizesis, "deinde", ""},       // a whole form is no stem
        {Index::longa, "aeneas", "3 1"},
        {Index::brevis, "es", "0"},
        {Index::brevis, "esque", "0"},
        {Index::brevis, "eque", ""},            // as long as the enclitic and one letter
    };
    for (const auto& c : casus)
        EXPECT_EQ(loci(i.quaere(c.index, c.forma)), c.loci) << c.forma << " in list " << static_cast<int>(c.index);
    EXPECT_TRUE(scansio::Indices().quaere(Index::synizesis, "cui").empty());
}

TEST(Indices, TheListsAsTheProgramCarriesThem)
{
    const scansio::Indices& i = scansio::indices();
    EXPECT_EQ(&i, &scansio::indices()); // made once
    EXPECT_EQ(i.numerus(), 95u);
    EXPECT_EQ(loci(i.quaere(Index::synizesis, "deinde")), "1,2");
    EXPECT_EQ(loci(i.quaere(Index::synizesis, "dehinc")), "1,3?");
    EXPECT_EQ(loci(i.quaere(Index::synizesis, "harpyiae")), "4,5");
    EXPECT_EQ(loci(i.quaere(Index::consonans, "suadentque")), "1");
    EXPECT_EQ(loci(i.quaere(Index::consonans, "genua")), "3?");
    EXPECT_EQ(loci(i.quaere(Index::diaeresis, "aera")), "0!");
    EXPECT_EQ(loci(i.quaere(Index::diaeresis, "eundem")), "0");
    EXPECT_EQ(loci(i.quaere(Index::longa, "aeneamque")), "3");
    EXPECT_EQ(loci(i.quaere(Index::brevis, "euryalus")), "4");
    EXPECT_GT(i.magnitudo(), 95 * sizeof(scansio::Lemma));
}

TEST(Indices, TheLexiconAsTheProgramCarriesIt)
{
    const scansio::Lexicon& l = scansio::lexicon();
    EXPECT_EQ(l.numerus(), 249589u);
    EXPECT_EQ(&l, &scansio::lexicon()); // made once
    EXPECT_EQ(l.quantitates("regina"), ".L.L..");
    EXPECT_EQ(l.quantitates("arma"), "S...");
    EXPECT_EQ(l.quantitates("a"), "L"); // the first form
    EXPECT_EQ(l.quantitates("armaque"), ""); // enclitics are not listed
    EXPECT_EQ(l.quantitates("Regina"), "");  // forms are lower case
    EXPECT_EQ(l.quantitates(""), "");
    EXPECT_EQ(l.quantitates("reginaa"), "");
}

TEST(Indices, ALexiconOfItsOwnText)
{
    // unsorted, a line without a tab, codes of the wrong length, no closing line end
    const scansio::Lexicon l(std::string("pater\t.S.S.\nsine\n arma\tS...\nab\tS..\nzeta\t.L.S"));
    EXPECT_EQ(l.numerus(), 2u);
    EXPECT_EQ(l.quantitates("pater"), ".S.S.");
    EXPECT_EQ(l.quantitates("zeta"), ".L.S");
    EXPECT_EQ(l.quantitates("ab"), "");
    EXPECT_EQ(scansio::Lexicon().quantitates("pater"), "");
}

// The first reading of a verse beside the rules' stage 3: the mark of one
// letter in each working line, and what a second reading may put back there.
struct Lectio {
    std::string versus;
    std::vector<std::int32_t> origo; // each character after stage 1: its position in the verse
    std::string regulae, docta;
    std::vector<char> reservae;

    static Lectio lege(std::string_view textus)
    {
        Lectio l;
        l.versus = scansio::purgaversum(textus);
        Machina r;
        scansio::Testimonium t;
        r.versusmagistri = l.versus;
        r.elide(&t);
        r.notadiphthongos();
        r.metiresyllabas();
        l.regulae = r.quantitates;
        l.origo = t.origo;
        Machina m;
        m.versusmagistri = l.versus;
        scansio::docte::Lector lector;
        lector.incipe(m);
        lector.lege(m, {});
        l.docta = m.quantitates;
        l.reservae = lector.reservae();
        return l;
    }

    // The index in the working lines of the letter in brackets ("sim[o]entis"); 0 when there is none.
    std::size_t index(std::string_view acus) const
    {
        std::string plana(acus);
        const auto a = plana.find('[');
        plana.erase(std::remove_if(plana.begin(), plana.end(), [](char c) { return c == '[' || c == ']'; }),
            plana.end());
        const auto p = versus.find(plana);
        if (a == std::string::npos || p == std::string::npos)
            return 0;
        const auto k = std::find(origo.begin(), origo.end(), static_cast<std::int32_t>(p + a));
        return k == origo.end() ? 0 : static_cast<std::size_t>(k - origo.begin()) + 2;
    }
};

TEST(Doctissima, EachDeviceOfAReadingLetterByLetter)
{
    const struct {
        const char* versus;
        const char* acus;   // the letter in brackets
        char regulae;       // its mark by the rules' stage 3
        char docta;         // its mark in the first reading, lexicon first
        char reserva;       // what a second reading may put back there ('-': nothing)
        const char* quid;
    } casus[] = {
        // stage 2's devices
        {"phrygii genuit simoentis ad undam", "sim[o]entis", '_', 'U', '-', "a listed diaeresis: o short before a vowel"},
        {"phrygii genuit simoentis ad undam", "simo[e]ntis", '#', '_', '-', "a listed diaeresis: e a syllable of its own"},
        {"oppetere o danaum fortissime", "dan[a]um", '_', 'U', '-', "a hiatus the lexicon knows"},
        {"oppetere o danaum fortissime", "dana[u]m", '#', '_', '-', "... and the u a syllable, long by position"},
        {"tydeus et tela", "tyd[e]us", 'U', '_', '-', "eu of a name in -eus, which the lexicon leaves unmarked"},
        {"tydeus et tela", "tyde[u]s", '?', '#', '-', "... one syllable"},
        {"venit eumenides", "[e]umenides", 'U', '_', '-', "eu at the start of Eumenides"},
        {"deus et", "d[e]us", 'U', 'U', '-', "deus stays two syllables: the lexicon gives e and u their lengths"},
        {"deriguit cecidere", "derig[u]it", '\0', 'U', '-', "a u after g that the lexicon gives a length is a vowel"},
        {"sanguine tinxit", "sang[u]ine", '\0', '\0', '-', "but not after n: sanguis"},
        {"conubio jungam", "con[u]bio", '?', '_', '-', "a listed consonant: the i of conubio is a j after u b"},
        {"conubio jungam", "conub[i]o", 'U', '\0', '-', "... and carries no mark"},
        {"troia nunc placida", "tr[o]ia", '_', '_', '-', "an i between vowels: o long before the j"},
        {"troia nunc placida", "tro[i]a", 'U', '\0', '-', "... and the i carries no mark"},
        {"troia gaza", "tro[i]a", 'U', '\0', '-', "before an elided vowel too: troi(a)"},
        // stage 3's changed rule: a vowel before two vowels is long only before i
        {"laetus eois", "[e]ois", '_', 'U', '-', "short before a vowel; the lexicon leaves its length open"},
        {"gentes zeoa", "z[e]oa", '_', 'U', '-', "a word the lexicon does not know: short before a vowel"},
        // stage 3's lists and the lexicon
        {"vina bonus quae deinde cadis", "d[e]inde", 'U', '_', '-', "a listed synizesis: one long syllable"},
        {"vina bonus quae deinde cadis", "de[i]nde", '_', '#', '-', "... whose second vowel is silent"},
        {"huc septem aeneas collectis", "aen[e]as", 'U', '_', 'U', "a listed long vowel before a vowel"},
        {"ostia dives opum", "div[e]s", '_', 'U', '_', "a listed short vowel: the rules' long ending es"},
        {"regina venit", "r[e]gina", '?', '_', '?', "an open vowel the lexicon knows long"},
        {"pater venit", "p[a]ter", '?', 'U', '?', "an open vowel the lexicon knows short"},
        {"pater venit", "pat[e]r", '_', '_', '-', "a long by position stays, though the lexicon says short"},
        {"patris", "p[a]tris", '?', '?', '-', "short in the lexicon, but a mute and a liquid follow"},
        {"achradina", "[a]chradina", '?', '?', '-', "short in the lexicon, but a mute, h and a liquid follow"},
        {"ille stat", "ill[e]", '?', '?', '-', "short in the lexicon, but the word end and two consonants follow"},
        {"laocoon ardens", "l[a]ocoon", 'U', '_', 'U', "the lexicon lengthens a vowel the rules shorten before a vowel"},
        {"ast ego quae", "eg[o]", '_', 'U', '_', "the lexicon shortens a final o the rules lengthen"},
        {"de more sacerdos", "s[a]cerdos", '?', 'U', '?', "short in the lexicon"},
        {"de more sacerdos", "sacerd[o]s", '?', '_', '?', "the verse's last vowel too"},
        {"quo quemque modo fugiatque", "mod[o]", '?', '?', '-', "the o of modo: open to the rules, and the lexicon gives no length"},
        {"dixit et ergo", "erg[o]", '?', '_', '?', "the verse's last vowel: open to the rules, long in the lexicon"},
        {"aeneas ergo stat", "erg[o]", '_', '_', '?', "a final o the lexicon leaves alone: a second reading may open it"},
        {"fama est pater", "p[a]ter", '?', 'U', '?', "a word after a prodelided est keeps its letters"},
    };
    for (const auto& c : casus) {
        const Lectio l = Lectio::lege(c.versus);
        const std::size_t i = l.index(c.acus);
        SCOPED_TRACE(std::string(c.versus) + ": " + c.acus + ", " + c.quid);
        ASSERT_NE(i, 0u);
        const auto nota = [](char x) { return x == '_' || x == 'U' || x == '?' || x == '#' ? x : '\0'; };
        EXPECT_EQ(nota(l.regulae[i]), c.regulae) << l.regulae;
        EXPECT_EQ(nota(l.docta[i]), c.docta) << l.docta;
        EXPECT_EQ(l.reservae[i] == '\0' ? '-' : l.reservae[i], c.reserva);
    }
}

// A verse of the books for each way of reading it, the lines it gets and the reason the explanation gives.
struct Versus {
    Machina m;
    scansio::docte::Relatio r;
    scansio::Explicatio x;

    explicit Versus(std::string_view textus)
    {
        const std::string v = scansio::purgaversum(textus);
        m.versusmagistri = v;
        scansio::Testimonium t;
        scansio::docte::scande(m, &t, &r);
        x = scansio::explica(v, true);
    }
    // The reading taken, as a word.
    std::string lectio() const
    {
        const Parametri& p = r.lectio;
        if (!m.scansiofacta)
            return std::count(m.congruentia.begin(), m.congruentia.end(), true) == 0 ? "nulla" : "plures";
        if (p.mutata)
            return p.mutata->modus == Modus::alternativa ? "alternativa" : "mutata";
        if (p.reposita >= 0)
            return "reposita";
        if (p.spondiacus)
            return "spondiacus";
        if (p.hypermetrus)
            return "hypermetrus";
        return r.lectiones == 1 ? "prima" : "?";
    }
    // Every reason of the explanation, joined.
    std::string rationes() const
    {
        std::string s;
        for (std::size_t c = 0; c < x.columnae.size(); ++c)
            s += scansio::ratio(x, static_cast<std::int32_t>(c)) + "\n";
        return s;
    }
};

TEST(Doctissima, EachWayOfReadingOnAVerseOfTheBooks)
{
    const struct {
        int liber, numerus;
        const char* lectio; // the reading taken
        const char* notae;
        const char* versus;
        const char* ratio; // one reason the explanation gives
    } casus[] = {
        // the first reading, with each device
        {1, 618, "prima", "|_  U  U| _     U U|_ //  U U|_   U U|_  U  U | _  U |", "|alma ve|nus phrygi|i // genu|it simo|entis ad| undam|",
            "diaeresis : o et e in simoentis duas syllabas faciunt"},
        {1, 96, "prima", "| _  U U | _  U U | _ //  U U|_   _ | _  U U|  _  ? |", "|contigit| oppeter| o // dana|um for|tissime| gentis|",
            "hiatus ex lexico : a et u in danaum duas syllabas faciunt"},
        {1, 73, "prima", "| _ _|  _  _ | _  //   U U| _   U  U|_   U  U| _ _|", "|conu|bio jun|gam // stabi|li propri|amque di|cabo|",
            "consonans : i in conubio pro consonante"},
        {1, 119, "prima", "|_  U  U| _   U U| _    // _ |   _ _|  _ U  U | _  _ |", "|arma vi|rum tabu|laequ // et| troia| gaza per| undas|",
            "consonans : i inter vocales in troia"},
        {3, 260, "prima", "| _ U U|_   U U| _  // U U| _  _ |   _   UU | _  _ |", "|derigu|it ceci|der // ani|mi nec| j amplius| armis|",
            "vocalis ex lexico : u post g in deriguit"},
        {6, 479, "prima", "| _  _  | _  _ | _  //  _| _    _ | _   U U | _  _ |", "|hic ill| occur|rit // ty|deus hic| inclutus| armis|",
            "diphthongus ex lexico : e et u in tydeus unam syllabam faciunt"},
        {1, 195, "prima", "| _ U  U| _    _ |  _   U  U| _  // U U| _ U  U| _  _ |", "|vina bo|nus quae| deinde ca|dis // one|rarat a|cestes|",
            "synizesis : e et i in deinde unam syllabam faciunt"},
        {1, 170, "prima", "| _   _  | _  _|_  //  _ | _  _ |  _ U U | _  _|", "|huc sept| aene|as // col|lectis| navibus| omni|",
            "longa natura : ex lexico (aeneas), quamquam vocalis sequitur"},
        {1, 14, "prima", "|_  UU|  _ U  U| _  //   U U|_    _ | _  U U|  _  _|", "|ostia| dives o|pum // studi|isqu as|perrima| belli|",
            "brevis natura : ex lexico (dives), quamquam verbum in es desinit"},
        {2, 41, "prima", "| _U U|_  _ | _   //  _ | _  _| _  U  U | _  ?|", "|laoco|on ar|dens // sum|ma de|currit ab| arce|",
            "longa natura : ex lexico (laocoon), quamquam vocalis sequitur"},
        {1, 46, "prima", "|_   U U|   _   _ | _  _| _ //  _| _ U  U| _   U|", "|ast ego| quae div| ince|do // re|gina jo|visque|",
            "brevis natura : ex lexico (ego), quamquam verbum in o desinit"},
        {6, 22, "prima", "| _  U U|  _ _| _  //   _ |  _  _ |  _  U U | _  ?|", "|corpora| nato|rum // stat| ductis| sortibus| urna|",
            "longa natura : ex lexico (natorum)"},
        // the second readings
        {1, 106, "reposita", "| _  _  | _    _ | _ //  _ | _    _ | _  U  U| _  _  |", "|hi summ| in fluc|tu // pen|dent his| unda de|hiscens|",
            "ex metro : lexicon dicit longam, sed versus brevem poscit"},
        {2, 763, "mutata", "|  _   _ | _  _| _   //  _ | _  U  U|   _UU|  _ ?|", "|praed ad|serva|bant // huc| undique| troia| gaza|",
            "longa positione : sequuntur i et a, i pro consonante"},
        {1, 300, "alternativa", "| _ U U | _  _| _  //  U U | _  U  U | _U U|  _  U |", "|finibus| arce|ret // volat| ille per| aera| magnum|",
            "diaeresis : a et e in aera duas syllabas faciunt"},
        {2, 68, "spondiacus", "| _   U U | _    U U| _  //    U U| _  U U|  _  _ |  _ U |", "|constitit| atqu ocu|lis // phrygi| agmina| circum|spexit|",
            "finis pedis V : spondeus (versus spondiacus)"},
        {1, 332, "hypermetrus", "| _  _| _   U U|_  // _ | _   U U| _   U  U| _ _    |", "|jacte|mur doce|as // ig|nar homi|numque lo|corumque|",
            "syllaba hypermetra : e in locorumque extra metrum"},
        // refused
        {12, 87, "plures", "", "", ""},
        {2, 720, "nulla", "", "", ""},
    };
    for (const auto& c : casus) {
        const std::string_view textus = scansio::liber(c.liber).versus(c.numerus - 1);
        SCOPED_TRACE(std::to_string(c.liber) + " " + std::to_string(c.numerus) + ": " + std::string(textus));
        const Versus v(textus);
        EXPECT_EQ(v.lectio(), c.lectio);
        if (*c.notae) {
            EXPECT_EQ(v.m.notaemagistri, c.notae);
            EXPECT_EQ(v.m.versusmagistri, c.versus);
        }
        if (*c.ratio) {
            EXPECT_NE(v.rationes().find(c.ratio), std::string::npos) << v.rationes();
        }
        // the explanation holds the lines of the scan
        EXPECT_EQ(v.x.scansiofacta, v.m.scansiofacta);
        if (v.m.scansiofacta) {
            EXPECT_EQ(v.x.notaemagistri, v.m.notaemagistri);
            EXPECT_EQ(v.x.versusmagistri, v.m.versusmagistri);
        }
    }
}

// A line far longer than a hexameter is refused after its first reading; one
// of a hexameter's length but for a syllable gets its second readings. Both
// are explained as they stand.
TEST(Doctissima, SecondReadingsOnlyWhereTheyMayHelp)
{
    const struct {
        std::string versus;
        bool secundae; // the second readings are tried
    } casus[] = {
        {[] {
             std::string v;
             for (int i = 0; i < 2000; ++i)
                 v += "troia aena deinde cui ";
             v.pop_back();
             return v;
         }(),
            false},
        {std::string(5000, 'a'), false},
        {"troia", false},
        {"arma virumque cano trojae qui primus ab oris ab", true}, // a syllable too many
    };
    for (const auto& c : casus) {
        SCOPED_TRACE(c.versus.substr(0, 60));
        // given to the engine as it stands: longer than any verse the normaliser passes on
        Machina m;
        m.versusmagistri = c.versus;
        scansio::Testimonium t;
        scansio::docte::Relatio r;
        scansio::docte::scande(m, &t, &r);
        EXPECT_FALSE(m.scansiofacta);
        EXPECT_EQ(r.lectiones > 1, c.secundae) << r.lectiones;
        EXPECT_FALSE(scansio::explica(c.versus, true).scansiofacta);
    }
}

// Over the twelve books: how many verses the rules scan, how many the option
// scans, and how many of both a student marks differently by the option; and
// every accepted verse is a well-formed hexameter.
TEST(Doctissima, EveryVerseOfTheBooks)
{
    // per book: scanned by the rules, by the option, by both but differently
    constexpr std::array<std::array<int, 3>, scansio::numeruslibrorum> exspectati = {{
        {610, 750, 29}, {696, 794, 30}, {600, 706, 28}, {599, 698, 20}, {723, 860, 35}, {725, 897, 31},
        {653, 803, 19}, {600, 725, 28}, {668, 808, 14}, {734, 889, 23}, {768, 910, 22}, {805, 942, 14},
    }};
    Machina regulae, doctior;
    for (int n = 1; n <= scansio::numeruslibrorum; ++n) {
        const auto& l = scansio::liber(n);
        std::array<int, 3> numeri{};
        for (int i = 0; i < l.numerus(); ++i) {
            const std::string v = scansio::purgaversum(l.versus(i));
            SCOPED_TRACE("book " + std::to_string(n) + " verse " + std::to_string(i + 1));
            regulae.versusmagistri = v;
            regulae.scandeversum();
            doctior.versusmagistri = v;
            doctior.scandeversumdoctius();
            EXPECT_EQ(doctior.exlexico, doctior.scansiofacta);
            numeri[0] += regulae.scansiofacta ? 1 : 0;
            if (!doctior.scansiofacta)
                continue;
            ++numeri[1];
            if (regulae.scansiofacta && scansio::docte::notanda(regulae) != scansio::docte::notanda(doctior))
                ++numeri[2];

            // two lines of one length, seven bars, and in each foot as many
            // marks as its formula says (the sixth: two)
            const std::string& N = doctior.notaemagistri;
            const std::string& V = doctior.versusmagistri;
            ASSERT_EQ(N.size(), V.size());
            ASSERT_EQ(std::count(N.begin(), N.end(), '|'), 7);
            ASSERT_EQ(std::count(V.begin(), V.end(), '|'), 7);
            int pes = 0, notae = 0;
            for (std::size_t k = 1; k < N.size(); ++k) {
                if (N[k] == '|') {
                    ++pes;
                    const int debitae = pes == 6 ? 2 : doctior.formulapedum[static_cast<std::size_t>(pes - 1)] == 'D' ? 3 : 2;
                    EXPECT_EQ(notae, debitae) << "foot " << pes << "\n" << N << "\n" << V;
                    notae = 0;
                } else if (N[k] == '_' || N[k] == 'U' || N[k] == '?') {
                    ++notae;
                }
            }
            // the first syllable is long, and only the last may stay open
            EXPECT_EQ(N[N.find_first_of("_U?")], '_');
            EXPECT_EQ(N.find('?'), N.find_last_of('?'));
            // the verse line keeps every letter that stage 1 kept
            std::string litterae;
            for (std::size_t k = 0; k < V.size(); ++k)
                if (V[k] != '|' && V[k] != '/' && !(V[k] == ' ' && k + 1 < V.size() && V[k + 1] == '/'))
                    litterae.push_back(V[k]);
            Machina e;
            e.versusmagistri = v;
            e.elide();
            EXPECT_EQ(litterae, e.versusmagistri);
        }
        EXPECT_EQ(numeri, exspectati[static_cast<std::size_t>(n - 1)]) << "book " << n;
    }
}

// With the option off nothing changes: every line of every book scans by
// the rules exactly as before the option read lexicon first, also on a
// record that has just scanned the same verse with the option.
TEST(Doctissima, TheRulesScanEveryVerseAsBefore)
{
    std::uint64_t h = 14695981039346656037ull; // FNV-1a over every line's scansion
    const auto adde = [&](const std::string& s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
    };
    Machina m;
    for (int n = 1; n <= scansio::numeruslibrorum; ++n) {
        const auto& l = scansio::liber(n);
        for (int i = 0; i < l.numerus(); ++i) {
            m.versusmagistri = scansio::purgaversum(l.versus(i));
            m.scandeversumdoctius();
            m.versusmagistri = scansio::purgaversum(l.versus(i));
            m.scandeversum();
            const bool f = m.scansiofacta;
            adde(std::to_string(n) + "\t" + std::to_string(i + 1) + "\t" + (f ? "1" : "0") + "\t" + m.versusmagistri
                + "\t" + (f ? m.notaemagistri : "") + "\t" + (f ? m.formulapedum : "") + "\n");
        }
    }
    // the same over the engine as it was before the lexicon-first scan
    EXPECT_EQ(h, 0xbb0e642c10d2adcbull);
}

} // namespace
