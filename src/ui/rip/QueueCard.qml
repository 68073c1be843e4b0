// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The sources waiting to be ripped one after another, and how each went. The buttons sit above
// the list, which scrolls on its own beyond about six rows, so neither moves as items finish; the
// list follows the item that rips. The list is one Tab stop: the arrow keys move between rows,
// Delete removes a waiting one, Return tries a failed, cancelled, skipped or empty one again.
Card {
    id: root
    required property RipController controller
    readonly property RipQueue queue: controller.queue

    ColumnLayout {
        spacing: 10
        SectionHeader {
            title: qsTr("Queue")
            icon: "square.stack.3d.up"
        }

        // Where the buttons and the summary do not fit on one line, the summary goes below.
        WrapRow {
            id: queueControls
            tooNarrow: width < queueButtons.implicitWidth + spacing + summary.implicitWidth
            spacing: 10
            RowLayout {
                id: queueButtons
                width: queueControls.stacked || !summary.visible
                       ? queueControls.width
                       : queueControls.width - queueControls.spacing - summary.implicitWidth
                spacing: 10
                BorderedButton {
                    objectName: "queueButton"
                    // A start that waits for a single rip can be called off too.
                    readonly property bool stops: root.queue.running || root.queue.startPending
                    text: stops ? qsTr("Stop queue")
                                : qsTr("Rip all (%1)").arg(root.queue.waitingCount)
                    symbol: stops ? "stop.fill" : "play.fill"
                    tint: stops ? Theme.red : Theme.accent
                    enabled: stops || root.queue.waitingCount > 0
                    onClicked: stops ? root.queue.stop() : root.queue.start()
                }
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
            }
        }

        // Why the last add queued nothing, what a hand-over added, that the start waits, or
        // that the queue kept from the last launch could not be read.
        ThemedText {
            objectName: "queueNotice"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.queue.notice
            textStyle: Theme.caption
            color: Theme.orange
            wrapMode: Text.Wrap
        }

        ListView {
            id: queueList
            objectName: "queueList"
            // A name line and a line of what it wrote.
            readonly property real rowHeight: nameMetrics.height + captionMetrics.height + 2 + spacing
                                              + 8
            Layout.fillWidth: true
            implicitHeight: Math.min(contentHeight, 6.5 * rowHeight)
            model: root.queue
            spacing: 8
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

            Keys.onDeletePressed: {
                if (!currentItem || !currentItem.removable)
                    return
                // The row below takes the removed one's place, as the keyboard's position.
                const removed = currentIndex
                root.queue.remove(removed)
                currentIndex = Math.min(removed, count - 1)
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

            // The item that rips stays in view, also when the list is rebuilt under it and when
            // its row grows a line (the album its check found).
            function keepRippingInView() {
                if (root.queue.currentIndex !== null)
                    positionViewAtIndex(root.queue.currentIndex, ListView.Contain)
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
