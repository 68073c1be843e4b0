# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

# Builds each wrong-include case (a source of one layer that includes a header of a layer above
# or of a sibling) and expects it to fail because the header is not found from that layer.
#   cmake -DBUILD_DIR=... -DCASES=<target>=<header>,... -P check_layers.cmake
string(REPLACE "," ";" cases "${CASES}")
foreach(case IN LISTS cases)
    string(REPLACE "=" ";" parts "${case}")
    list(GET parts 0 target)
    list(GET parts 1 header)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${target}
                    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
    string(REPLACE "." "\\." header_pattern "${header}")
    if(result EQUAL 0)
        message(SEND_ERROR "${target} built: its layer reaches ${header}")
    elseif(NOT output MATCHES "${header_pattern}(: No such file|' file not found)")
        message(SEND_ERROR "${target} failed for another reason than ${header}:\n${output}")
    else()
        message(STATUS "${target}: ${header} not found, as it should be")
    endif()
endforeach()
