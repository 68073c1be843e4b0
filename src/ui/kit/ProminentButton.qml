// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The filled, large action button of a screen: a symbol in the title-3 size and a semibold
// text on the tint color. A change of tint (Start ↔ Stop) moves with a spring; a disabled
// button shows a neutral face with a muted label.
PushButton {
    id: root
    property string symbol
    property color tint: Theme.accent
    property real minimumContentWidth: 140
    property real tintResponse: 0.3
    // The tint the face shows right now, on its way to `tint`.
    property color shownTint: tint
    Behavior on shownTint {
        SpringColor {
            response: root.tintResponse
        }
    }
    readonly property color faceColor: !enabled ? Theme.disabledFill
                                      : down ? Qt.darker(shownTint, 1.18)
                                      : hovered ? Qt.lighter(shownTint, 1.07) : shownTint
    readonly property color labelColor: enabled ? Theme.textOnFill : Theme.tertiary

    font: Theme.weighted(Theme.body, Font.DemiBold)
    padding: 8
    leftPadding: 16
    rightPadding: 16

    contentItem: Item {
        implicitWidth: Math.max(label.implicitWidth, root.minimumContentWidth)
        implicitHeight: label.implicitHeight
        RowLayout {
            id: label
            anchors.centerIn: parent
            spacing: Theme.spacingMedium
            SymbolIcon {
                name: root.symbol
                color: root.labelColor
                size: Theme.symbolSize(Theme.title3)
            }
            Text {
                text: root.text
                font: root.font
                color: root.labelColor
            }
        }
    }
    background: Rectangle {
        implicitHeight: 36
        radius: Theme.radiusProminent
        color: root.faceColor
        Rectangle {
            // Focus ring just outside the face.
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: Theme.focusRingWidth
            border.color: Theme.focusRing
            visible: root.focusRingVisible
        }
    }
}
