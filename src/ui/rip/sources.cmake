# The rip screen and its cards.
target_sources(tolvane_core PRIVATE
    ui/ripformatting.h ui/ripformatting.cpp
)
qt_target_qml_sources(tolvane_core QML_FILES
    ui/RipView.qml
    ui/StatusCard.qml
    ui/ProgressCard.qml
    ui/FormatRow.qml
    ui/InputFrame.qml
    ui/Disclosure.qml
    ui/ScanArea.qml
    ui/ScanResultsList.qml
    ui/OptionsCard.qml
    ui/RipText.qml
    ui/IconButton.qml
    ui/DismissButton.qml
    ui/SelectableText.qml
    ui/SymbolLabel.qml
    ui/TabularText.qml
    ui/CounterDivider.qml
    ui/SegmentedPicker.qml
    ui/OptionBox.qml
    ui/ScanButton.qml
    ui/DisclosureChevron.qml
    ui/FramedSymbol.qml
    ui/FileDrop.qml
    ui/SelectableTextBox.qml
    ui/FileFieldCard.qml
)
