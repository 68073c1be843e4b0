// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A bordered push button: a light raised face with a hairline outline and an optional symbol.
Button {
    id: root
    property string symbol
    property color tint: Theme.primary

    font: Theme.body
    padding: 6
    leftPadding: 12
    rightPadding: 12
    Accessible.name: text
    activeFocusOnTab: true
    readonly property bool focusRingVisible: visualFocus

    contentItem: RowLayout {
        spacing: 6
        SymbolIcon {
            visible: root.symbol.length > 0
            name: root.symbol
            color: root.enabled ? root.tint : Theme.tertiary
            size: Theme.symbolSize(root.font)
        }
        Text {
            visible: root.text.length > 0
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
        radius: 7
        color: root.down ? Theme.mix(Theme.controlBackground, Theme.primary, 0.10)
             : root.hovered ? Theme.mix(Theme.controlBackground, Theme.primary, 0.04)
             : Theme.controlBackground
        border.width: root.focusRingVisible ? Theme.focusRingWidth : 1
        border.color: root.focusRingVisible ? Theme.focusRing : Theme.controlBorder
        Behavior on color { ColorAnimation { duration: Theme.quickDuration } }
    }
}
