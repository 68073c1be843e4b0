# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

# Installs the build into a fresh prefix and checks that the desktop finds Tolvane there.
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file bin/tolvane
             share/applications/org.tolvane.Tolvane.desktop
             share/metainfo/org.tolvane.Tolvane.metainfo.xml
             share/icons/hicolor/scalable/apps/org.tolvane.Tolvane.svg)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(READ ${prefix}/share/applications/org.tolvane.Tolvane.desktop entry)
foreach(line "Exec=tolvane" "Icon=org.tolvane.Tolvane" "Type=Application")
    string(FIND "${entry}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the desktop entry lacks ${line}")
    endif()
endforeach()
file(READ ${prefix}/share/metainfo/org.tolvane.Tolvane.metainfo.xml metainfo)
string(FIND "${metainfo}" "<launchable type=\"desktop-id\">org.tolvane.Tolvane.desktop</launchable>" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the metainfo does not launch the desktop entry")
endif()
file(REMOVE_RECURSE ${prefix})
