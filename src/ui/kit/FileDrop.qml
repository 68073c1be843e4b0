// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane

// Takes one local file dropped on the item it fills, as an open dialog takes one file, and
// shows a highlight while such a file hovers over it. Anything that is not a local file is
// refused, folders too unless acceptsFolders is set; several files only where acceptsSeveral
// is set.
DropArea {
    id: root
    property bool acceptsSeveral: false
    property bool acceptsFolders: false
    signal fileDropped(string path)
    signal filesDropped(var paths)

    anchors.fill: parent
    onEntered: drag => drag.accepted = takes(DesktopFiles.localFiles(drag.urls, acceptsFolders))
    onDropped: drop => {
        if (take(drop.urls))
            drop.acceptProposedAction()
    }

    function takes(paths) {
        return paths.length === 1 || (acceptsSeveral && paths.length > 1)
    }

    // Hands on the files among `urls`; false when they are refused.
    function take(urls) {
        const paths = DesktopFiles.localFiles(urls, acceptsFolders)
        if (!takes(paths))
            return false
        if (paths.length === 1)
            fileDropped(paths[0])
        else
            filesDropped(paths)
        return true
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        visible: root.containsDrag
        radius: Theme.radiusCard
        color: Theme.alpha(Theme.accent, 0.06)
        border.width: 2
        border.color: Theme.alpha(Theme.accent, 0.6)
    }
}
