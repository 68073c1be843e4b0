# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tolvane developers

# The rip screen and its cards.
target_sources(tolvane_ui PRIVATE
    ui/rip/ripformatting.h ui/rip/ripformatting.cpp
    ui/rip/riplooks.h ui/rip/riplooks.cpp
)
qt_target_qml_sources(tolvane_core QML_FILES
    ui/rip/RipView.qml
    ui/rip/SourceCard.qml
    ui/rip/ChoicesRow.qml
    ui/rip/StatusCard.qml
    ui/rip/ActionBar.qml
    ui/rip/JobLine.qml
    ui/rip/QueueCard.qml
    ui/rip/QueueRow.qml
    ui/rip/PulseDot.qml
    ui/rip/ProgressCard.qml
    ui/rip/PhaseHeader.qml
    ui/rip/Counters.qml
    ui/rip/Hints.qml
    ui/rip/WrittenSummary.qml
    ui/rip/FailureDetails.qml
    ui/rip/FormatRow.qml
    ui/rip/ScanArea.qml
    ui/rip/ScanResultsList.qml
    ui/rip/OptionsCard.qml
    ui/rip/CounterDivider.qml
    ui/rip/ScanButton.qml
)
