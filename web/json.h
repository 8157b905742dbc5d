// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// A small writer of JSON, for what the binding hands the page. The exercise's
// lines are Latin-1 bytes; every text goes out as UTF-8, so that a letter
// with a diaeresis or a no-break space reaches the page as itself and comes
// back (UTF-8 to Latin-1) as the same byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace facies {

class Json {
public:
    // Latin-1 text (the exercise's lines, the engine's reasons).
    Json& latine(std::string_view s);
    // Text that is UTF-8 already (a file's name, the page's own words).
    Json& utf8(std::string_view s);
    Json& numerus(std::int64_t n);
    Json& verum(bool b);
    Json& nullum();

    Json& obiectum();  // {
    Json& finisobiecti(); // }
    Json& series();    // [
    Json& finisseriei(); // ]
    // The name of the next member of an object.
    Json& clavis(std::string_view nomen);
    // A JSON text written elsewhere, as the next value.
    Json& crudum(std::string_view json);

    const std::string& textus() const { return s_; }
    std::string&& cede() { return std::move(s_); }

private:
    void comma();
    void scribe(std::string_view s, bool latin1);

    std::string s_;
    bool primum_ = true; // no value yet at this level
};

} // namespace facies
