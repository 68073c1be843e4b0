// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The sources waiting to be ripped one after another, and how each went; "Rip all" is in the
// screen's action bar. Clear finished sits above
// the list, which scrolls on its own beyond about six rows, so neither moves as items finish; the
// list follows the item that rips and keeps the next two in view. The list is one Tab stop: the
// arrow keys, Home, End, Page Up and Page Down move between rows, Delete removes a waiting one,
// Return tries a failed, cancelled, skipped or empty one again.
Card {
    id: root
    required property RipController controller
    readonly property RipQueue queue: controller.queue
    // Why the last Delete removed nothing, until the keyboard moves on.
    property string keyNotice

    ColumnLayout {
        spacing: Theme.spacingRegular
        SectionHeader {
            title: qsTr("Queue")
            icon: "square.stack.3d.up"
        }

        // Where the buttons and the summary do not fit on one line, the summary goes below.
        WrapRow {
            id: queueControls
            visible: root.queue.hasFinished || root.queue.summary !== ""
            tooNarrow: width < queueButtons.implicitWidth + spacing + summary.implicitWidth
            spacing: Theme.spacingRegular
            RowLayout {
                id: queueButtons
                width: queueControls.stacked || !summary.visible
                       ? queueControls.width
                       : queueControls.width - queueControls.spacing - summary.implicitWidth
                spacing: Theme.spacingRegular
                BorderedButton {
                    objectName: "clearFinishedButton"
                    visible: root.queue.hasFinished
                    text: qsTr("Clear finished")
                    onClicked: root.queue.clearFinished()
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            ThemedText {
                id: summary
                objectName: "queueSummary"
                width: queueControls.stacked ? queueControls.width : implicitWidth
                visible: text !== ""
                text: root.queue.summary
                textStyle: Theme.callout
                color: Theme.secondary
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                // The end of a run is told once, as an alert while the summary shows.
                Item {
                    objectName: "queueAnnouncement"
                    readonly property string text: RipFormatting.queueAnnouncement(
                                                       root.queue.summary)
                    visible: text !== ""
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
            }
        }

        // Why the last add queued nothing, what a hand-over added, that the start waits, or
        // why the last Delete removed nothing, or that the queue kept from the last launch could
        // not be read.
        ThemedText {
            objectName: "queueNotice"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.keyNotice || root.queue.notice
            textStyle: Theme.caption
            color: Theme.orange
            wrapMode: Text.Wrap
        }

        ListView {
            id: queueList
            objectName: "queueList"
            // A name line and a line of what it wrote.
            readonly property real rowHeight: nameMetrics.height + captionMetrics.height + Theme.spacingHairline + spacing
                                              + 8
            Layout.fillWidth: true
            implicitHeight: Math.min(contentHeight, 6.5 * rowHeight)
            model: root.queue
            spacing: Theme.spacingMedium
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            keyNavigationEnabled: true
            highlightFollowsCurrentItem: false
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Queue")

            FontMetrics {
                id: nameMetrics
                font: Theme.callout
            }
            FontMetrics {
                id: captionMetrics
                font: Theme.caption
            }

            // The wheel scrolls the list, and what the list's end leaves of a turn scrolls the
            // page: a quick spin past the last row goes on down the screen.
            MouseArea {
                parent: queueList
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: wheel => {
                    // A notch is 120; three lines of 20 pixels, as Qt scrolls a view.
                    const step = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y
                                                          : wheel.angleDelta.y / 2
                    const wanted = queueList.contentY - step
                    queueList.contentY = queueList.clampedY(queueList, wanted)
                    const page = queueList.page()
                    if (page)
                        page.contentY = queueList.clampedY(page, page.contentY + wanted
                                                                 - queueList.contentY)
                }
            }
            function clampedY(flickable, y) {
                const last = flickable.originY + flickable.contentHeight - flickable.height
                return Math.max(flickable.originY, Math.min(Math.max(last, flickable.originY), y))
            }
            function page() {
                for (let up = parent; up; up = up.parent) {
                    if (up instanceof Flickable)
                        return up
                }
                return null
            }

            // The reader hears why a Delete removed nothing.
            Accessible.description: root.keyNotice
            onCurrentIndexChanged: root.keyNotice = ""

            Keys.onDeletePressed: {
                if (!currentItem)
                    return
                if (!currentItem.removable) {
                    root.keyNotice = currentItem.removeRefusal
                    return
                }
                // The row below takes the removed one's place, as the keyboard's position.
                const removed = currentIndex
                root.queue.remove(removed)
                currentIndex = Math.min(removed, count - 1)
            }
            Keys.onPressed: event => {
                const page = Math.max(1, Math.floor(height / rowHeight) - 1)
                const target = event.key === Qt.Key_Home ? 0
                             : event.key === Qt.Key_End ? count - 1
                             : event.key === Qt.Key_PageUp ? Math.max(0, currentIndex - page)
                             : event.key === Qt.Key_PageDown ? Math.min(count - 1, currentIndex + page)
                             : null
                if (target === null || count === 0)
                    return
                currentIndex = target
                positionViewAtIndex(target, ListView.Contain)
                event.accepted = true
            }

            function retryCurrent() {
                if (currentItem && currentItem.canRetry)
                    root.queue.retry(currentIndex)
            }
            Keys.onReturnPressed: retryCurrent()
            Keys.onEnterPressed: retryCurrent()

            ScrollBar.vertical: ScrollBar {
                id: listScrollBar
                policy: queueList.contentHeight > queueList.height ? ScrollBar.AlwaysOn
                                                                   : ScrollBar.AlwaysOff
                implicitWidth: 10
                padding: 2
                contentItem: Rectangle {
                    implicitWidth: 6
                    radius: width / 2
                    color: Theme.alpha(Theme.primary, listScrollBar.pressed ? 0.45
                                                      : listScrollBar.hovered ? 0.35 : 0.22)
                }
                background: null
            }

            // The item that rips stays in view with the next two below it, also when the list
            // is rebuilt under it and when its row grows a line (the album its check found).
            function keepRippingInView() {
                const ripping = root.queue.currentIndex
                if (ripping === null)
                    return
                positionViewAtIndex(Math.min(ripping + 2, count - 1), ListView.Contain)
                positionViewAtIndex(ripping, ListView.Contain)
            }
            onContentHeightChanged: Qt.callLater(keepRippingInView)
            Connections {
                target: root.queue
                function onCurrentIndexChanged() {
                    queueList.keepRippingInView()
                }
                function onDataChanged() {
                    Qt.callLater(queueList.keepRippingInView)
                }
                function onModelReset() {
                    Qt.callLater(queueList.keepRippingInView)
                }
            }

            delegate: QueueRow {
                width: queueList.width - (listScrollBar.visible ? listScrollBar.width : 0)
                queue: root.queue
                focusRingVisible: ListView.isCurrentItem && queueList.activeFocus
            }
        }
    }
}
