# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

# Installs the build into a fresh prefix and checks that the desktop finds Tolvane there, and
# that the metainfo announces the release debian/changelog opens with.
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
             share/icons/hicolor/scalable/apps/org.tolvane.Tolvane.svg
             share/icons/hicolor/symbolic/apps/org.tolvane.Tolvane-symbolic.svg
             share/icons/hicolor/48x48/apps/org.tolvane.Tolvane.png
             share/icons/hicolor/128x128/apps/org.tolvane.Tolvane.png
             share/dbus-1/services/org.tolvane.Tolvane.service
             share/man/man1/tolvane.1.gz
             share/tolvane/translations/tolvane_de.qm)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(READ ${prefix}/share/applications/org.tolvane.Tolvane.desktop entry)
foreach(line "Exec=tolvane %F" "Icon=org.tolvane.Tolvane" "Type=Application" "DBusActivatable=true"
             "MimeType=application/vnd.efi.iso;application/x-cd-image;application/x-iso9660-image;"
             "Categories=AudioVideo;Audio;\n" "Name[de]=" "Comment[de]=" "Keywords[de]="
             "X-GNOME-UsesNotifications=true")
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
# The release the metainfo announces is the version the app reports, of the changelog's date
# ("Fri, 18 Dec 2026 12:00:00 +0000" is 2026-12-18).
file(STRINGS ${SOURCE_DIR}/debian/changelog signature REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX MATCH ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9]+) " _ "${signature}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
math(EXPR month "${month} + 101")
string(SUBSTRING ${month} 1 2 month)
set(release "<release version=\"${VERSION}\" date=\"${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1}\">")
string(FIND "${metainfo}" "${release}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the metainfo has no ${release}")
endif()
string(FIND "${metainfo}" "<project_license>GPL-3.0-or-later</project_license>" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the metainfo names no project licence")
endif()
# The validators' warnings count as faults too: a desktop entry or metainfo with any of them is
# shown worse, or not at all, by software centres.
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE}
                        ${prefix}/share/applications/org.tolvane.Tolvane.desktop
                OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR complaints)
    message(FATAL_ERROR "desktop-file-validate: ${complaints}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --strict --no-net --no-color
                        ${prefix}/share/metainfo/org.tolvane.Tolvane.metainfo.xml
                OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate: ${complaints}")
endif()
# Software centres learn the languages from the installed catalogues: German is among them.
set(compose ${WORK_DIR}/compose)
file(REMOVE_RECURSE ${compose})
execute_process(COMMAND ${APPSTREAMCLI} compose --no-net --no-color --prefix=/
                        --origin=tolvane --result-root=${compose} ${prefix}
                OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE result)
file(GLOB_RECURSE catalogs ${compose}/*.xml.gz)
if(NOT result EQUAL 0 OR NOT catalogs)
    message(FATAL_ERROR "appstreamcli compose: ${said}")
endif()
execute_process(COMMAND gzip -dc ${catalogs} OUTPUT_VARIABLE catalog)
if(NOT catalog MATCHES "<lang[^>]*>de</lang>")
    message(FATAL_ERROR "appstreamcli compose lists no German: ${catalog}")
endif()
# The installed app speaks German from the installed catalogue.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=de_DE.UTF-8 LANGUAGE=de
                        ${prefix}/bin/tolvane --help
                OUTPUT_VARIABLE help ERROR_VARIABLE help)
if(NOT help MATCHES "Rippt Super Audio CDs")
    message(FATAL_ERROR "the installed app does not speak German: ${help}")
endif()
file(READ ${prefix}/share/dbus-1/services/org.tolvane.Tolvane.service service)
foreach(line "Name=org.tolvane.Tolvane" "Exec=${prefix}/bin/tolvane")
    string(FIND "${service}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the D-Bus service file lacks ${line}")
    endif()
endforeach()
file(REMOVE_RECURSE ${prefix})
