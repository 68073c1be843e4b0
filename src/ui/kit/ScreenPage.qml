// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes

// The frame of a detail screen: a faint accent gradient from the top-leading to the
// bottom-trailing corner behind a vertical scroll area, whose content is a column of cards
// (spacing 16, 20 points of padding) that ends in a spacer. The window lays its heading bar
// over the top `topInset` points, so the gradient runs on under it. A `footer` stays pinned under
// the scroll area, the gradient running on under it too.
Item {
    id: root
    default property alias content: column.data
    property alias footer: footerArea.data
    readonly property alias flickable: flick
    property real topInset: 0

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: root.width; y2: root.height
                GradientStop { position: 0.0; color: Theme.alpha(Theme.accent, 0.06) }
                GradientStop { position: 0.5; color: "transparent" }
                GradientStop { position: 1.0; color: Theme.alpha(Theme.accent, 0.03) }
            }
            startX: 0; startY: 0
            PathLine { x: root.width; y: 0 }
            PathLine { x: root.width; y: root.height }
            PathLine { x: 0; y: root.height }
            PathLine { x: 0; y: 0 }
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.topMargin: root.topInset
        anchors.bottomMargin: footerArea.height
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * column.y
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {
            id: scrollBar
            policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            implicitWidth: 10
            padding: 2
            contentItem: Rectangle {
                implicitWidth: 6
                radius: width / 2
                color: Theme.alpha(Theme.primary, scrollBar.pressed ? 0.45
                                                  : scrollBar.hovered ? 0.35 : 0.22)
            }
            background: null
        }

        ColumnLayout {
            id: column
            x: 20
            y: 20
            width: flick.width - 2 * x
            spacing: 16
        }
    }

    Item {
        id: footerArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: children.length > 0 && children[0].visible ? children[0].implicitHeight : 0
        Binding {
            target: footerArea.children.length > 0 ? footerArea.children[0] : null
            property: "width"
            value: footerArea.width
        }
    }

    // Scrolls the column just enough to show `item` whole, with a margin, or its top where it
    // is taller than the view.
    function reveal(item) {
        const top = item.mapToItem(flick.contentItem, 0, 0).y - 12
        const bottom = top + item.height + 24
        if (top < flick.contentY || bottom - top > flick.height)
            flick.contentY = Math.max(0, top)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(bottom - flick.height, flick.contentHeight - flick.height)
    }

    // Keyboard focus moving onto a control out of view scrolls it into view. The focus a new
    // page starts with comes before its layout has settled, and at the top.
    property bool laidOut: false
    Connections {
        target: root.Window.window
        enabled: !root.laidOut
        function onFrameSwapped() {
            root.laidOut = true
        }
    }
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem
            if (root.laidOut && item && flick.contentItem && root.isInside(item))
                root.reveal(item)
        }
    }
    function isInside(item) {
        for (let p = item; p; p = p.parent)
            if (p === column)
                return true
        return false
    }
}
