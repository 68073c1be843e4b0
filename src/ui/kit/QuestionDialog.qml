// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// A question before something that cannot be undone: Cancel, and the button that does it.
// Cancel has the keyboard first, so Return does not do it by accident; Escape cancels as well.
Dialog {
    id: root
    signal confirmed()

    property string question
    property string confirmText
    property string confirmSymbol

    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(440, parent ? parent.width - 48 : 440)
    padding: 20
    closePolicy: Popup.CloseOnEscape
    onOpened: cancelButton.forceActiveFocus(Qt.TabFocusReason)

    background: Rectangle {
        radius: 14
        color: Theme.background
        border.width: 1
        border.color: Theme.separator
    }
    Overlay.modal: Rectangle {
        color: Theme.scrim
    }

    contentItem: ColumnLayout {
        spacing: 20
        Accessible.role: Accessible.Dialog
        Accessible.name: root.question
        ThemedText {
            objectName: "questionText"
            Layout.fillWidth: true
            text: root.question
            textStyle: Theme.headline
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10
            BorderedButton {
                id: cancelButton
                objectName: "questionCancelButton"
                text: qsTr("Cancel")
                onClicked: root.close()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
            ProminentButton {
                objectName: "questionConfirmButton"
                text: root.confirmText
                symbol: root.confirmSymbol
                tint: Theme.redFill
                minimumContentWidth: 0
                // Said before the dialog closes, so a close that means "no" comes after the yes.
                onClicked: {
                    root.confirmed()
                    root.close()
                }
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
        }
    }
}
