// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// An invariant of a fuzz target: when it does not hold, the run stops here and
// libFuzzer keeps the input that broke it.
#pragma once

#include <cstdlib>

inline void cave(bool ok)
{
    if (!ok)
        std::abort();
}
