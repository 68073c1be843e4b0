// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Layouts

// The rounded panel every screen groups its controls in: 16 points of padding, the full width
// of its column with the content at the leading edge, radius 14 and a hairline border.
Rectangle {
    id: root
    default property alias content: inner.data
    readonly property int padding: 16
    Layout.fillWidth: true
    implicitWidth: inner.implicitWidth + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding
    radius: Theme.radiusCard
    color: Theme.cardFill
    border.width: 1
    border.color: Theme.cardBorder

    Item {
        id: inner
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        height: childrenRect.height
        implicitWidth: childrenRect.width
        // Layouts inside a card take its full width, so rows of fields line up; anything
        // else keeps its own width at the leading edge. Layouts are told by their layout
        // direction; positioners (Row, Column...) have one too, but also a populate transition.
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i) {
                const child = children[i]
                if (child.layoutDirection !== undefined && child.populate === undefined)
                    child.width = Qt.binding(() => inner.width)
            }
        }
    }
}
