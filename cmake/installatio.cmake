# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts in place, and the Debian package that cpack builds.
include(GNUInstallDirs)

install(FILES ${PROJECT_SOURCE_DIR}/resources/la.scandor.Scandor.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/la.scandor.Scandor.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/picturae/hicolor
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/docs/scande.1 ${PROJECT_SOURCE_DIR}/docs/scandor.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME scandor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Societas Scandoris <societas@scandor.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for the scansion of Latin dactylic hexameter")
set(CPACK_PACKAGE_DESCRIPTION "Students scan the verses of Vergil's Aeneid VI with the mouse: long and
short syllables, foot bars, elisions and the caesura, under a countdown. The
program scans each verse with its own rule-based engine, judges the attempt,
comments aloud in recorded Latin and keeps a printable log. Includes scande,
the engine's scansion on the command line.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# the libraries come from dpkg-shlibdeps; the fonts the windows are drawn in,
# Qt SQL's SQLite driver (a plugin, loaded by name) and the Latin voice's data
# (read by libespeak-ng at run time) do not
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, libqt6svg6, qt6-qpa-plugins, libqt6sql6-sqlite, libqt6charts6, espeak-ng-data, libsqlite3-0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, cups, qt6-wayland")
include(CPack)
