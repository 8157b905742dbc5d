// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "transcriptio.h"

namespace {

TEST(Transcriptio, PastedTextBecomesTheSingleByteVerse)
{
    const struct {
        const char* nomen;
        std::string utf8;
        std::string latin1;
    } casus[] = {
        {"macrons", "Arma virumque canō, Trōjae quī prīmus ab ōrīs", "Arma virumque cano, Trojae qui primus ab oris"},
        {"breves and y", "ăĕĭŏŭ ȳ Ā", "aeiou y A"},
        {"combining marks", "a\xcc\x84" "e\xcc\x86", "ae"},
        {"curly quotes and dash dropped", "\xe2\x80\x9c" "Sed\xe2\x80\x9d \xe2\x80\x94 tu", "Sed  tu"},
        {"ligatures written out", "Æneas cœpit", "Aeneas coepit"},
        {"no-break space kept", "\xc2\xa0" "a", "\xa0" "a"},
        {"diaeresis, acute, grave, circumflex", "poëta aër Aënēas fé fè fê ÏÖÜÿ", "poeta aer Aeneas fe fe fe IOUy"},
        {"dotted capital I, dotless small i", "İtaliam ıd", "Italiam id"},
        {"tilde, ring and cedilla are no accents of Latin", "ãåç", "\xe3\xe5\xe7"},
        {"not UTF-8: taken as Latin-1", "\xa0" "a\xe9", "\xa0" "ae"},
        {"Latin-1 poeta", "po\xebta a\xebr", "poeta aer"},
        {"Latin-1 as Windows writes it: quotes dropped, ligatures written out",
            "\x93Sed\x94 \x96 \x8c\x9c \xc6 \x9f", "Sed  Oeoe Ae Y"},
        {"cut-short sequence: taken as Latin-1", "a\xc3", "a\xc3"},
        // byte sequences shaped like UTF-8 that no encoder writes: the whole text
        // is Latin-1 as Windows writes it (never the slash, NUL or o they would
        // stand for), whose accented letters then lose their accents and whose
        // quotes and the bytes Windows leaves unused are dropped
        {"overlong slash", "\xc0\xaf", "A\xaf"},
        {"overlong NUL", "a\xc0\x80", "aA"},
        {"overlong three-byte o", "\xe0\x81\xaf", "a\xaf"},
        {"overlong four-byte", "\xf0\x82\x82\xac", "\xf0\xac"},
        {"high surrogate", "\xed\xa0\x80", "i\xa0"},
        {"low surrogate", "\xed\xbf\xbf", "i\xbf\xbf"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "o"},
        {"five-byte lead", "\xf8\x88\x80\x80\x80", "\xf8"},
        {"a macron does not save a bad sequence", "can\xc5\x8d \xc0\xaf", "can\xc5 A\xaf"},
        {"last code point and last before the surrogates are UTF-8", "a\xf4\x8f\xbf\xbf\xed\x9f\xbf", "a"},
    };
    for (const auto& c : casus)
        EXPECT_EQ(scansio::ex_utf8(c.utf8), c.latin1) << c.nomen;
}

TEST(Transcriptio, Latin1ToUtf8AndBack)
{
    // the letters with a grave, acute, circumflex or diaeresis lose it; the
    // ligatures are written out; every other byte goes there and back
    const std::string accentus = "\xc0\xc1\xc2\xc4\xc8\xc9\xca\xcb\xcc\xcd\xce\xcf\xd2\xd3\xd4\xd6\xd9\xda\xdb\xdc\xdd"
                                 "\xe0\xe1\xe2\xe4\xe8\xe9\xea\xeb\xec\xed\xee\xef\xf2\xf3\xf4\xf6\xf9\xfa\xfb\xfc\xfd\xff";
    EXPECT_EQ(scansio::ex_utf8(scansio::in_utf8(accentus)), "AAAAEEEEIIIIOOOOUUUUYaaaaeeeeiiiioooouuuuyy");
    std::string omnes;
    for (int c = 1; c < 256; ++c)
        if (c != 0xC6 && c != 0xE6 && accentus.find(static_cast<char>(c)) == std::string::npos)
            omnes.push_back(static_cast<char>(c));
    EXPECT_EQ(scansio::ex_utf8(scansio::in_utf8(omnes)), omnes);
}

// What ex_utf8 writes, it reads back unchanged: a verse shown in a window and
// taken from it again is the same verse.
TEST(Transcriptio, ItsOwnOutputPassesUnchanged)
{
    std::string omnes;
    for (int c = 1; c < 256; ++c)
        omnes.push_back(static_cast<char>(c));
    for (const std::string& s : {omnes, scansio::in_utf8(omnes), std::string("poëta İ ǣ Æ \xe2\x80\x9c")}) {
        const std::string r = scansio::ex_utf8(s);
        EXPECT_EQ(scansio::ex_utf8(scansio::in_utf8(r)), r);
    }
}

} // namespace
