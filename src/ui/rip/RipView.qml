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

    SourceCard {
        id: sourceCard
        objectName: "sourceCard"
        controller: root.controller
        onBrowseRequested: {
            isoDialog.currentFolder = DesktopFiles.sourceBrowseFolder(root.controller.inputPath)
            isoDialog.open()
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

    ChoicesRow {
        controller: root.controller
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
        enabled: sourceCard.browseButton.enabled
        onActivated: sourceCard.browseButton.clicked()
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
        // No file-type filter: an image may have any name. Several at once go to the queue.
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
