# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# The environment of every test that touches the history or the settings: data
# and settings folders of its own in the build tree, so that none reads or
# writes the user's; no sound server, no printer. Included by the tests of
# this room and of the rooms above it, whose build folders it uses.
set(historia_ambitus
  "QT_QPA_PLATFORM=offscreen"
  "PULSE_SERVER=unix:/nonexistent/pulse"
  "CUPS_SERVER=${CMAKE_CURRENT_BINARY_DIR}/nullus/cups.sock"
  "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/nullus/data"
  "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/nullus/config")
# the helpers that make attempts and read rows back (adiumenta.h, exemplum.h)
set(historia_probatio_dir ${CMAKE_CURRENT_LIST_DIR})
