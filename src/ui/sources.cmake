# Design system, shell pieces and the ISO repair screen.
set_source_files_properties(ui/Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
qt_target_qml_sources(tolvane_core QML_FILES
    ui/Theme.qml
    ui/Card.qml
    ui/SectionHeader.qml
    ui/SymbolIcon.qml
    ui/FixISOView.qml
)

# The rip screen and its cards.
include(ui/ripscreen.cmake)
