import QtQuick
import Tolvane

// Takes one local file dropped on the item it fills, as an open dialog takes one file, and
// shows a highlight while such a file hovers over it. Folders and anything that is not a local
// file are refused; several files only where acceptsSeveral is set.
DropArea {
    id: root
    property bool acceptsSeveral: false
    signal fileDropped(string path)
    signal filesDropped(var paths)

    anchors.fill: parent
    onEntered: drag => drag.accepted = DesktopFiles.droppedFile(drag.urls) !== ""
                                       || (acceptsSeveral
                                           && DesktopFiles.localFiles(drag.urls).length > 1)
    onDropped: drop => {
        if (take(drop.urls))
            drop.acceptProposedAction()
    }

    // Hands on the one file among `urls`; false when there is not exactly one.
    function take(urls) {
        const path = DesktopFiles.droppedFile(urls)
        if (path !== "") {
            fileDropped(path)
            return true
        }
        const paths = acceptsSeveral ? DesktopFiles.localFiles(urls) : []
        if (paths.length < 2)
            return false
        filesDropped(paths)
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
