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
    readonly property bool locked: controller.settingsLocked
    readonly property string lockReason: controller.availability.lockReason

    // Starting a rip folds the options away; ending it leaves them folded.
    Connections {
        target: root.controller
        function onIsRunningChanged() {
            if (root.controller.isRunning)
                root.optionsExpanded = false
        }
    }

    StatusCard {
        objectName: "statusCard"
        status: root.controller.sourceCheck.status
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
                    tooNarrow: width < fieldLineMinimum + spacing + sourceButtons.implicitWidth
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
                        spacing: 8
                        ScanButton {
                            objectName: "scanButton"
                            scanning: root.controller.networkScan.scanning
                            enabled: root.controller.availability.canScan
                            onClicked: {
                                if (root.controller.networkScan.scanning)
                                    root.controller.networkScan.cancel()
                                else
                                    root.controller.networkScan.start()
                            }
                        }
                        BorderedButton {
                            objectName: "browseIsoButton"
                            text: qsTr("Browse ISO…")
                            enabled: !root.controller.networkScan.scanning && !root.locked
                            Accessible.description: root.lockReason
                            onClicked: {
                                // Open where the current image lies, when the source is one.
                                const folder = DesktopFiles.sourceBrowseFolder(root.controller.inputPath)
                                if (folder.toString() !== "")
                                    isoDialog.currentFolder = folder
                                isoDialog.open()
                            }
                        }
                        IconButton {
                            objectName: "addToQueueButton"
                            symbol: "text.badge.plus"
                            text: qsTr("Add to queue")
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
            outputDialog.currentFolder = DesktopFiles.fileUrl(root.controller.outputDir)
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
                        PlainTextField {
                            objectName: "tracksField"
                            placeholderText: qsTr("1,3,5 (empty = all)")
                            enabled: !root.locked
                            text: root.controller.trackSelection
                            onTextEdited: root.controller.trackSelection = text
                            Accessible.name: qsTr("Tracks")
                            Accessible.description: root.locked ? root.lockReason
                                                                : placeholderText
                        }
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

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        ProminentButton {
            id: actionButton
            objectName: "actionButton"
            // During a queue run the button stops the queue.
            readonly property bool queueRuns: root.controller.queue.running
            readonly property bool running: root.controller.isRunning || queueRuns
            text: queueRuns ? qsTr("Stop Queue") : running ? qsTr("Stop") : qsTr("Start Rip")
            symbol: running ? "stop.fill" : "play.fill"
            tint: running ? Theme.redFill : Theme.accent
            minimumContentWidth: 160
            enabled: root.controller.availability.canStart
            // Qt Quick does not tell a reader that a control is disabled; this says why.
            Accessible.description: root.controller.availability.startReason
            onClicked: {
                if (running)
                    root.controller.stop()
                else
                    root.controller.start()
            }
        }
        Item {
            Layout.fillWidth: true
        }
    }

    ProgressCard {
        objectName: "progressCard"
        controller: root.controller
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: actionButton.enabled
        onActivated: actionButton.clicked()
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
