// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Every number the program shows is a Roman numeral.
#pragma once

#include <cstdint>
#include <string>

// Thousands are written as that many M; 0 and negative numbers give the empty string.
std::string numerusromanus(std::int32_t n);
