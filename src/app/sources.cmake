# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

find_package(Qt6 6.4 REQUIRED COMPONENTS DBus)
target_sources(tolvane_app PRIVATE
    app/startup.h app/startup.cpp
    app/renderer.h app/renderer.cpp
    app/colorscheme.h app/colorscheme.cpp
    app/desktopnotifier.h app/desktopnotifier.cpp
    app/launcherentry.h app/launcherentry.cpp
    app/workinhibitor.h app/workinhibitor.cpp
    app/abouttolvane.h app/abouttolvane.cpp
    app/desktopintegration.h app/desktopintegration.cpp
    app/sessionbus.h app/sessionbus.cpp
    app/singleinstance.h app/singleinstance.cpp
    app/quitsignals.h app/quitsignals.cpp
    app/filehandover.h app/filehandover.cpp
    app/tolvaneapp.h app/tolvaneapp.cpp
)
target_link_libraries(tolvane_app PUBLIC Qt6::DBus)
target_compile_definitions(tolvane_app PRIVATE TOLVANE_VERSION="${PROJECT_VERSION}")
qt_target_qml_sources(tolvane_core QML_FILES app/Main.qml app/Sidebar.qml app/QuitQuestion.qml
                      app/AboutDialog.qml)

qt_add_executable(tolvane app/main.cpp)
target_link_libraries(tolvane PRIVATE tolvane_core)
target_compile_definitions(tolvane PRIVATE TOLVANE_VERSION="${PROJECT_VERSION}")
set_target_properties(tolvane PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin
    INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}/tolvane")

install(TARGETS tolvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tolvane_core LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tolvane)
