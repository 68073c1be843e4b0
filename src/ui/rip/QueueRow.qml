// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Layouts
import Tolvane

// One row of the queue list: its state symbol, the album (once its check found it) or the name,
// the format its rip wrote and its state, what it wrote, whether a later rip replaced some of
// it, the files it overwrote and why it failed. The item's fields are
// the queue model's roles.
Item {
    id: root
    required property int index
    required property RipQueue queue
    required property string name
    required property var album
    required property var format
    // An Item has a state of its own, so the item's state is read from the model.
    required property var model
    required property bool isWaiting
    required property bool isFinished
    required property var writtenText
    required property var writtenKind
    required property var replacedText
    required property var overwritten
    required property var overwrittenText
    required property bool canRetry
    required property var message
    // Whether the queue's remove() takes the row, and why not.
    required property bool removable
    required property string removeRefusal
    // The list's keyboard focus, shown on its current row.
    property bool focusRingVisible: false
    readonly property string title: album ?? name
    readonly property bool wasOverwritten: overwritten.length > 0
    readonly property var look: RipLooks.queueItem(model.state, writtenKind, wasOverwritten)
    readonly property string stateTitle: look.title

    objectName: "queueItem_" + index
    implicitHeight: row.implicitHeight + 8
    Accessible.role: Accessible.ListItem
    // The state, and a failure's reason, are heard with the name.
    Accessible.name: [title, format, stateTitle, isFinished ? message : null].filter(part => part)
                                                                          .join(", ")
    Accessible.selected: ListView.isCurrentItem

    // The keyboard's row is highlighted and ringed while the list has the focus.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusMedium
        color: Theme.alpha(Theme.accent, root.focusRingVisible ? 0.10 : 0)
        border.width: root.focusRingVisible ? Theme.focusRingWidth : 0
        border.color: Theme.focusRing
    }

    RowLayout {
        id: row
        x: 6
        y: 4
        width: parent.width - 12
        spacing: Theme.spacingRegular

        // Centred on the name line, whose height the remove button may set.
        Item {
            Layout.alignment: Qt.AlignTop
            implicitWidth: stateIcon.implicitWidth
            implicitHeight: nameRow.implicitHeight
            SymbolIcon {
                id: stateIcon
                anchors.centerIn: parent
                name: root.look.symbol
                color: Theme.tint(root.look.tintRole)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: Theme.spacingHairline
            RowLayout {
                id: nameRow
                Layout.fillWidth: true
                spacing: Theme.spacingMedium
                ThemedText {
                    objectName: "queueItemName"
                    Layout.fillWidth: true
                    text: root.title
                    textStyle: Theme.callout
                    weight: Font.Medium
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                }
                ThemedText {
                    objectName: "queueItemFormat"
                    visible: root.format !== null
                    text: root.format ?? ""
                    textStyle: Theme.caption
                    color: Theme.secondary
                }
                ThemedText {
                    objectName: "queueItemState"
                    text: root.stateTitle
                    textStyle: Theme.caption
                    color: Theme.tint(root.look.tintRole)
                }
                // The list's Return key does the same; the button is for the mouse.
                IconButton {
                    objectName: "queueItemRetry"
                    visible: root.canRetry
                    focusPolicy: Qt.NoFocus
                    symbol: "arrow.clockwise"
                    text: qsTr("Try again: %1").arg(root.name)
                    onClicked: root.queue.retry(root.index)
                }
                // The list's Delete key does the same; the button is for the mouse.
                IconButton {
                    objectName: "queueItemRemove"
                    visible: root.removable
                    focusPolicy: Qt.NoFocus
                    symbol: "xmark.circle.fill"
                    text: qsTr("Remove %1 from the queue").arg(root.name)
                    onClicked: root.queue.remove(root.index)
                }
            }
            // The image or player the album is on.
            ThemedText {
                objectName: "queueItemSource"
                Layout.fillWidth: true
                visible: root.album !== null
                text: root.name
                textStyle: Theme.caption
                color: Theme.secondary
                elide: Text.ElideMiddle
                maximumLineCount: 1
            }
            ThemedText {
                objectName: "queueItemWritten"
                Layout.fillWidth: true
                visible: root.writtenText !== null
                text: root.writtenText ?? ""
                textStyle: Theme.caption
                color: Theme.tint(RipLooks.queueWritten(root.writtenKind, root.wasOverwritten).tintRole)
                wrapMode: Text.Wrap
            }
            // A later rip replaced some of what it wrote.
            ThemedText {
                objectName: "queueItemOverwritten"
                Layout.fillWidth: true
                visible: root.overwrittenText !== null
                text: root.overwrittenText ?? ""
                textStyle: Theme.caption
                color: Theme.orange
                wrapMode: Text.Wrap
            }
            ThemedText {
                objectName: "queueItemReplaced"
                Layout.fillWidth: true
                visible: root.replacedText !== null
                text: root.replacedText ?? ""
                textStyle: Theme.caption
                color: Theme.orange
                wrapMode: Text.Wrap
            }
            ThemedText {
                objectName: "queueItemMessage"
                Layout.fillWidth: true
                visible: root.isFinished && (root.message ?? "") !== ""
                text: root.message ?? ""
                textStyle: Theme.caption
                color: Theme.secondary
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
    }
}
