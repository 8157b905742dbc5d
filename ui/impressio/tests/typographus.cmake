# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# For the windows' tests that print: the private CUPS that the printing tests
# start (fixture impressio_cups), whose default queue writes PDF files, and the
# helpers that read those files back (charta.h, beside this file).
# Included by the tests' CMakeLists of the rooms above printing.
set(impressio_probatio_dir ${CMAKE_CURRENT_LIST_DIR})
set(sine_machinis "QT_QPA_PLATFORM=offscreen;PULSE_SERVER=unix:/nonexistent/pulse;CUPS_SERVER=/nonexistent/cups.sock")
set(cups ${CMAKE_BINARY_DIR}/ui/impressio/tests/cups)
set(cum_typographo "QT_QPA_PLATFORM=offscreen;PULSE_SERVER=unix:/nonexistent/pulse;CUPS_SERVER=${cups}/cups.sock;CUPS_FIXTURE=${cups};CUPS_FIXTURE_SCRIPT=${CMAKE_CURRENT_LIST_DIR}/cups-fixture.sh")

# A test that runs only some functions of a test program, beside the private CUPS.
function(probatio_typographi nomen programma)
  add_test(NAME ${nomen} COMMAND ${programma} ${ARGN})
  set_tests_properties(${nomen} PROPERTIES
    FIXTURES_REQUIRED impressio_cups
    ENVIRONMENT "${cum_typographo}"
    ENVIRONMENT_MODIFICATION "PRINTER=unset:;LPDEST=unset:"
    SKIP_REGULAR_EXPRESSION "SKIP   : "
    TIMEOUT 120)
endfunction()

# The same, for a test that freezes that CUPS for a while: no other test may
# print meanwhile, nor compete for the two cores while it counts the ticks.
function(probatio_silentii nomen programma)
  probatio_typographi(${nomen} ${programma} ${ARGN})
  set_tests_properties(${nomen} PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
endfunction()
