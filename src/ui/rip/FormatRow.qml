// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// One selectable entry of the format list: a radio mark, the format's symbol and its title.
// A radio button, as a control's own type is the role a screen reader is told; the list is one
// Tab stop, with the arrow keys inside it.
GroupRadio {
    id: root
    required property string title
    required property string symbol
    property bool selected: false

    Layout.fillWidth: true
    text: title
    leftPadding: 10
    rightPadding: 10
    topPadding: 8
    bottomPadding: 8
    // The button's own check state is what reaches a screen reader.
    picked: selected
    indicator: null
    readonly property bool focusRingVisible: visualFocus
    Accessible.name: title

    background: Rectangle {
        radius: Theme.radiusProminent
        color: Theme.alpha(Theme.accent, root.selected ? 0.12 : root.hovered ? 0.05 : 0)
        border.width: root.focusRingVisible ? Theme.focusRingWidth : 0
        border.color: Theme.focusRing
        Behavior on color {
            ColorAnimation {
                duration: Theme.springDuration(0.25)
                easing.type: Easing.OutCubic
            }
        }
    }
    contentItem: RowLayout {
        spacing: Theme.spacingRegular
        // Greyed while the list is locked.
        opacity: root.enabled ? 1 : 0.45
        SymbolIcon {
            name: root.selected ? "largecircle.fill.circle" : "circle"
            color: root.selected ? Theme.accent : Theme.secondary
        }
        FramedSymbol {
            name: root.symbol
            color: root.selected ? Theme.primary : Theme.secondary
        }
        ThemedText {
            Layout.fillWidth: true
            text: root.title
            weight: root.selected ? Font.DemiBold : Font.Normal
        }
    }
}
