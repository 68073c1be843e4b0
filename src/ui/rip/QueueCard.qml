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

        Repeater {
            model: root.queue.items
            delegate: RowLayout {
                id: itemRow
                required property var modelData
                required property int index
                readonly property bool finished: modelData.isFinished
                objectName: "queueItem_" + index
                Layout.fillWidth: true
                spacing: 10
                Accessible.role: Accessible.ListItem
                Accessible.name: modelData.name + ", " + modelData.stateTitle

                // Centred on the name line, whose height the remove button may set.
                Item {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: stateIcon.implicitWidth
                    implicitHeight: nameRow.implicitHeight
                    SymbolIcon {
                        id: stateIcon
                        anchors.centerIn: parent
                        name: itemRow.modelData.icon
                        color: Theme.tint(itemRow.modelData.tint)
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
                            text: itemRow.modelData.name
                            textStyle: Theme.callout
                            weight: Font.Medium
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                        }
                        ThemedText {
                            objectName: "queueItemState"
                            text: itemRow.modelData.stateTitle
                            textStyle: Theme.caption
                            color: Theme.tint(itemRow.modelData.tint)
                        }
                        IconButton {
                            objectName: "queueItemRemove"
                            visible: itemRow.modelData.isWaiting
                                     && root.queue.currentIndex !== itemRow.index
                            symbol: "xmark.circle.fill"
                            text: qsTr("Remove %1 from the queue").arg(itemRow.modelData.name)
                            onClicked: root.queue.remove(itemRow.index)
                        }
                    }
                    ThemedText {
                        objectName: "queueItemWritten"
                        visible: itemRow.modelData.writtenText !== null
                        text: itemRow.modelData.writtenText ?? ""
                        textStyle: Theme.caption
                        color: Theme.secondary
                    }
                    ThemedText {
                        objectName: "queueItemMessage"
                        Layout.fillWidth: true
                        visible: itemRow.finished && (itemRow.modelData.message ?? "") !== ""
                        text: itemRow.modelData.message ?? ""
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
