// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// Asked when the window is closed while a rip runs: quitting stops it. Cancel has the
// keyboard first, so Return does not end a rip by accident; Escape cancels as well.
Dialog {
    id: root
    signal stopAndQuit()

    readonly property string question: qsTr("A rip is running. Stop it and quit?")
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(440, parent ? parent.width - 48 : 440)
    padding: 20
    closePolicy: Popup.CloseOnEscape
    onOpened: cancelButton.forceActiveFocus(Qt.TabFocusReason)

    background: Rectangle {
        radius: Theme.radiusCard
        color: Theme.background
        border.width: 1
        border.color: Theme.separator
    }
    Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacingWide
        Accessible.role: Accessible.Dialog
        Accessible.name: root.question
        ThemedText {
            objectName: "quitQuestionText"
            Layout.fillWidth: true
            text: root.question
            textStyle: Theme.headline
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.spacingRegular
            BorderedButton {
                id: cancelButton
                objectName: "quitCancelButton"
                text: qsTr("Cancel")
                onClicked: root.close()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
            ProminentButton {
                objectName: "stopAndQuitButton"
                text: qsTr("Stop and Quit")
                symbol: "stop.fill"
                tint: Theme.redFill
                minimumContentWidth: 0
                onClicked: {
                    root.close()
                    root.stopAndQuit()
                }
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
        }
    }
}
