// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tolvane

// The rip screen: the source check, the source and its network scan, output, format,
// channels, tracks, options, the Start/Stop button and the progress of the current rip.
ScreenPage {
    id: root
    required property RipController controller
    property bool optionsExpanded: true
    // During a queue run the settings hold still; readers are told why.
    readonly property bool locked: controller.availability.settingsLocked
    readonly property string lockReason: controller.availability.lockReason
    readonly property ExtractorCheck extractor: controller.sourceCheck.extractor
    readonly property var discInfo: controller.sourceCheck.status.discInfo
    readonly property string tracksWarning: RipFormatting.trackSelectionWarning(
                                                controller.trackSelection,
                                                discInfo ? discInfo.trackCount : 0)

    // Starting a rip folds the options away; ending it leaves them folded.
    Connections {
        target: root.controller
        function onIsRunningChanged() {
            if (root.controller.isRunning)
                root.optionsExpanded = false
        }
    }

    // An extractor installed while the window was in the background counts when it is back.
    Connections {
        target: root.Window.window
        function onActiveChanged() {
            if (root.Window.window.active)
                root.extractor.refresh()
        }
    }

    StatusCard {
        objectName: "statusCard"
        status: root.controller.sourceCheck.status
        extractor: root.extractor
    }

    Card {
        objectName: "sourceCard"
        ColumnLayout {
            spacing: 10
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
                    readonly property real fieldLineMinimum: fieldLine.implicitWidth
                                                             - sourceField.implicitWidth
                                                             + sourceField.Layout.minimumWidth
                    // The buttons with "Add to queue" as its symbol alone.
                    readonly property real compactButtonsWidth: scanButton.implicitWidth
                        + browseIsoButton.implicitWidth + addToQueueButton.compactWidth
                        + 2 * sourceButtons.spacing
                    tooNarrow: width < fieldLineMinimum + spacing + compactButtonsWidth
                    RowLayout {
                        id: fieldLine
                        width: sourceRow.stacked ? sourceRow.width
                                                 : sourceRow.width - sourceRow.spacing
                                                   - sourceButtons.implicitWidth
                        spacing: 8
                        FramedSymbol {
                            objectName: "sourceIcon"
                            name: RipLooks.source(root.controller.sourceCheck.status.source).symbol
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
                        // The width the line needs for these buttons, "Add to queue" as its
                        // symbol alone, and beside them the field with its whole hint.
                        readonly property real compactRoom: sourceRow.compactButtonsWidth
                            + (sourceRow.stacked ? 0 : sourceRow.fieldLineMinimum
                                                       - sourceField.Layout.minimumWidth
                                                       + hintMetrics.advanceWidth + sourceRow.spacing)
                        TextMetrics {
                            id: hintMetrics
                            font: sourceField.font
                            text: sourceField.placeholderText
                        }
                        spacing: 8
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
                            enabled: !root.controller.networkScan.scanning && !root.locked
                            Accessible.description: enabled ? "" : root.locked ? root.lockReason
                                                                               : qsTr("Not during a network scan")
                            onClicked: {
                                isoDialog.currentFolder = DesktopFiles.sourceBrowseFolder(root.controller.inputPath)
                                isoDialog.open()
                            }
                        }
                        BorderedButton {
                            id: addToQueueButton
                            objectName: "addToQueueButton"
                            symbol: "text.badge.plus"
                            text: qsTr("Add to queue")
                            // Its text shows where the line has room for it beside the source
                            // field's whole hint.
                            showsText: sourceRow.width >= sourceButtons.compactRoom + textRoom
                            textShowsWhereRoom: true
                            ToolTip.visible: hovered && !showsText
                            ToolTip.text: text
                            ToolTip.delay: 600
                            enabled: root.controller.availability.canQueueSource
                            // Qt Quick does not tell a reader that a control is disabled; this
                            // says why.
                            Accessible.description: root.controller.availability.queueSourceReason
                            onClicked: root.controller.queueSource()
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

    QueueCard {
        objectName: "queueCard"
        controller: root.controller
        visible: root.controller.queue.count > 0 || root.controller.queue.notice !== ""
    }

    FileFieldCard {
        objectName: "outputCard"
        title: qsTr("Output directory")
        icon: "folder"
        rowSymbol: "folder.fill"
        rowSymbolColor: Theme.accent
        path: root.controller.outputDir
        fieldName: qsTr("Output directory")
        fieldObjectName: "outputField"
        browseName: qsTr("Browse for output directory")
        browseObjectName: "browseOutputButton"
        enabled: !root.locked
        lockReason: root.lockReason
        onEdited: text => root.controller.outputDir = text
        onBrowse: {
            outputDialog.currentFolder = DesktopFiles.outputBrowseFolder(root.controller.outputDir)
            outputDialog.open()
        }
    }

    WrapRow {
        id: choicesRow
        // The format list and the channel and track cards share the row evenly; where both do
        // not fit side by side, the channel and track cards go below the format list.
        readonly property real halfWidth: (width - spacing) / 2
        tooNarrow: width < 240 + spacing + choicesColumn.Layout.minimumWidth
        centred: false
        spacing: 16

        Card {
            id: formatCard
            objectName: "formatCard"
            width: choicesRow.stacked ? choicesRow.width : Math.max(240, choicesRow.halfWidth)
            ColumnLayout {
                spacing: 10
                SectionHeader {
                    title: qsTr("Format")
                    icon: "square.grid.2x2"
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    enabled: !root.locked
                    Accessible.role: Accessible.Grouping
                    Accessible.name: qsTr("Format")
                    Repeater {
                        model: RipFormatting.formats()
                        delegate: FormatRow {
                            required property var modelData
                            objectName: "formatRow_" + modelData.value
                            title: modelData.title
                            symbol: modelData.symbol
                            selected: root.controller.format === modelData.value
                            onClicked: root.controller.format = modelData.value
                            Accessible.description: root.lockReason
                        }
                    }
                }
            }
        }

        ColumnLayout {
            id: choicesColumn
            width: choicesRow.stacked ? choicesRow.width
                                      : choicesRow.width - choicesRow.spacing - formatCard.width
            // Room for the channel picker's labels at the narrowest window.
            Layout.minimumWidth: channelPicker.compactWidth + 2 * channelsCard.padding
            spacing: 16

            Card {
                id: channelsCard
                objectName: "channelsCard"
                ColumnLayout {
                    spacing: 10
                    SectionHeader {
                        title: qsTr("Channels")
                        icon: "hifispeaker"
                    }
                    SegmentedPicker {
                        id: channelPicker
                        objectName: "channelPicker"
                        Layout.fillWidth: true
                        accessibleName: qsTr("Channels")
                        enabled: !root.locked
                        Accessible.description: root.lockReason
                        options: RipFormatting.channelChoices()
                        value: root.controller.channels
                        onPicked: value => root.controller.channels = value
                    }
                }
            }

            Card {
                objectName: "tracksCard"
                ColumnLayout {
                    spacing: 10
                    SectionHeader {
                        title: qsTr("Tracks")
                        icon: "list.number"
                    }
                    InputFrame {
                        verticalPadding: 8
                        marked: root.tracksWarning !== ""
                        PlainTextField {
                            objectName: "tracksField"
                            placeholderText: qsTr("1,3,5 (empty = all)")
                            enabled: !root.locked
                            text: root.controller.trackSelection
                            onTextEdited: root.controller.trackSelection = text
                            Accessible.name: qsTr("Tracks")
                            Accessible.description: root.locked ? root.lockReason
                                                   : root.tracksWarning !== "" ? root.tracksWarning
                                                   : placeholderText
                        }
                    }
                    SymbolLabel {
                        objectName: "tracksWarning"
                        Layout.fillWidth: true
                        visible: root.tracksWarning !== ""
                        symbol: "exclamationmark.triangle.fill"
                        text: root.tracksWarning
                        textStyle: Theme.caption
                        color: Theme.red
                        Accessible.role: Accessible.AlertMessage
                        Accessible.name: text
                    }
                }
            }
        }
    }

    OptionsCard {
        objectName: "optionsCard"
        controller: root.controller
        expanded: root.optionsExpanded
        onToggled: root.optionsExpanded = !root.optionsExpanded
    }

    ProgressCard {
        id: progressCard
        objectName: "progressCard"
        controller: root.controller
    }

    // The main action stays in view, outside the scrolling column.
    footer: ActionBar {
        id: actionBar
        objectName: "actionBar"
        controller: root.controller
        onShowProgress: root.reveal(progressCard)
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: actionBar.actionButton.enabled
        onActivated: actionBar.actionButton.clicked()
    }
    Shortcut {
        sequence: StandardKey.Open
        enabled: browseIsoButton.enabled
        onActivated: browseIsoButton.clicked()
    }

    // A single file dropped anywhere on the screen becomes the source; a folder or several files
    // join the queue.
    FileDrop {
        id: fileDrop
        objectName: "fileDrop"
        parent: root
        acceptsSeveral: true
        acceptsFolders: true
        onFileDropped: path => root.controller.takePaths([path])
        onFilesDropped: paths => root.controller.takePaths(paths)
    }

    FileDialog {
        id: isoDialog
        objectName: "isoDialog"
        title: qsTr("Select an SACD ISO image")
        fileMode: FileDialog.OpenFiles
        // An image's name ends in .iso in any case; the desktop's dialog shows the name
        // before the patterns.
        nameFilters: [qsTr("SACD images") + " (*.[iI][sS][oO])", qsTr("All files") + " (*)"]
        // Picks go where drops go; a choice that is not a local file (a network location, say)
        // changes nothing.
        onAccepted: fileDrop.take(selectedFiles)
    }
    FolderDialog {
        id: outputDialog
        objectName: "outputDialog"
        title: qsTr("Select output directory")
        onAccepted: {
            // A choice that is not a local file (a network location, say) changes nothing.
            const path = DesktopFiles.localPath(selectedFolder)
            if (path.length > 0)
                root.controller.outputDir = path
        }
    }
}
