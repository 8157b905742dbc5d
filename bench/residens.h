// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The resident memory of this process now, in KiB (VmRSS), for the harnesses
// that print what a piece of the program costs in memory; -1 when unknown.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

inline long residens()
{
    std::ifstream f("/proc/self/status");
    std::string l;
    while (std::getline(f, l))
        if (l.rfind("VmRSS:", 0) == 0)
            return std::strtol(l.c_str() + 6, nullptr, 10);
    return -1;
}
