// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A bordered push button: a light raised face with a hairline outline and an optional symbol.
PushButton {
    id: root
    property string symbol
    property color tint: Theme.primary
    // Where a row is short of room the symbol can stand alone; the text stays the name.
    property bool showsText: true
    // The text comes and goes with the room the row has (for the layout checks).
    property bool textShowsWhereRoom: false
    // The width with the symbol alone, about square, and the width the text adds, whichever
    // shows now.
    readonly property real compactPadding: 7
    readonly property real compactWidth: 2 * compactPadding + symbolIcon.implicitWidth
    readonly property real textRoom: label.implicitWidth + contentRow.spacing
                                     + 2 * (12 - compactPadding)

    font: Theme.body
    padding: 6
    leftPadding: showsText ? 12 : compactPadding
    rightPadding: leftPadding

    contentItem: RowLayout {
        id: contentRow
        spacing: Theme.spacingSmall
        SymbolIcon {
            id: symbolIcon
            visible: root.symbol.length > 0
            name: root.symbol
            color: root.enabled ? root.tint : Theme.tertiary
            size: Theme.symbolSize(root.font)
        }
        Text {
            id: label
            readonly property bool showsWhereRoom: root.textShowsWhereRoom
            visible: root.showsText && root.text.length > 0
            text: root.text
            font: root.font
            color: root.enabled ? root.tint : Theme.tertiary
            elide: Text.ElideRight
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
    background: Rectangle {
        implicitHeight: 28
        radius: Theme.radiusBordered
        color: root.down ? Theme.mix(Theme.controlBackground, Theme.primary, 0.10)
             : root.hovered ? Theme.mix(Theme.controlBackground, Theme.primary, 0.04)
             : Theme.controlBackground
        border.width: root.focusRingVisible ? Theme.focusRingWidth : 1
        border.color: root.focusRingVisible ? Theme.focusRing : Theme.controlBorder
        Behavior on color { ColorAnimation { duration: Theme.quickDuration } }
    }
}
