// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Layouts
import Tolvane

// A card with a section heading over a field row: a symbol, a path field and "Browse…".
Card {
    id: root
    property string title
    property string icon
    property string rowSymbol
    property color rowSymbolColor: Theme.secondary
    property string placeholder
    property string path
    property string fieldName: title
    property string browseName: qsTr("%1: Browse…").arg(title)
    // Why the card is disabled, for readers; empty while it is enabled.
    property string lockReason
    property alias fieldObjectName: field.objectName
    property alias browseObjectName: browseButton.objectName
    signal edited(string text)
    signal browse

    ColumnLayout {
        spacing: Theme.spacingRegular
        SectionHeader {
            title: root.title
            icon: root.icon
        }
        InputFrame {
            FramedSymbol {
                name: root.rowSymbol
                color: root.rowSymbolColor
            }
            PlainTextField {
                id: field
                placeholderText: root.placeholder
                text: root.path
                onTextEdited: root.edited(text)
                Accessible.name: root.fieldName
                Accessible.description: root.lockReason !== "" ? root.lockReason : root.placeholder
            }
            BorderedButton {
                id: browseButton
                text: qsTr("Browse…")
                onClicked: root.browse()
                Accessible.name: root.browseName
                Accessible.description: root.lockReason
            }
        }
    }
}
