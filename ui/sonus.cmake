# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Sound: the spoken comments on a verdict, the refusal of a verse and the chime
# at the end of time, all built into the program (resources/voces, made by
# scripts/voces.sh), so the installed trainer reads no sound file from disk.
# It talks to the desktop's sound server through libpulse (PipeWire answers to
# it as well), on a thread of its own; see sonus.cpp for why not Qt Multimedia.
find_package(PkgConfig REQUIRED)
pkg_check_modules(libpulse REQUIRED IMPORTED_TARGET libpulse)
add_library(sonus STATIC sonus.h sonus.cpp unda.h unda.cpp)
target_include_directories(sonus PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(sonus PUBLIC exercise Qt6::Core PRIVATE PkgConfig::libpulse)

# One file per exercitatio::Clip, named by exercitatio::nomen(); the tests check
# that every clip finds its recording.
set(sonus_voces
  nihilfecit omniabona omniamala
  nihilprosodia bonaprosodia malaprosodia
  nihilscansio bonascansio malascansio
  nihilcaesura bonacaesura malacaesura
  carillon rursus)
list(TRANSFORM sonus_voces PREPEND ${PROJECT_SOURCE_DIR}/resources/voces/)
list(TRANSFORM sonus_voces APPEND .wav)
qt_add_resources(sonus voces
  PREFIX /voces
  BASE ${PROJECT_SOURCE_DIR}/resources/voces
  FILES ${sonus_voces})

if(BUILD_TESTING)
  add_subdirectory(tests/sonus)
endif()
