// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Layouts

// Two items on one line, the second at the trailing edge, or the second below the first when
// the users say the row is `tooNarrow`. The users size both, from `stacked`.
Item {
    id: root
    property bool tooNarrow: false
    // Follows tooNarrow just after the layouts around have arranged their items: a height that
    // changes while they do is not arranged again.
    property bool stacked: false
    onTooNarrowChanged: Qt.callLater(root.follow)
    Component.onCompleted: follow()
    function follow() {
        stacked = tooNarrow
    }
    property real spacing: Theme.spacingMedium
    // Side by side, the two are centred on each other's middle, or aligned at the top.
    property bool centred: true
    readonly property Item leading: children.length > 0 ? children[0] : null
    readonly property Item trailing: children.length > 1 ? children[1] : null
    readonly property real lineHeight: Math.max(leading ? leading.height : 0,
                                                trailing && trailing.visible ? trailing.height : 0)
    Layout.fillWidth: true
    implicitWidth: (leading ? leading.implicitWidth : 0) + spacing
                   + (trailing ? trailing.implicitWidth : 0)
    implicitHeight: stacked && trailing && trailing.visible
                    ? leading.height + spacing + trailing.height : lineHeight

    Binding {
        target: root.leading
        property: "y"
        value: root.stacked || !root.centred ? 0 : (root.lineHeight - root.leading.height) / 2
    }
    Binding {
        target: root.trailing
        property: "x"
        value: root.stacked ? 0 : root.width - root.trailing.width
    }
    Binding {
        target: root.trailing
        property: "y"
        value: root.stacked ? root.leading.height + root.spacing
                            : root.centred ? (root.lineHeight - root.trailing.height) / 2 : 0
    }
}
