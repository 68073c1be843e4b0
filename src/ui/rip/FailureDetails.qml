// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// Why a rip failed: the exit code and the message, and the extractor's raw messages.
ColumnLayout {
    id: root
    required property var look
    required property var phase
    required property var tail
    // The job whose arguments and messages Copy puts on the clipboard.
    required property RipJob job
    property bool showDetails: false

    Layout.fillWidth: true
    visible: look.showsFailure || tail.length > 0
    spacing: Theme.spacingSection
    ColumnLayout {
        objectName: "failureBlock"
        Layout.fillWidth: true
        visible: root.look.showsFailure
        spacing: Theme.spacingSmall
        SymbolLabel {
            objectName: "exitCode"
            visible: root.look.showsExitCode
            symbol: "exclamationmark.triangle.fill"
            text: qsTr("Exit code %1").arg(root.phase ? root.phase.exitCode : 0)
            weight: Font.DemiBold
            color: Theme.red
        }
        SelectableTextBox {
            textObjectName: "failureMessage"
            text: root.phase ? root.phase.message : ""
            textColor: Theme.primary
            accessibleName: qsTr("Failure message")
            color: Theme.alpha(Theme.red, 0.08)
        }
    }

    Disclosure {
        id: rawMessages
        objectName: "rawMessages"
        visible: root.tail.length > 0
        title: qsTr("Raw messages (%1)").arg(root.tail.length)
        expanded: root.showDetails
        onToggled: root.showDetails = !root.showDetails
        contentTopPadding: 4
        label: SymbolLabel {
            symbol: "text.alignleft"
            text: rawMessages.title
            textStyle: Theme.subheadline
        }

        SelectableTextBox {
            textObjectName: "tailText"
            maximumHeight: 180
            // The newest 40 lines, laid out only while open: a flooding extractor changes the
            // log every frame.
            text: rawMessages.expanded ? root.tail.slice(-40).join("\n") : ""
            textColor: Theme.secondary
            accessibleName: qsTr("Raw messages")
            color: Theme.alpha(Theme.primary, 0.04)
        }
        // For a bug report: the extractor's arguments and these messages.
        BorderedButton {
            objectName: "copyRawMessagesButton"
            Layout.topMargin: Theme.spacingMedium
            text: qsTr("Copy")
            symbol: "doc.on.clipboard"
            Accessible.description: qsTr("Copies the extractor's arguments and these messages")
            onClicked: RipFormatting.copyRawMessages(root.job)
        }
    }
}
