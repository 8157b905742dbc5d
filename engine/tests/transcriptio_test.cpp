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
        {"not UTF-8: taken as Latin-1", "\xa0" "a\xe9", "\xa0" "a\xe9"},
        {"cut-short sequence: taken as Latin-1", "a\xc3", "a\xc3"},
        // byte sequences shaped like UTF-8 that no encoder writes: the whole text is Latin-1
        {"overlong slash", "\xc0\xaf", "\xc0\xaf"},
        {"overlong NUL", "a\xc0\x80", "a\xc0\x80"},
        {"overlong three-byte o", "\xe0\x81\xaf", "\xe0\x81\xaf"},
        {"overlong four-byte", "\xf0\x82\x82\xac", "\xf0\x82\x82\xac"},
        {"high surrogate", "\xed\xa0\x80", "\xed\xa0\x80"},
        {"low surrogate", "\xed\xbf\xbf", "\xed\xbf\xbf"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\xf4\x90\x80\x80"},
        {"five-byte lead", "\xf8\x88\x80\x80\x80", "\xf8\x88\x80\x80\x80"},
        {"a macron does not save a bad sequence", "can\xc5\x8d \xc0\xaf", "can\xc5\x8d \xc0\xaf"},
        {"last code point and last before the surrogates are UTF-8", "a\xf4\x8f\xbf\xbf\xed\x9f\xbf", "a"},
    };
    for (const auto& c : casus)
        EXPECT_EQ(scansio::ex_utf8(c.utf8), c.latin1) << c.nomen;
}

TEST(Transcriptio, Latin1ToUtf8AndBack)
{
    std::string omnes;
    for (int c = 1; c < 256; ++c)
        if (c != 0xC6 && c != 0xE6) // the ligatures are written out
            omnes.push_back(static_cast<char>(c));
    const std::string u = scansio::in_utf8(omnes);
    EXPECT_EQ(scansio::ex_utf8(u), omnes);
}

} // namespace
