// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// scande's standard input and output: read and written in large blocks, the
// output sent on whenever the input would make the program wait (so that a
// program feeding it verse by verse gets each answer before it sends the
// next), and every failure to read or write kept to be reported.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "purgaversum.h"

namespace scande {

// Output to a file descriptor, gathered in memory and written in large blocks.
class Scriptor {
public:
    explicit Scriptor(int fd) : fd_(fd) {}

    // The text that waits to be written: append to it, then call satis().
    std::string& acervus() { return acervus_; }
    // Writes when enough text waits.
    void satis()
    {
        if (acervus_.size() >= magnitudo)
            effunde();
    }
    // Writes everything that waits; false when this or an earlier write failed.
    bool effunde();
    // The errno of the first failed write, 0 while none has failed. Once a
    // write has failed, everything else is dropped.
    int error() const { return error_; }

    static constexpr std::size_t magnitudo = 64 * 1024;

private:
    int fd_;
    int error_ = 0;
    std::string acervus_;
};

// Input from a file descriptor, line by line.
class Lector {
public:
    // Before it waits for more input, the lector sends on what `exitus` holds.
    Lector(int fd, Scriptor& exitus);

    // The next line without its LF, and without a CR before the LF. Of a
    // longer line only the first `servandi` bytes are kept, the rest is read
    // and dropped, and `decurtata` is set. False at the end of the input, and
    // when reading fails.
    bool linea(std::string& linea, bool& decurtata);
    // The errno of a failed read, 0 while none has failed.
    int error() const { return error_; }

    // Enough for the 255 characters the engine reads, in UTF-8 (four bytes at most each) and a CR.
    static constexpr std::size_t servandi = 4 * scansio::longitudomaxima + 1;

private:
    bool imple(); // reads the next block; false at the end or on a failure

    int fd_;
    Scriptor& exitus_;
    std::vector<char> massa_;
    std::size_t initium_ = 0, finis_ = 0;
    bool exhaustus_ = false;
    int error_ = 0;
};

// A verse typed in (UTF-8, or Latin-1 when it is not valid UTF-8) as the
// engine reads it, in Latin-1: its first 255 characters. `decurtatus` comes in
// set when the lector cut the line, and goes out set when anything was cut.
std::string versusscriptus(std::string_view textus, bool& decurtatus);

// Writes "scande: " and the message to standard error.
void queritur(const std::string& quid);
// The same, with the system's text for the errno `error` after it.
void queritur(const std::string& quid, int error);

} // namespace scande
