# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# What the trainer remembers between runs. The store (the history in SQLite,
# the settings, the export table, the figures of progress) needs no widgets;
# the menu "Historia" and its windows are a library of their own beside it.
add_library(historia STATIC
  conatus.h conatus.cpp
  historia.h historia.cpp
  historia_versiones.h historia_versiones.cpp
  tabula.h tabula.cpp
  summarium.h summarium.cpp
  praeferentiae.h praeferentiae.cpp)
target_include_directories(historia PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(historia PUBLIC exercise Qt6::Core Qt6::Sql)

add_library(memoria STATIC
  memoria.h memoria.cpp
  Progressus.h Progressus.cpp
  Exportatio.h Exportatio.cpp)
target_link_libraries(memoria PUBLIC historia dialogi impressio Qt6::Widgets Qt6::Charts)

if(BUILD_TESTING)
  add_subdirectory(tests/historia)
endif()
