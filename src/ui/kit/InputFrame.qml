// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Layouts
import Tolvane

// The soft rounded field behind the source, output and Tracks inputs.
Rectangle {
    id: root
    default property alias content: row.data
    readonly property real horizontalPadding: 12
    property real verticalPadding: 10
    property alias spacing: row.spacing
    // The input holds something that will not work; the frame says so in the error colour.
    property bool marked: false
    Layout.fillWidth: true
    implicitWidth: row.implicitWidth + 2 * horizontalPadding
    implicitHeight: row.implicitHeight + 2 * verticalPadding
    radius: Theme.radiusField
    color: Theme.fieldBackground
    border.width: focusRingVisible ? Theme.focusRingWidth : marked ? 1 : 0
    border.color: focusRingVisible ? Theme.focusRing : Theme.red
    readonly property bool focusRingVisible: {
        // A button inside the field rings itself; the frame rings for the text input.
        for (let item = root.Window.activeFocusItem; item; item = item.parent) {
            if (item === root)
                return true
            if (item.focusRingVisible !== undefined)
                return false
        }
        return false
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: root.horizontalPadding
        anchors.rightMargin: root.horizontalPadding
        anchors.topMargin: root.verticalPadding
        anchors.bottomMargin: root.verticalPadding
        spacing: Theme.spacingMedium
    }
}
