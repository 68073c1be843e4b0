// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Shapes
import Tolvane

// The small chevron of a disclosure group, pointing right when closed and down when open.
Item {
    id: root
    property bool open: false
    property color color: Theme.secondary
    implicitWidth: 12
    implicitHeight: 12
    rotation: open ? 90 : 0
    Behavior on rotation {
        NumberAnimation {
            duration: Theme.chevronDuration
            easing.type: Easing.OutCubic
        }
    }

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: root.color
            strokeWidth: 1.6
            fillColor: Theme.alpha(root.color, 0)
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: root.width * 0.36
            startY: root.height * 0.2
            PathLine {
                x: root.width * 0.68
                y: root.height * 0.5
            }
            PathLine {
                x: root.width * 0.36
                y: root.height * 0.8
            }
        }
    }
}
