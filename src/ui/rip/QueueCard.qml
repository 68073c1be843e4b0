// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The sources waiting to be ripped one after another, and how each went.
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

        // Why the last add queued nothing.
        ThemedText {
            objectName: "queueNotice"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.queue.notice
            textStyle: Theme.caption
            color: Theme.orange
            wrapMode: Text.Wrap
        }

        Repeater {
            model: root.queue
            delegate: RowLayout {
                id: itemRow
                required property int index
                required property string name
                required property var album
                required property var format
                required property string stateTitle
                required property string icon
                required property string tint
                required property var writtenText
                required property string writtenTint
                required property var message
                required property bool isWaiting
                required property bool isFinished
                // The album the check found, once known; the file or player it is on.
                readonly property string title: album ?? name
                objectName: "queueItem_" + index
                Layout.fillWidth: true
                spacing: 10
                Accessible.role: Accessible.ListItem
                Accessible.name: [title, format, stateTitle].filter(part => part).join(", ")

                // Centred on the name line, whose height the remove button may set.
                Item {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: stateIcon.implicitWidth
                    implicitHeight: nameRow.implicitHeight
                    SymbolIcon {
                        id: stateIcon
                        anchors.centerIn: parent
                        name: itemRow.icon
                        color: Theme.tint(itemRow.tint)
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 2
                    RowLayout {
                        id: nameRow
                        Layout.fillWidth: true
                        spacing: 8
                        ThemedText {
                            objectName: "queueItemName"
                            Layout.fillWidth: true
                            text: itemRow.title
                            textStyle: Theme.callout
                            weight: Font.Medium
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                        }
                        ThemedText {
                            objectName: "queueItemFormat"
                            visible: itemRow.format !== null
                            text: itemRow.format ?? ""
                            textStyle: Theme.caption
                            color: Theme.secondary
                        }
                        ThemedText {
                            objectName: "queueItemState"
                            text: itemRow.stateTitle
                            textStyle: Theme.caption
                            color: Theme.tint(itemRow.tint)
                        }
                        IconButton {
                            objectName: "queueItemRemove"
                            visible: itemRow.isWaiting && root.queue.currentIndex !== itemRow.index
                            symbol: "xmark.circle.fill"
                            text: qsTr("Remove %1 from the queue").arg(itemRow.name)
                            onClicked: root.queue.remove(itemRow.index)
                        }
                    }
                    ThemedText {
                        objectName: "queueItemSource"
                        Layout.fillWidth: true
                        visible: itemRow.album !== null
                        text: itemRow.name
                        textStyle: Theme.caption
                        color: Theme.secondary
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                    }
                    ThemedText {
                        objectName: "queueItemWritten"
                        Layout.fillWidth: true
                        visible: itemRow.writtenText !== null
                        text: itemRow.writtenText ?? ""
                        textStyle: Theme.caption
                        color: Theme.tint(itemRow.writtenTint)
                        wrapMode: Text.Wrap
                    }
                    ThemedText {
                        objectName: "queueItemMessage"
                        Layout.fillWidth: true
                        visible: itemRow.isFinished && (itemRow.message ?? "") !== ""
                        text: itemRow.message ?? ""
                        textStyle: Theme.caption
                        color: Theme.secondary
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            BorderedButton {
                objectName: "queueButton"
                readonly property bool stops: root.queue.running
                text: stops ? qsTr("Stop queue")
                            : qsTr("Rip all (%1)").arg(root.queue.waitingCount)
                symbol: stops ? "stop.fill" : "play.fill"
                tint: stops ? Theme.red : Theme.accent
                enabled: stops || (root.queue.waitingCount > 0 && !root.controller.isRunning)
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
            ThemedText {
                objectName: "queueSummary"
                visible: text !== ""
                text: root.queue.summary
                textStyle: Theme.callout
                color: Theme.secondary
            }
        }
    }
}
