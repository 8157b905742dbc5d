# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# The secondary windows: the verse dialog, the clock dialog, the help window and
# the About box. They reach the main window only through Dominus (dominus.h).
add_library(dialogi STATIC
  dominus.h
  typi.h dialogus.h dialogus.cpp
  rotula.h rotula.cpp
  Metrum2.h Metrum2.cpp
  Chrono.h Chrono.cpp
  auxilium_textus.h Auxilium.h Auxilium.cpp
  auctor.h auctor.cpp)
target_include_directories(dialogi PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(dialogi PUBLIC Qt6::Widgets Qt6::Svg Qt6::SvgWidgets exercise impressio)

# The picture of the About box travels inside the program.
qt_add_resources(dialogi picturae_dialogorum
  PREFIX /picturae
  BASE ${PROJECT_SOURCE_DIR}/resources/picturae
  FILES ${PROJECT_SOURCE_DIR}/resources/picturae/de.svg)

if(BUILD_TESTING)
  add_subdirectory(tests/dialogi)
endif()
