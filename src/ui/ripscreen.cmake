qt_target_qml_sources(tolvane_core QML_FILES
    ui/RipView.qml
)
