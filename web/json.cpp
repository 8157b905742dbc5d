// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "json.h"

namespace facies {

// Appends JSON to one string. Every value, key and opener first calls comma(), which writes a
// separator unless primum_ says nothing has come yet at this level. Openers and keys set primum_
// so that the next item takes no comma; closers clear it so that a sibling does. The caller keeps
// keys, values and brackets paired.
void Json::comma()
{
    if (!primum_)
        s_ += ',';
    primum_ = false;
}

void Json::scribe(std::string_view s, bool latin1)
{
    s_ += '"';
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': s_ += "\\\""; break;
        case '\\': s_ += "\\\\"; break;
        case '\n': s_ += "\\n"; break;
        case '\r': s_ += "\\r"; break;
        case '\t': s_ += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                static constexpr char hex[] = "0123456789abcdef";
                s_ += "\\u00";
                s_ += hex[c >> 4];
                s_ += hex[c & 15];
            } else if (latin1 && c >= 0x80) {
                s_ += static_cast<char>(0xc0 | (c >> 6));
                s_ += static_cast<char>(0x80 | (c & 0x3f));
            } else {
                s_ += ch;
            }
        }
    }
    s_ += '"';
}

Json& Json::latine(std::string_view s)
{
    comma();
    scribe(s, true);
    return *this;
}

Json& Json::utf8(std::string_view s)
{
    comma();
    scribe(s, false);
    return *this;
}

Json& Json::numerus(std::int64_t n)
{
    comma();
    s_ += std::to_string(n);
    return *this;
}

Json& Json::verum(bool b)
{
    comma();
    s_ += b ? "true" : "false";
    return *this;
}

Json& Json::nullum()
{
    comma();
    s_ += "null";
    return *this;
}

Json& Json::obiectum()
{
    comma();
    s_ += '{';
    primum_ = true;
    return *this;
}

Json& Json::finisobiecti()
{
    // No comma() comes before a closer; clearing primum_ makes the next sibling start with a
    // comma.
    s_ += '}';
    primum_ = false;
    return *this;
}

Json& Json::series()
{
    comma();
    s_ += '[';
    primum_ = true;
    return *this;
}

Json& Json::finisseriei()
{
    s_ += ']';
    primum_ = false;
    return *this;
}

Json& Json::clavis(std::string_view nomen)
{
    comma();
    scribe(nomen, false);
    s_ += ':';
    primum_ = true; // the value follows without a comma
    return *this;
}

Json& Json::crudum(std::string_view json)
{
    comma();
    s_ += json;
    return *this;
}

} // namespace facies
