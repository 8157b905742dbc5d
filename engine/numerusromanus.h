// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Every number the program shows is a Roman numeral.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Thousands are written as that many M; 0 and negative numbers give the empty string.
std::string numerusromanus(std::int32_t n);

// The value of a Roman numeral, in capitals or small letters, when it is
// written as numerusromanus writes that value (IV, never IIII; no VX, no IC);
// nothing otherwise, and nothing for the empty text.
std::optional<std::int32_t> numerusexromano(std::string_view signa);
