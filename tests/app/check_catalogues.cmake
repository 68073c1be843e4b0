# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

# Rescans the sources into a copy of every translated catalogue and fails on any text the
# catalogue lacks or leaves untranslated. The English catalogue only carries plural forms.
file(GLOB catalogues ${SOURCE_DIR}/i18n/tolvane_*.ts)
list(FILTER catalogues EXCLUDE REGEX "tolvane_en\\.ts$")
file(MAKE_DIRECTORY ${WORK_DIR})
set(failed FALSE)
foreach(catalogue IN LISTS catalogues)
    get_filename_component(name ${catalogue} NAME)
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${catalogue} ${copy})
    execute_process(COMMAND ${LUPDATE} -silent -locations none -I ${SOURCE_DIR}/src
                            ${SOURCE_DIR}/src -ts ${copy}
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}")
    endif()
    file(STRINGS ${copy} lines)
    set(source "")
    foreach(line IN LISTS lines)
        if(line MATCHES "<source>(.*)</source>")
            set(source "${CMAKE_MATCH_1}")
        elseif(line MATCHES "type=\"unfinished\"")
            message(SEND_ERROR "${name}: untranslated: ${source}")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "Run the update_translations target and translate the texts above.")
endif()
