# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

# Joins metatypes files (each a JSON array of moc's class records) into one array.
#   cmake -DOUTPUT=<joined.json> -P JoinMetatypes.cmake -- <metatypes.json>...
set(records "")
set(after_dashes OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    if(after_dashes)
        file(READ "${CMAKE_ARGV${i}}" text)
        string(REGEX REPLACE "^[ \t\r\n]*\\[(.*)\\][ \t\r\n]*$" "\\1" body "${text}")
        string(STRIP "${body}" body)
        if(NOT body STREQUAL "" AND NOT records STREQUAL "")
            string(APPEND records ",\n")
        endif()
        string(APPEND records "${body}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(after_dashes ON)
    endif()
endforeach()
file(WRITE "${OUTPUT}" "[\n${records}\n]\n")
