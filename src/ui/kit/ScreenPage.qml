// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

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

    // The backdrop is opaque, its tints laid over the window color in advance, and drawn as
    // one rectangle of vertex colors: the cheapest full-window fill there is, where a blended
    // gradient shape costs a second pass over every pixel. A vertical gradient, turned to run
    // along the diagonal and cut to the page, so every line across the diagonal has one color.
    Item {
        anchors.fill: parent
        clip: true
        Rectangle {
            readonly property real diagonal: Math.hypot(root.width, root.height)
            anchors.centerIn: parent
            // Wide enough to reach the two other corners; one point more each way.
            width: diagonal > 0 ? 2 * root.width * root.height / diagonal + 2 : 0
            height: diagonal + 2
            rotation: -Math.atan2(root.width, root.height) * 180 / Math.PI
            antialiasing: false
            gradient: Gradient {
                GradientStop {
                    position: 0.0
                    color: Theme.over(Theme.alpha(Theme.accent, 0.06), Theme.background)
                }
                GradientStop { position: 0.5; color: Theme.background }
                GradientStop {
                    position: 1.0
                    color: Theme.over(Theme.alpha(Theme.accent, 0.03), Theme.background)
                }
            }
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
            spacing: Theme.spacingCards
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
