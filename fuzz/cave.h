// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// An invariant of a fuzz target: when it does not hold, the run stops here,
// says which line of the target failed, and libFuzzer keeps the input that
// broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void cavere(bool ok, const char* fasciculus, int linea)
{
    if (!ok) {
        std::fprintf(stderr, "invariant failed: %s:%d\n", fasciculus, linea);
        std::abort();
    }
}

#define cave(ok) cavere((ok), __FILE__, __LINE__)
