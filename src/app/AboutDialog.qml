// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The name, version and licence, the extractor in use, and the keyboard shortcuts. Each
// opening looks for the extractor again; Escape or Close ends it.
Dialog {
    id: root
    modal: true
    anchors.centerIn: Overlay.overlay
    width: Math.min(480, parent ? parent.width - 48 : 480)
    padding: Theme.spacingWide
    closePolicy: Popup.CloseOnEscape
    onAboutToShow: about.refresh()
    onOpened: closeButton.forceActiveFocus(Qt.TabFocusReason)

    AboutTolvane {
        id: about
    }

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
        spacing: Theme.spacingSection
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTr("About Tolvane")
        ThemedText {
            objectName: "aboutName"
            text: about.name + " " + about.version
            textStyle: Theme.title2
        }
        ThemedText {
            objectName: "aboutLicence"
            Layout.fillWidth: true
            text: about.licence
            textStyle: Theme.callout
            color: Theme.secondary
            wrapMode: Text.Wrap
        }
        ThemedText {
            text: qsTr("Extractor")
            textStyle: Theme.headline
        }
        SelectableText {
            objectName: "aboutExtractor"
            Layout.fillWidth: true
            text: about.extractorBanner === "" ? about.extractorPath
                                               : about.extractorPath + "\n" + about.extractorBanner
            Accessible.name: qsTr("Extractor")
        }
        ThemedText {
            text: qsTr("Keyboard shortcuts")
            textStyle: Theme.headline
        }
        ThemedText {
            objectName: "aboutShortcuts"
            Layout.fillWidth: true
            text: about.shortcuts.join("\n")
            textStyle: Theme.callout
            wrapMode: Text.Wrap
        }
        BorderedButton {
            id: closeButton
            objectName: "aboutCloseButton"
            Layout.alignment: Qt.AlignRight
            text: qsTr("Close")
            onClicked: root.close()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
    }
}
