# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Gathers the static site:
#   cmake -DFONS=<source tree> -DMODULUS=<folder of scandor.js/.wasm> -DSITUS=<site> -P situs.cmake
# Every file the page needs offline is listed in the service worker, whose
# cache is named after a digest of them all, so that a new build replaces the
# old cache. The lexicon is not listed: it is fetched (and then kept) only
# when "Machina doctior" is first switched on.
file(REMOVE_RECURSE ${SITUS})
file(MAKE_DIRECTORY ${SITUS}/voces ${SITUS}/picturae)
set(pagina ${FONS}/web/pagina)
file(COPY ${pagina}/index.html ${pagina}/pagina.css ${pagina}/pagina.mjs ${pagina}/vinculum.mjs
  ${pagina}/historia.mjs ${pagina}/manifest.webmanifest DESTINATION ${SITUS})
file(COPY ${MODULUS}/scandor.js ${MODULUS}/scandor.wasm DESTINATION ${SITUS})
file(GLOB voces ${FONS}/resources/voces/*.wav)
file(COPY ${voces} DESTINATION ${SITUS}/voces)
set(picturae electio alea visus vestigia tempus sonus auxilium exitus de scandor)
foreach(p ${picturae})
  file(COPY ${FONS}/resources/picturae/${p}.svg DESTINATION ${SITUS}/picturae)
endforeach()
file(COPY_FILE ${FONS}/resources/picturae/hicolor/256x256/apps/la.scandor.Scandor.png ${SITUS}/picturae/scandor-256.png)
file(COPY_FILE ${FONS}/resources/picturae/hicolor/48x48/apps/la.scandor.Scandor.png ${SITUS}/picturae/scandor-48.png)

# The lexicon, gzip-compressed without a name or a time in its header (so the
# same file always gives the same bytes); the page unpacks it itself.
execute_process(COMMAND gzip -9 -n -c ${FONS}/resources/lexicon/quantitates.tsv
  OUTPUT_FILE ${SITUS}/quantitates.tsv.gz RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the lexicon")
endif()

# The service worker, with its list and the cache's name.
file(GLOB_RECURSE omnia RELATIVE ${SITUS} ${SITUS}/*)
list(REMOVE_ITEM omnia quantitates.tsv.gz)
list(SORT omnia)
set(praecapta "")
set(summae "")
foreach(f ${omnia})
  file(SHA256 ${SITUS}/${f} s)
  string(APPEND summae "${s}")
  string(APPEND praecapta "  \"./${f}\",\n")
endforeach()
string(SHA256 versio "${summae}")
string(SUBSTRING ${versio} 0 12 versio)
set(VERSIO ${versio})
set(PRAECAPTA "${praecapta}")
configure_file(${pagina}/sw.js.in ${SITUS}/sw.js @ONLY)
