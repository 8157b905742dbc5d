# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Printing to the default printer, on a thread of its own: the log and the
# help text share it.
add_library(impressio STATIC impressio.h impressio.cpp officina.h officina.cpp)
target_include_directories(impressio PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
find_package(Threads REQUIRED)
target_link_libraries(impressio PUBLIC Qt6::PrintSupport Qt6::Widgets Qt6::Gui PRIVATE Threads::Threads)

if(BUILD_TESTING)
  add_subdirectory(tests/impressio)
endif()
