// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Why the engine marks what it marks: every reason on a verse that shows it,
// and over the whole book every reason checked against the verse's letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "corpus.h"
#include "explicatio.h"
#include "machina.h"
#include "purgaversum.h"

namespace {

using scansio::Causa;
using scansio::Explicatio;

// Normalises the raw verse with purgaversum before explaining it, so every position the tests
// check refers to the normalised string, as in the whole-book test.
Explicatio explicatus(std::string_view textus) { return scansio::explica(scansio::purgaversum(textus)); }

// The position in the normalised verse of the letter in brackets, e.g. "praet[e]xunt".
std::int32_t locus(const Explicatio& x, std::string_view acus)
{
    // The index of '[' in the pattern equals the offset of the marked letter in the bracket-free
    // pattern. For "praet[e]xunt", a is 5 and plana is "praetexunt"; if that is found at 0, the
    // result is 5, the 'e'. If there is no bracket or no match, the result is -1.
    const auto a = acus.find('[');
    std::string plana(acus);
    plana.erase(std::remove_if(plana.begin(), plana.end(), [](char c) { return c == '[' || c == ']'; }),
        plana.end());
    // find takes the first occurrence, so a pattern must not also occur earlier in the verse; this
    // is why "fama [e]st" carries its preceding word.
    const auto p = x.versus.find(plana);
    if (a == std::string_view::npos || p == std::string::npos)
        return -1;
    return static_cast<std::int32_t>(p + a);
}

// For each fixture, finds the syllable on the bracketed vowel and checks its mark, cause and
// reason text, and checks that the mark's column in the scanned line agrees.
TEST(Explicatio, EverySyllableReason)
{
    const struct {
        const char* versus;
        const char* acus; // the syllable's vowel in brackets
        // One of the marks '_', 'U' or '?', the same characters the whole-book test treats as
        // syllable marks in notaemagistri.
        char nota;
        Causa causa;
        const char* ratio;
    } casus[] = {
        {"praetexunt puppes. Juvenum manus emicat ardens", "praet[e]xunt", '_', Causa::positioduplex,
            "longa positione : sequitur consonans duplex x"},
        {"Sic fatur lacrimans classique immitit habenas,", "lacrim[a]ns", '_', Causa::positio,
            "longa positione : sequuntur n et s"},
        {"Sic fatur lacrimans classique immitit habenas,", "s[i]c", '_', Causa::positiotrans,
            "longa positione : sequuntur c et f trans finem verbi"},
        {"Daedalus, ut fama est, fugiens Minoia regna", "min[o]ia", '_', Causa::positiovocales,
            "longa positione : sequuntur i et a, i pro consonante"},
        {"et tandem Euboicis Cumarum adlabitur oris.", "eub[o]icis", 'U', Causa::antevocalem,
            "brevis : vocalis ante vocalem i"},
        {"Tros\" ait \"Aenea ? Cessas ? Neque enim ante dehiscent", "d[e]hiscent", 'U', Causa::anteh,
            "brevis : vocalis ante h et vocalem i"},
        {"tecta rapit silvas inventaque flumina monstrat.", "silv[a]s", '_', Causa::naturas,
            "longa natura : verbum in as desinit"},
        {"Obvertunt pelago proras ; tum dente tenaci", "pelag[o]", '_', Causa::naturao,
            "longa natura : verbum in o desinit"},
        {"praetexunt puppes. Juvenum manus emicat ardens", "pr[a]etexunt", '_', Causa::diphthongus,
            "longa natura : diphthongus ae"},
        {"Sic fatur lacrimans classique immitit habenas,", "f[a]tur", '_', Causa::metrum,
            "ex metro : pes I spondeus"},
        {"Sic fatur lacrimans classique immitit habenas,", "lacr[i]mans", 'U', Causa::metrum,
            "ex metro : pes II dactylus"},
        {"Sic fatur lacrimans classique immitit habenas,", "haben[a]s", '?', Causa::anceps, "syllaba anceps"},
    };
    for (const auto& c : casus) {
        const Explicatio x = explicatus(c.versus);
        ASSERT_TRUE(x.scansiofacta) << c.versus;
        const std::int32_t p = locus(x, c.acus);
        ASSERT_GE(p, 0) << c.acus;
        // litterae maps each normalised position to the index of its syllable in syllabae; a
        // negative value means the letter carries none.
        const auto s = x.litterae[static_cast<std::size_t>(p)].syllaba;
        ASSERT_GE(s, 0) << c.acus << ": no syllable";
        const scansio::Syllaba& syl = x.syllabae[static_cast<std::size_t>(s)];
        // A syllable's locus is the normalised position of its vowel, so it must equal the
        // bracketed position.
        EXPECT_EQ(syl.locus, p) << c.acus;
        EXPECT_EQ(syl.nota, c.nota) << c.acus;
        EXPECT_EQ(syl.causa, c.causa) << c.acus << ": " << scansio::codex(syl.causa);
        EXPECT_EQ(scansio::ratio(x, syl), c.ratio) << c.acus;
        // columna indexes the scanned line, where the mark sits above the same vowel.
        EXPECT_EQ(x.notaemagistri[static_cast<std::size_t>(syl.columna)], c.nota) << c.acus;
        // the tooltip of the mark's column says the same
        EXPECT_EQ(scansio::ratio(x, syl.columna), c.ratio) << c.acus;
    }
}

// For each fixture, the bracketed letter must belong to an elision whose deleted letters, cause
// and reason text match. Across all elisions of the verse, the list must be sorted by position.
TEST(Explicatio, EveryElisionReason)
{
    const struct {
        const char* versus;
        const char* acus; // the first deleted letter in brackets
        const char* litterae;
        Causa causa;
        const char* ratio;
    } casus[] = {
        {"Daedalus, ut fama est, fugiens Minoia regna", "fama [e]st", "e", Causa::prodelisio,
            "prodelisio : e verbi est post vocalem a"},
        {"tendebantque manus ripae ulterioris amore.", "rip[a]e", "ae", Causa::elisiodiphthongus,
            "elisio : diphthongus ae ante vocalem u"},
        {"et tandem Euboicis Cumarum adlabitur oris.", "tand[e]m", "em", Causa::ecthlipsis,
            "ecthlipsis : em ante vocalem e"},
        {"Sic fatur lacrimans classique immitit habenas,", "classiqu[e]", "e", Causa::elisio,
            "elisio : e ante vocalem i"},
        // fixtures beyond the book: before h, after m, a lone m, the word o elided whole
        {"atque haec fama est ubi imperium es ibi", "atqu[e]", "e", Causa::elisio,
            "elisio : e ante h"},
        {"atque haec fama est ubi imperium es ibi", "imperium [e]s", "e",
            Causa::prodelisio, "prodelisio : e verbi es post m"},
        {"m ille", "[m]", "m", Causa::ecthlipsis, "ecthlipsis : m ante vocalem i"},
        {"rostroque o immanis", "rostroque [o]", "o", Causa::elisio, "elisio : o ante vocalem i"},
    };
    for (const auto& c : casus) {
        const Explicatio x = explicatus(c.versus);
        const std::int32_t p = locus(x, c.acus);
        ASSERT_GE(p, 0) << c.acus;
        // A negative elisio means the letter is kept; otherwise it indexes elisiones.
        const auto e = x.litterae[static_cast<std::size_t>(p)].elisio;
        ASSERT_GE(e, 0) << c.acus << ": not elided";
        const scansio::Elisio& el = x.elisiones[static_cast<std::size_t>(e)];
        EXPECT_EQ(el.locus, p) << c.acus;
        // litterae holds every deleted letter, e.g. "em" for the ecthlipsis in tandem and "ae" for
        // ripae.
        EXPECT_EQ(el.litterae, c.litterae) << c.acus;
        EXPECT_EQ(el.causa, c.causa) << c.acus;
        EXPECT_EQ(scansio::ratio(x, el), c.ratio) << c.acus;
        // the elisions are kept in the order of the verse
        EXPECT_TRUE(std::is_sorted(x.elisiones.begin(), x.elisiones.end(),
            [](const auto& a, const auto& b) { return a.locus < b.locus; }));
    }
}

TEST(Explicatio, CaesuraAndFootBars)
{
    const Explicatio primus = explicatus("Sic fatur lacrimans classique immitit habenas,");
    ASSERT_TRUE(primus.caesura.inventa);
    EXPECT_EQ(primus.caesura.causa, Causa::penthemimeres);
    // Column 23 is the first slash of "|sic fa|tur lacri|mans // ...". Counting from the bar at 0,
    // "mans" fills 18 to 21 and the space is 22.
    EXPECT_EQ(primus.caesura.columna, 23);
    EXPECT_EQ(primus.versus[static_cast<std::size_t>(primus.caesura.locus)], ' ');
    // The caesura's locus is the normalised position of the word space after "lacrimans", so the
    // four letters before it are "mans".
    EXPECT_EQ(primus.versus.substr(static_cast<std::size_t>(primus.caesura.locus) - 4, 4), "mans");
    EXPECT_EQ(scansio::ratio(primus, primus.caesura), "caesura penthemimeres : post primam syllabam pedis III");

    const Explicatio decimus = explicatus("praesidet horrendaeque procul secreta Sibyllae,");
    ASSERT_TRUE(decimus.caesura.inventa);
    EXPECT_EQ(decimus.caesura.causa, Causa::hephthemimeres);
    EXPECT_EQ(scansio::ratio(decimus, decimus.caesura), "caesura hephthemimeres : post primam syllabam pedis IV");

    // "|sic fa|tur lacri|mans // clas|siqu im|mitit ha|benas|", feet SDSSD and the sixth
    const int columnae[] = {0, 7, 17, 30, 38, 47, 53};
    // Each bar's syllabae counts the syllables before it. Sic fa gives 2, tur la cri makes 5, mans
    // clas 7, siqu im 9, mi ti ha 12, and be nas 14.
    const int syllabae[] = {0, 2, 5, 7, 9, 12, 14};
    const char* rationes[] = {"initium versus", "finis pedis I : spondeus", "finis pedis II : dactylus",
        "finis pedis III : spondeus", "finis pedis IV : spondeus", "finis pedis V : dactylus",
        "finis pedis VI : spondeus"};
    for (int j = 0; j < 7; ++j) {
        const scansio::Linea& l = primus.lineae[static_cast<std::size_t>(j)];
        EXPECT_EQ(l.columna, columnae[j]) << j;
        EXPECT_EQ(l.pes, j);
        EXPECT_EQ(l.syllabae, syllabae[j]) << j;
        EXPECT_EQ(scansio::ratio(primus, l), rationes[j]);
    }
    // the bar of foot IV stands between the two m of immitit; the elided e of
    // classique stood before the word space after classiqu
    EXPECT_EQ(primus.versus.substr(static_cast<std::size_t>(primus.lineae[4].prior), 2), "mm");
    EXPECT_EQ(primus.lineae[4].sequens, primus.lineae[4].prior + 1);
    const scansio::Elisio& e = primus.elisiones.at(0);
    // An elision's columna is the place in the scanned line where its deleted letters would have
    // stood. For classique, that is the space right after "siqu".
    EXPECT_EQ(primus.versusmagistri[static_cast<std::size_t>(e.columna)], ' ');
    EXPECT_EQ(primus.versusmagistri.substr(static_cast<std::size_t>(e.columna) - 4, 4), "siqu");
    // Asking for the reason by column gives the elision's reason, just as it gives the syllable's
    // reason for a mark's column.
    EXPECT_EQ(scansio::ratio(primus, e.columna), "elisio : e ante vocalem i");
}

TEST(Explicatio, RefusedVerses)
{
    // Two patterns fit this verse, so it is refused; the refusal text names both patterns.
    const Explicatio duo = explicatus("corpora natorum ; stat ductis sortibus urna.");
    EXPECT_FALSE(duo.scansiofacta);
    EXPECT_EQ(duo.congruentes(), 2);
    EXPECT_TRUE(duo.congruentia[7] && duo.congruentia[11]); // DSSS and SDSS
    EXPECT_EQ(scansio::recusatio(duo), "Difficilior quam ut scandam : II schemata congruunt : DSSS, SDSS");
    // A refused verse gets no syllables and no columns, only its elisions.
    EXPECT_TRUE(duo.syllabae.empty());
    EXPECT_TRUE(duo.columnae.empty());

    // A verse with no fitting pattern, an empty line and a line of consonants alone all give zero
    // matches and the same refusal.
    for (const char* nihil : {"externique iterum thalami.", "", "sss ttt"}) {
        const Explicatio x = explicatus(nihil);
        EXPECT_FALSE(x.scansiofacta) << nihil;
        EXPECT_EQ(x.congruentes(), 0) << nihil;
        EXPECT_EQ(scansio::recusatio(x), "Difficilior quam ut scandam : nullum schema congruit") << nihil;
    }
    // a refused verse keeps its elisions: externiqu(e)
    EXPECT_EQ(explicatus("externique iterum thalami.").elisiones.size(), 1u);
}

// --- the whole book -------------------------------------------------------

bool vocalis(char c) { return c != '\0' && std::string_view("aeiouy").find(c) != std::string_view::npos; }
// Lower-case consonant letters. The NUL check is needed because find on NUL would otherwise search
// these literals.
bool consonans(char c) { return c != '\0' && std::string_view("bcdfgjklmnpqrstvxz").find(c) != std::string_view::npos; }
// Mute stops, which together with a following liquid (muta cum liquida) do not lengthen by
// position in the positio rule of tenet.
bool muta(char c) { return c != '\0' && std::string_view("bcdfgpt").find(c) != std::string_view::npos; }
bool liquida(char c) { return c == 'l' || c == 'r'; }

// The character at index k of a string, or NUL past its ends.
char ad(std::string_view s, std::size_t k) { return k < s.size() ? s[k] : '\0'; }

// Does the reason of a syllable hold in the letters of the verse after
// elision (E), k being its vowel's index there?
bool tenet(std::string_view E, std::size_t k, Causa c)
{
    // Looks up to three letters past the vowel; ad yields NUL past the end, which none of the
    // letter classes accept.
    const char n1 = ad(E, k + 1), n2 = ad(E, k + 2), n3 = ad(E, k + 3);
    switch (c) {
    // j, x and z each count as a double consonant, e.g. "praetexunt": the e is followed by x.
    case Causa::positioduplex: return n1 == 'j' || n1 == 'x' || n1 == 'z';
    // Two consonants follow, unless a mute is followed by a liquid, as in "tr".
    case Causa::positio: return consonans(n1) && consonans(n2) && !(muta(n1) && liquida(n2));
    // A consonant, the word space, then another consonant, e.g. "sic fatur": i, c, ' ', f.
    case Causa::positiotrans: return consonans(n1) && n2 == ' ' && consonans(n3) && !(muta(n1) && liquida(n2));
    // Two vowels follow, as in "minoia": o is followed by i and a.
    case Causa::positiovocales: return vocalis(n1) && vocalis(n2);
    // A vowel before a vowel is short, except an i before u.
    case Causa::antevocalem: return vocalis(n1) && !(E[k] == 'i' && n1 == 'u');
    // An h is followed by a vowel, or the h ends a word.
    case Causa::anteh: return n1 == 'h' && (vocalis(n2) || n2 == ' ');
    // Final "as", "es" or "os": the vowel is followed by s and the word space.
    case Causa::naturas: return std::string_view("aeo").find(E[k]) != std::string_view::npos && n1 == 's' && n2 == ' ';
    // Final o before the word space, except when the word ends in "modo"; the k >= 3 guard keeps
    // substr from starting before the string.
    case Causa::naturao: return E[k] == 'o' && n1 == ' ' && !(k >= 3 && E.substr(k - 3, 4) == "modo");
    case Causa::diphthongus: {
        const auto d = E.substr(k, 2);
        return d == "ae" || d == "au" || d == "oe" || d == "eu";
    }
    // metrum and anceps fall here. The caller checks them against the pattern, not against the
    // letters.
    default: return false;
    }
}

// Over every corpus verse, this test checks that the explanation repeats the engine's own scan and
// that each elision and syllable reason holds in the letters. It also checks that every kept
// letter has a column, that the caesura bars are consistent, and that the totals of accepted and
// refused verses match.
TEST(Explicatio, EveryClaimHoldsInTheLettersOfTheBook)
{
    // Refused verses are split by number of fitting patterns: zero, exactly two, and any other
    // count.
    int accepti = 0, nulli = 0, duo = 0, plures = 0;
    for (int i = 0; i < scansio::corpus::numerus(); ++i) {
        const std::string S = scansio::purgaversum(scansio::corpus::versus(i));
        const Explicatio x = scansio::explica(S);
        const auto nomen = "verse " + std::to_string(i + 1);

        // the explanation's scan is the engine's own scan, byte for byte
        scansio::Machina m;
        m.versusmagistri = S;
        m.scandeversum();
        ASSERT_EQ(x.scansiofacta, m.scansiofacta) << nomen;
        EXPECT_EQ(x.versusmagistri, m.versusmagistri) << nomen;
        EXPECT_EQ(x.congruentia, m.congruentia) << nomen;

        // the verse after elision, and where each of its letters stood
        std::string E;
        // inE maps each position of S to its index in E; elided letters stay npos.
        std::vector<std::size_t> inE(S.size(), std::string::npos);
        for (std::size_t p = 0; p < S.size(); ++p) {
            if (x.litterae[p].elisio >= 0)
                continue;
            inE[p] = E.size();
            E.push_back(S[p]);
        }
        // each elision: its letters stand at its position, and its rule's condition holds
        for (std::size_t e = 0; e < x.elisiones.size(); ++e) {
            const scansio::Elisio& el = x.elisiones[e];
            const auto p = static_cast<std::size_t>(el.locus);
            const std::size_t n = el.litterae.size();
            // An elision's letters must stand in S at its locus, and each must point back to this
            // elision.
            ASSERT_EQ(S.compare(p, n, el.litterae), 0) << nomen;
            for (std::size_t j = p; j < p + n; ++j)
                EXPECT_EQ(x.litterae[j].elisio, static_cast<int>(e)) << nomen;
            // post is the letter after the deleted ones; testis is the position of the letter that
            // licenses the elision.
            const char post = ad(S, p + n), initium = ad(S, static_cast<std::size_t>(el.testis));
            switch (el.causa) {
            // Prodelision removes the e of es or est after a word. For "fama est", p is on the e,
            // S[p-1] is the space, and testis is p-2, the final a.
            case Causa::prodelisio:
                EXPECT_EQ(el.litterae, "e") << nomen;
                EXPECT_TRUE(S[p - 1] == ' ' && post == 's') << nomen;
                EXPECT_TRUE(vocalis(initium) || initium == 'm') << nomen;
                EXPECT_EQ(static_cast<std::size_t>(el.testis), p - 2) << nomen;
                break;
            case Causa::elisiodiphthongus:
            case Causa::ecthlipsis:
            case Causa::elisio:
                // Elision at a word's end: testis skips the space to the next word's first letter.
                // For "tandem euboicis", "em" has n 2, so testis is p+3, the e.
                EXPECT_EQ(post, ' ') << nomen;
                EXPECT_EQ(static_cast<std::size_t>(el.testis), p + n + 1) << nomen;
                EXPECT_TRUE(vocalis(initium) || initium == 'h') << nomen;
                if (el.causa == Causa::elisio)
                    EXPECT_TRUE(n == 1 && vocalis(el.litterae[0])) << nomen;
                else if (el.causa == Causa::ecthlipsis)
                    EXPECT_TRUE(n == 2 && vocalis(el.litterae[0]) && el.litterae[1] == 'm') << nomen;
                else
                    EXPECT_TRUE(n == 2 && std::string_view("aeo").find(el.litterae[0]) != std::string_view::npos
                        && (el.litterae[1] == 'e' || el.litterae[1] == 'u'))
                        << nomen;
                break;
            // Only the three elision causes and prodelisio may mark an elision.
            default: ADD_FAILURE() << nomen << ": an elision without an elision's cause";
            }
        }

        // Refused verses are only counted; their elisions were checked above.
        if (!x.scansiofacta) {
            const int c = x.congruentes();
            (c == 0 ? nulli : c == 2 ? duo : plures) += 1;
            continue;
        }
        ++accepti;
        EXPECT_EQ(x.notaemagistri, m.notaemagistri) << nomen;

        // every mark has exactly one syllable, in the order of the columns
        std::size_t s = 0;
        for (std::size_t c = 0; c < x.notaemagistri.size(); ++c) {
            if (std::string_view("U_?").find(x.notaemagistri[c]) == std::string_view::npos)
                continue;
            ASSERT_LT(s, x.syllabae.size()) << nomen;
            EXPECT_EQ(x.syllabae[s].columna, static_cast<std::int32_t>(c)) << nomen;
            ++s;
        }
        EXPECT_EQ(s, x.syllabae.size()) << nomen;

        std::size_t k = 0;
        std::string schema;
        // Builds the matched pattern plus the clausula; k steps through it in step with the
        // syllables.
        for (std::size_t j = 0; j < x.congruentia.size(); ++j)
            if (x.congruentia[j])
                schema = std::string(scansio::schemata[j]) + std::string(scansio::clausula);
        for (const scansio::Syllaba& syl : x.syllabae) {
            const auto p = static_cast<std::size_t>(syl.locus);
            const auto c = static_cast<std::size_t>(syl.columna);
            EXPECT_EQ(x.notaemagistri[c], syl.nota) << nomen;
            EXPECT_EQ(x.versusmagistri[c], S[p]) << nomen << ": the mark's column holds its vowel";
            EXPECT_TRUE(vocalis(S[p])) << nomen;
            EXPECT_EQ(x.columnae[c].locus, syl.locus) << nomen;
            const std::size_t e = inE[p];
            ASSERT_NE(e, std::string::npos) << nomen << ": a syllable on an elided letter";
            // A mark given by the metre must equal the pattern's character for that syllable.
            if (syl.causa == Causa::metrum) {
                EXPECT_EQ(syl.nota, schema[k]) << nomen << ": the pattern gave the mark";
            } else if (syl.causa == Causa::anceps) {
                EXPECT_EQ(syl.nota, '?') << nomen;
                // Only the verse's last syllable may be anceps.
                EXPECT_EQ(k + 1, x.syllabae.size()) << nomen << ": only the last syllable is free";
            } else {
                // The reason is tested in E, the verse after elision, so the letters that follow
                // an elided word count.
                EXPECT_TRUE(tenet(E, e, syl.causa)) << nomen << ": " << scansio::codex(syl.causa) << " at " << p;
                EXPECT_EQ(syl.nota, scansio::notacausae(syl.causa)) << nomen;
                // the letter named first is the one right after the vowel
                if (syl.causa != Causa::naturao) {
                    // testes[0] is the normalised position of the first letter the reason cites,
                    // and it must be the letter right after the vowel in E.
                    EXPECT_EQ(inE.at(static_cast<std::size_t>(syl.testes[0])), e + 1) << nomen;
                }
            }
            // pes counts the bars before the mark's column; because a bar stands at column 0, feet
            // are numbered from 1.
            EXPECT_EQ(syl.pes, std::count(x.notaemagistri.begin(), x.notaemagistri.begin() + static_cast<long>(c), '|'))
                << nomen;
            ++k;
        }
        // every letter that is not elided stands in its column
        for (std::size_t p = 0; p < S.size(); ++p) {
            const auto col = x.litterae[p].columna;
            // Elided letters have column -1; every other letter appears in the scanned line at its
            // column.
            if (inE[p] == std::string::npos) {
                EXPECT_EQ(col, -1) << nomen;
                continue;
            }
            ASSERT_GE(col, 0) << nomen;
            EXPECT_EQ(x.versusmagistri[static_cast<std::size_t>(col)], S[p]) << nomen;
        }
        if (x.caesura.inventa) {
            const auto c = static_cast<std::size_t>(x.caesura.columna);
            // The caesura's column is the first slash of " // ", and the space before it belongs
            // to that separator.
            EXPECT_EQ(x.versusmagistri.compare(c - 1, 4, " // "), 0) << nomen;
            EXPECT_EQ(S[static_cast<std::size_t>(x.caesura.locus)], ' ') << nomen;
            // A caesura in foot III is penthemimeres and one in foot IV is hephthemimeres; no
            // other foot may hold it.
            EXPECT_EQ(x.caesura.causa, x.caesura.pes == 3 ? Causa::penthemimeres : Causa::hephthemimeres) << nomen;
            EXPECT_TRUE(x.caesura.pes == 3 || x.caesura.pes == 4) << nomen;
        } else {
            EXPECT_EQ(x.versusmagistri.find('/'), std::string::npos) << nomen;
        }
    }
    // the same counts as the engine's statistics
    EXPECT_EQ(accepti, 725);
    EXPECT_EQ(nulli, 66);
    EXPECT_EQ(duo, 100);
    EXPECT_EQ(plures, 11);
}

} // namespace
