# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the bytes of a file into a C++ source as an array, so that the program
# carries its data and reads no file at run time.
#   cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DSYMBOL=<name> -DNAMESPACE=<ns> [-DGZIP=ON] -P embed.cmake
# With GZIP=ON the array holds the file compressed with gzip (level 9) instead;
# the time of compression in its header is written as zero, so that the same
# file always gives the same bytes.
if(GZIP)
  set(compressum "${OUTPUT}.gz")
  file(ARCHIVE_CREATE OUTPUT "${compressum}" PATHS "${INPUT}" FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)
  file(READ "${compressum}" hex HEX)
  file(REMOVE "${compressum}")
  # bytes 4 to 7 of a gzip header: the modification time
  string(SUBSTRING "${hex}" 0 8 caput)
  string(SUBSTRING "${hex}" 16 -1 reliquum)
  set(hex "${caput}00000000${reliquum}")
else()
  file(READ "${INPUT}" hex HEX)
endif()
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT}; do not edit.\n#include <cstddef>\nnamespace ${NAMESPACE} {\nextern const unsigned char ${SYMBOL}[];\nextern const std::size_t ${SYMBOL}_size;\nconst unsigned char ${SYMBOL}[] = {\n${bytes}0};\nconst std::size_t ${SYMBOL}_size = ${size};\n}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
