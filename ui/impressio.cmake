# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Printing to the default printer: the log and the help text share it.
add_library(impressio STATIC impressio.h impressio.cpp)
target_include_directories(impressio PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(impressio PUBLIC Qt6::PrintSupport Qt6::Widgets Qt6::Gui)

if(BUILD_TESTING)
  add_subdirectory(tests/impressio)
endif()
