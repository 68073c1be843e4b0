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
    // The parts' names, for the dialogs whose readers look for names of their own.
    property string textObjectName: "questionText"
    property string cancelObjectName: "questionCancelButton"
    property string confirmObjectName: "questionConfirmButton"

    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(440, parent ? parent.width - 48 : 440)
    padding: Theme.spacingWide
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
            objectName: root.textObjectName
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
                objectName: root.cancelObjectName
                text: qsTr("Cancel")
                onClicked: root.close()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }
            ProminentButton {
                objectName: root.confirmObjectName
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
