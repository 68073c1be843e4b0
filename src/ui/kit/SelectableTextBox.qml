// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// A rounded box across the full width holding selectable monospaced caption text with 10
// points of padding. It grows with its text up to `maximumHeight`; beyond that the text
// scrolls inside the box.
Rectangle {
    id: root
    property alias text: textItem.text
    property alias textColor: textItem.color
    property alias textObjectName: textItem.objectName
    property string accessibleName
    property real maximumHeight: Infinity

    Layout.fillWidth: true
    implicitHeight: Math.min(textItem.implicitHeight + 2 * textItem.y, maximumHeight)
    radius: Theme.radiusMedium
    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: textItem.implicitHeight + 2 * textItem.y
        // Only a box that holds more than it shows takes drags and wheel turns; any other
        // leaves the mouse to text selection.
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {
            policy: flick.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }
        SelectableText {
            id: textItem
            x: 10
            y: 10
            width: flick.width - 2 * x
            Accessible.name: root.accessibleName
        }
    }
}
