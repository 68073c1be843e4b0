# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

# The design system, the pieces both screens use, and the ISO repair screen.
target_sources(tolvane_ui PRIVATE
    ui/kit/symboltable.h ui/kit/symboltable.cpp
    ui/kit/symbolimageprovider.h ui/kit/symbolimageprovider.cpp
    ui/kit/desktopfiles.h ui/kit/desktopfiles.cpp
    ui/kit/kittext.h ui/kit/kittext.cpp
    ui/kit/tint.h ui/kit/tint.cpp
    ui/kit/accessiblestate.h ui/kit/accessiblestate.cpp
)
# Qt Quick's accessible item, which the kit extends with the enabled state (Debian's
# qt6-declarative-private-dev).
target_link_libraries(tolvane_ui PRIVATE Qt6::QuickPrivate)
target_compile_definitions(tolvane_ui PRIVATE TOLVANE_VERSION="${PROJECT_VERSION}")
set_source_files_properties(ui/kit/Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
qt_target_qml_sources(tolvane_core QML_FILES
    ui/kit/Theme.qml
    ui/kit/Spring.qml
    ui/kit/SpringColor.qml
    ui/kit/PacedBehavior.qml
    ui/kit/Card.qml
    ui/kit/WrapRow.qml
    ui/kit/SectionHeader.qml
    ui/kit/SymbolIcon.qml
    ui/kit/ScreenPage.qml
    ui/kit/PlainTextField.qml
    ui/kit/PushButton.qml
    ui/kit/BorderedButton.qml
    ui/kit/ProminentButton.qml
    ui/kit/LinearProgress.qml
    ui/kit/InputFrame.qml
    ui/kit/Disclosure.qml
    ui/kit/ThemedText.qml
    ui/kit/IconButton.qml
    ui/kit/DismissButton.qml
    ui/kit/SelectableText.qml
    ui/kit/SymbolLabel.qml
    ui/kit/TabularText.qml
    ui/kit/GroupRadio.qml
    ui/kit/SegmentedPicker.qml
    ui/kit/OptionBox.qml
    ui/kit/DisclosureChevron.qml
    ui/kit/FramedSymbol.qml
    ui/kit/FileDrop.qml
    ui/kit/SelectableTextBox.qml
    ui/kit/FileFieldCard.qml
    ui/kit/QuestionDialog.qml
    ui/isofix/FixISOView.qml
)

# Symbol pictures: copied from the icon package into the build at configure time and embedded,
# so the app never depends on an icon theme at run time. The table maps names to files.
set(TOLVANE_ICON_SET_DIR /usr/share/bootstrap-icons/svg CACHE PATH
    "Folder of the bootstrap-icons SVG files")
set(tolvane_symbol_table ${CMAKE_CURRENT_SOURCE_DIR}/ui/kit/icons/symbols.txt)
set(tolvane_symbol_dir ${CMAKE_CURRENT_BINARY_DIR}/symbols)
configure_file(${tolvane_symbol_table} ${tolvane_symbol_dir}/symbols.txt COPYONLY)
file(STRINGS ${tolvane_symbol_table} tolvane_symbol_lines REGEX "^[a-z0-9]")
set(tolvane_symbol_files symbols.txt)
foreach(line IN LISTS tolvane_symbol_lines)
    string(REGEX REPLACE "^[^ \t]+[ \t]+" "" svg "${line}")
    string(STRIP "${svg}" svg)
    if(NOT EXISTS ${TOLVANE_ICON_SET_DIR}/${svg})
        message(FATAL_ERROR "Symbol picture ${svg} is missing from ${TOLVANE_ICON_SET_DIR}")
    endif()
    configure_file(${TOLVANE_ICON_SET_DIR}/${svg} ${tolvane_symbol_dir}/${svg} COPYONLY)
    list(APPEND tolvane_symbol_files ${svg})
endforeach()
list(REMOVE_DUPLICATES tolvane_symbol_files)
list(TRANSFORM tolvane_symbol_files PREPEND ${tolvane_symbol_dir}/)
qt_add_resources(tolvane_core tolvane_symbols
    PREFIX /tolvane/symbols
    BASE ${tolvane_symbol_dir}
    FILES ${tolvane_symbol_files}
)

# The rip screen and its cards.
include(ui/rip/sources.cmake)
