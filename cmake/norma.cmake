# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# The language of every part of the program, its tests, its benchmarks and its
# fuzz targets: C++20 as GCC 12 and clang 14 know it (std::span, defaulted
# comparisons), without compiler extensions. Said here once; the top-level
# CMakeLists.txt and fuzz/CMakeLists.txt include it.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
