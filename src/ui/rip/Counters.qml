// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The progress card's bar, the big percentage and the track and file counters.
ColumnLayout {
    id: root
    required property RipJob job
    required property var summary
    required property color progressTint
    readonly property var progress: job ? job.shown.progress : null
    readonly property real fraction: job ? job.shown.progress.fraction : 0
    readonly property bool hasTrackCounter: job !== null && summary.trackText !== ""
    readonly property bool hasFileCounter: job !== null && job.shown.progress.totalPercent !== null
                                           && job.shown.progress.totalTracks !== null

    Layout.fillWidth: true
    spacing: Theme.spacingSection
    LinearProgress {
        objectName: "progressBar"
        Layout.fillWidth: true
        value: root.fraction
        tint: root.progressTint
        Accessible.name: qsTr("Rip progress")
        // Qt Quick gives a progress bar no value a reader can query; the text carries it.
        Accessible.description: RipFormatting.percentText(root.fraction)
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingSection
        TabularText {
            objectName: "bigPercent"
            Layout.alignment: Qt.AlignBaseline
            text: RipFormatting.percentText(root.fraction)
            textStyle: Theme.title2
            weight: Font.DemiBold
            color: root.progressTint
        }
        CounterDivider {
            visible: root.hasTrackCounter
        }
        SymbolLabel {
            objectName: "trackCounter"
            visible: root.hasTrackCounter
            Layout.alignment: Qt.AlignBaseline
            symbol: "number"
            text: root.summary.trackText
            weight: Font.Medium
        }
        CounterDivider {
            visible: root.hasFileCounter
        }
        SymbolLabel {
            objectName: "fileCounter"
            visible: root.hasFileCounter
            Layout.alignment: Qt.AlignBaseline
            symbol: "waveform"
            text: qsTr("File %1%").arg(root.progress ? root.progress.filePercent : 0)
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
