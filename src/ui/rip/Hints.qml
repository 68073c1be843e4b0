// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// What the progress card has to say beside the numbers: a long silence of the extractor, the
// after-rip step at work, a stop under way, and the file being written.
ColumnLayout {
    id: root
    required property RipJob job
    readonly property var progress: job ? job.shown.progress : null
    readonly property bool showsSilence: job !== null && job.isStalled
    readonly property bool showsStep: job !== null && job.stepText !== ""
    readonly property bool showsStopping: job !== null && job.isStopping
    readonly property bool showsFile: progress !== null && progress.currentFile !== null

    Layout.fillWidth: true
    visible: showsSilence || showsStep || showsStopping || showsFile
    spacing: Theme.spacingSection
    SymbolLabel {
        objectName: "silenceHint"
        visible: root.job !== null && root.job.isStalled
        symbol: "hourglass"
        text: visible ? RipFormatting.silenceText(root.job.silentSeconds) : ""
        color: Theme.orange
        weight: Font.Medium
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    // After the rip, while its files are checked and hashed.
    SymbolLabel {
        objectName: "stepHint"
        visible: root.job !== null && root.job.stepText !== ""
        symbol: "checkmark.seal.fill"
        text: root.job ? root.job.stepText : ""
        color: Theme.accentText
        weight: Font.Medium
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    SymbolLabel {
        objectName: "stoppingHint"
        visible: root.job !== null && root.job.isStopping
        symbol: "stop.circle.fill"
        text: qsTr("Stopping sacd_extract…")
        color: Theme.orange
        weight: Font.Medium
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    RowLayout {
        objectName: "fileRow"
        Layout.fillWidth: true
        visible: root.progress !== null && root.progress.currentFile !== null
        spacing: Theme.spacingSmall
        SymbolIcon {
            name: "doc.fill"
            size: Theme.symbolSize(Theme.caption)
            color: Theme.tertiary
        }
        ThemedText {
            objectName: "currentFile"
            Layout.fillWidth: true
            text: root.progress ? root.progress.currentFile ?? "" : ""
            textStyle: Theme.captionMono
            color: Theme.secondary
            elide: Text.ElideMiddle
            maximumLineCount: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
