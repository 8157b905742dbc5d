# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# The works the program carries, embedded byte for byte: the twelve books of
# the Aeneid (resources/aeneis), the fifteen of the Metamorphoses and the three
# of the Amores with the table of its poems (resources/ovidius).
#   scandor_libri(<variable> <source root> <binary dir>)
# sets <variable> to the generated sources, one per file, each defining
# scansio::libri::<name> and scansio::libri::<name>_size.
function(scandor_libri variable radix binarius)
  set(fontes)
  foreach(n 01 02 03 04 05 06 07 08 09 10 11 12)
    list(APPEND fontes "aeneis/liber${n}.txt|liber${n}")
  endforeach()
  foreach(n 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15)
    list(APPEND fontes "ovidius/metamorphoses${n}.txt|metamorphoses${n}")
  endforeach()
  foreach(n 1 2 3)
    list(APPEND fontes "ovidius/amores${n}.txt|amores${n}")
  endforeach()
  list(APPEND fontes "ovidius/amores_carmina.tsv|amores_carmina")

  set(data_omnia)
  foreach(par ${fontes})
    string(REPLACE "|" ";" par "${par}")
    list(GET par 0 via)
    list(GET par 1 symbolum)
    set(fons ${radix}/resources/${via})
    set(data ${binarius}/${symbolum}_data.cpp)
    add_custom_command(
      OUTPUT ${data}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${fons} -DOUTPUT=${data} -DSYMBOL=${symbolum}
              -DNAMESPACE=scansio::libri -P ${radix}/cmake/embed.cmake
      DEPENDS ${fons} ${radix}/cmake/embed.cmake
      COMMENT "Embedding ${via}")
    list(APPEND data_omnia ${data})
  endforeach()
  set(${variable} ${data_omnia} PARENT_SCOPE)
endfunction()
