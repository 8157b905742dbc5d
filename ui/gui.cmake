# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# The trainer's main window and the program itself.
qt_add_library(fenestra STATIC
  typi.h cancelli.h cancelli.cpp
  lectio.h lectio.cpp accessus.h accessus.cpp pictura.h pictura.cpp
  dominus.h
  visus.h visus.cpp
  vestigia.h vestigia.cpp
  Metrum1.h Metrum1.cpp electio.cpp notatio.cpp cur.cpp)
target_include_directories(fenestra PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(fenestra PUBLIC Qt6::Widgets Qt6::PrintSupport exercise sonus impressio memoria)
set(instrumenta electio alea visus vestigia tempus sonus auxilium exitus)
set(picturae_instrumentorum)
foreach(nomen ${instrumenta})
  list(APPEND picturae_instrumentorum
    ${PROJECT_SOURCE_DIR}/resources/picturae/instrumenta/${nomen}-28.png
    ${PROJECT_SOURCE_DIR}/resources/picturae/instrumenta/${nomen}-56.png
    ${PROJECT_SOURCE_DIR}/resources/picturae/${nomen}.svg)
endforeach()
qt_add_resources(fenestra picturae_fenestrae
  PREFIX /picturae
  BASE ${PROJECT_SOURCE_DIR}/resources/picturae
  FILES
    ${PROJECT_SOURCE_DIR}/resources/picturae/hicolor/48x48/apps/la.scandor.Scandor.png
    ${picturae_instrumentorum})
# the SVG icon engine is a plugin: make sure it is there for QIcon
target_link_libraries(fenestra PUBLIC Qt6::Svg)

# which window system the trainer can show itself on, asked before Qt is
add_library(platea STATIC platea.h platea.cpp)
target_link_libraries(platea PUBLIC Qt6::Core)
target_include_directories(platea PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

qt_add_executable(scandor main.cpp applicatio.h)
target_link_libraries(scandor PRIVATE fenestra dialogi platea)
install(TARGETS scandor RUNTIME DESTINATION bin)

if(BUILD_TESTING)
  add_subdirectory(tests/fenestra)
  add_subdirectory(tests/accessus)
  add_subdirectory(tests/scala)
  # without a display the trainer says so and ends, instead of letting Qt abort
  add_test(NAME scandor_sine_fenestris
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
            $<TARGET_FILE:scandor>)
  set_tests_properties(scandor_sine_fenestris PROPERTIES
    PASS_REGULAR_EXPRESSION "no display found")
  # a Wayland socket without Qt's Wayland plugin or a compositor, an X display
  # without a server: the same plain message and status 1, never Qt's abort
  foreach(casus "WAYLAND_DISPLAY=wayland-scandor-nullus" "DISPLAY=:87")
    string(REGEX REPLACE "=.*" "" nomen ${casus})
    add_test(NAME scandor_sine_fenestris.${nomen}
      COMMAND bash -c "out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${casus} \"$0\" 2>&1); rc=$?; echo \"$out\"; [ $rc -eq 1 ] && grep -q 'no display found' <<<\"$out\""
        $<TARGET_FILE:scandor>)
  endforeach()
  add_executable(platea_tests tests/platea_test.cpp)
  target_link_libraries(platea_tests PRIVATE platea GTest::gtest_main)
  gtest_discover_tests(platea_tests)
endif()
