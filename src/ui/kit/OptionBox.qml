// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Tolvane

// A rip option's checkbox in the theme's colors; the boxes of the grid share the width
// equally. In a narrow window a label wraps onto a second line, beside the box's top.
CheckBox {
    id: root
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.alignment: Qt.AlignTop
    font: Theme.body
    padding: 0
    spacing: Theme.spacingMedium
    Accessible.name: text
    // Folded away with its group, it is no control a reader meets.
    Accessible.ignored: !visible
    readonly property bool focusRingVisible: visualFocus

    indicator: Rectangle {
        x: root.leftPadding
        y: root.topPadding + (lineMetrics.height - height) / 2
        implicitWidth: 16
        implicitHeight: 16
        radius: Theme.radiusCheckBox
        opacity: root.enabled ? 1 : 0.45
        color: root.checked ? Theme.accent : Theme.controlBackground
        border.width: root.checked ? 0 : 1
        border.color: Theme.controlBorder
        Rectangle {
            // Outside the box, so that it shows on a ticked box's accent fill too.
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: Theme.focusRingWidth
            border.color: Theme.focusRing
            visible: root.focusRingVisible
        }
        Behavior on color {
            ColorAnimation {
                duration: Theme.quickDuration
            }
        }
        Shape {
            anchors.fill: parent
            visible: root.checked
            layer.enabled: true
            layer.samples: 4
            ShapePath {
                strokeColor: Theme.palette.highlightedText
                strokeWidth: 2
                fillColor: Theme.alpha(Theme.palette.highlightedText, 0)
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: 4
                startY: 8.5
                PathLine {
                    x: 7
                    y: 11.5
                }
                PathLine {
                    x: 12
                    y: 5
                }
            }
        }
    }
    FontMetrics {
        id: lineMetrics
        font: root.font
    }
    contentItem: ThemedText {
        id: labelText
        leftPadding: root.indicator.width + root.spacing
        text: root.text
        textStyle: root.font
        color: root.enabled ? Theme.primary : Theme.tertiary
        verticalAlignment: Text.AlignTop
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
