import QtQuick
import Tolvane

// Takes one local file dropped on the item it fills, as an open dialog takes one file, and
// shows a highlight while such a file hovers over it. Folders, several files and anything
// that is not a local file are refused.
DropArea {
    id: root
    signal fileDropped(string path)

    anchors.fill: parent
    onEntered: drag => drag.accepted = DesktopFiles.droppedFile(drag.urls) !== ""
    onDropped: drop => {
        if (take(drop.urls))
            drop.acceptProposedAction()
    }

    // Hands on the one file among `urls`; false when there is not exactly one.
    function take(urls) {
        const path = DesktopFiles.droppedFile(urls)
        if (path === "")
            return false
        fileDropped(path)
        return true
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        visible: root.containsDrag
        radius: 14
        color: Theme.alpha(Theme.accent, 0.06)
        border.width: 2
        border.color: Theme.alpha(Theme.accent, 0.6)
    }
}
