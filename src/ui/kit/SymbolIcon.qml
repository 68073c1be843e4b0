// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick

// A symbol by its name (see icons/symbols.txt), drawn in one color at any size and rendered
// afresh for the screen's pixel density, so it stays crisp. Symbol names appear in QML as the
// value of a property called `name`, `icon` or `symbol` (or ending in Icon or Symbol), or as
// any dotted lower-case string; the symbol test finds them there.
Item {
    id: root
    property string name
    property color color: Theme.primary
    property real size: Theme.symbolSize(Theme.body)
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Image {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        visible: root.name.length > 0
        source: visible ? "image://symbol/" + root.name + "/" + root.color.toString().slice(1) : ""
        sourceSize: Qt.size(Math.ceil(root.size * Screen.devicePixelRatio),
                            Math.ceil(root.size * Screen.devicePixelRatio))
        cache: true
        smooth: true
    }
}
