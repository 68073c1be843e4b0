// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The source: its field with the re-scan, the network scan, Browse ISO… and Add to queue, the
// scan's area and a line on what the field accepts.
Card {
    id: root
    required property RipController controller
    readonly property alias browseButton: browseIsoButton
    readonly property bool locked: controller.availability.settingsLocked
    readonly property string lockReason: controller.availability.lockReason
    // Browse ISO… was pressed: the page opens its file dialog.
    signal browseRequested

    ColumnLayout {
        spacing: Theme.spacingRegular
        SectionHeader {
            title: qsTr("Source")
            icon: "tray.and.arrow.down"
        }
        InputFrame {
            id: sourceFrame
            // The source keeps room for a readable path; where the buttons would squeeze
            // it, they move to a line of their own below it.
            WrapRow {
                id: sourceRow
                // The field line with the source field's whole hint.
                readonly property real fieldLineWithHint: fieldLine.implicitWidth
                    - Math.max(sourceField.implicitWidth, sourceField.Layout.minimumWidth)
                    + hintMetrics.advanceWidth
                // The buttons with "Add to queue" as its symbol alone.
                readonly property real compactButtonsWidth: scanButton.implicitWidth
                    + browseIsoButton.implicitWidth + addToQueueButton.compactWidth
                    + 2 * sourceButtons.spacing
                // The buttons go below the field where they do not fit beside its whole hint
                // with "Add to queue" named, so that on their own line it has its text.
                tooNarrow: width < fieldLineWithHint + spacing + compactButtonsWidth
                                   + addToQueueButton.textRoom
                RowLayout {
                    id: fieldLine
                    width: sourceRow.stacked ? sourceRow.width
                                             : sourceRow.width - sourceRow.spacing
                                               - sourceButtons.implicitWidth
                    spacing: Theme.spacingMedium
                    FramedSymbol {
                        objectName: "sourceIcon"
                        name: RipLooks.source(root.controller.sourceCheck.status.sourceValue).symbol
                        color: Theme.secondary
                    }
                    PlainTextField {
                        id: sourceField
                        objectName: "sourceField"
                        // The start and the end of a path, "/home/me/…/Album.iso".
                        Layout.minimumWidth: 20 * sourceMetrics.averageCharacterWidth
                        focus: true
                        placeholderText: qsTr("/path/to/album.iso  or  192.168.1.100:2002")
                        enabled: !root.locked
                        text: root.controller.inputPath
                        onTextEdited: root.controller.inputPath = text
                        Accessible.name: qsTr("Source")
                        Accessible.description: root.locked ? root.lockReason
                                                            : placeholderText
                        // Where even a line of its own cuts the hint, it shows whole here.
                        ToolTip.visible: hovered && hintElided
                        ToolTip.text: placeholderText
                        ToolTip.delay: Theme.toolTipDelay
                        FontMetrics {
                            id: sourceMetrics
                            font: sourceField.font
                        }
                    }
                    BusyIndicator {
                        objectName: "sourceSpinner"
                        visible: root.controller.sourceCheck.status.isBusy
                        running: visible
                        implicitWidth: 18
                        implicitHeight: 18
                        padding: 0
                    }
                    IconButton {
                        objectName: "rescanButton"
                        symbol: "arrow.clockwise"
                        text: qsTr("Re-scan input")
                        onClicked: root.controller.checkSourceAgain()
                    }
                }
                RowLayout {
                    id: sourceButtons
                    TextMetrics {
                        id: hintMetrics
                        font: sourceField.font
                        text: sourceField.placeholderText
                    }
                    spacing: Theme.spacingMedium
                    ScanButton {
                        id: scanButton
                        objectName: "scanButton"
                        scanning: root.controller.networkScan.scanning
                        enabled: root.controller.availability.canScan
                        Accessible.description: root.controller.availability.scanReason
                        onClicked: {
                            if (root.controller.networkScan.scanning)
                                root.controller.networkScan.cancel()
                            else
                                root.controller.networkScan.start()
                        }
                    }
                    BorderedButton {
                        id: browseIsoButton
                        objectName: "browseIsoButton"
                        text: qsTr("Browse ISO…")
                        enabled: root.controller.availability.canBrowse
                        Accessible.description: root.controller.availability.browseReason
                        onClicked: root.browseRequested()
                    }
                    BorderedButton {
                        id: addToQueueButton
                        objectName: "addToQueueButton"
                        symbol: "text.badge.plus"
                        text: qsTr("Add to queue")
                        // Its text shows wherever its line has room for it: beside the field
                        // always, on a line of their own where the buttons fit named.
                        showsText: !sourceRow.stacked
                                   || sourceRow.width >= sourceRow.compactButtonsWidth + textRoom
                        textShowsWhereRoom: true
                        ToolTip.visible: hovered && !showsText
                        ToolTip.text: text
                        ToolTip.delay: Theme.toolTipDelay
                        enabled: root.controller.availability.canQueueSource
                        // Qt Quick does not tell a reader that a control is disabled; this
                        // says why.
                        Accessible.description: root.controller.availability.queueSourceReason
                        // The next source is typed where this one was.
                        onClicked: {
                            root.controller.queueSource()
                            sourceField.forceActiveFocus(Qt.TabFocusReason)
                        }
                    }
                }
            }
        }
        ScanArea {
            controller: root.controller
        }
        ThemedText {
            Layout.fillWidth: true
            readonly property string message: qsTr("Accepts an ISO path or a `host:port` address of a Sony player speaking the tolvane protocol (PS3 or compatible BD player, default port 2002). Scan network checks the local /24 on port 2002 in parallel.")
            // The part in backquotes shows as code, at the size of the text around it.
            textFormat: Text.RichText
            text: message.replace(/`([^`]*)`/g, "<span style=\"font-family:'" + Theme.monoFamily + "'\">$1</span>")
            Accessible.name: message.replace(/`/g, "")
            textStyle: Theme.caption
            color: Theme.secondary
            wrapMode: Text.Wrap
        }
    }
}
