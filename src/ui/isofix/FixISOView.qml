// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tolvane

// The ISO repair screen: what the tool does, the input and output files, the Fix ISO / Cancel
// button with its progress, and the status line. It only shows the controller's fields and
// hands every action to the controller.
ScreenPage {
    id: root
    required property FixISOController controller

    Card {
        ColumnLayout {
            spacing: Theme.spacingMedium
            RowLayout {
                spacing: Theme.spacingRegular
                SymbolIcon {
                    name: "bandage.fill"
                    color: Theme.accent
                    size: Theme.symbolSize(Theme.title2)
                    Layout.alignment: Qt.AlignVCenter
                }
                ColumnLayout {
                    spacing: Theme.spacingHairline
                    Layout.fillWidth: true
                    ThemedText {
                        text: qsTr("Fix ISO · strip 2064-byte sectors")
                        textStyle: Theme.headline
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    ThemedText {
                        text: qsTr("Rebuilds a clean 2048 bytes-per-sector ISO by removing the 12-byte header and 4-byte tail from each sector.")
                        textStyle: Theme.callout
                        color: Theme.secondary
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
    }

    FileFieldCard {
        title: qsTr("Input ISO")
        icon: "doc"
        rowSymbol: "doc.fill"
        placeholder: qsTr("Faulty ISO file")
        path: root.controller.inputPath
        onEdited: (text) => root.controller.inputPath = text
        onBrowse: {
            openDialog.currentFolder = DesktopFiles.sourceBrowseFolder(root.controller.inputPath)
            openDialog.open()
        }
    }

    FileFieldCard {
        title: qsTr("Output ISO")
        icon: "square.and.arrow.down"
        rowSymbol: "arrow.down.doc.fill"
        placeholder: qsTr("Fixed ISO file")
        browseObjectName: "outputBrowse"
        path: root.controller.outputPath
        onEdited: (text) => root.controller.outputPath = text
        onBrowse: {
            const preset = DesktopFiles.savePreset(root.controller.outputPath,
                                                   root.controller.outputNameSuggestion)
            saveDialog.currentFolder = DesktopFiles.folderOf(preset)
            saveDialog.selectedFile = preset
            saveDialog.open()
        }
    }

    Card {
        ColumnLayout {
            spacing: Theme.spacingSection
            RowLayout {
                spacing: Theme.spacingLarge
                ProminentButton {
                    id: primaryButton
                    objectName: "primaryButton"
                    readonly property bool cancels: root.controller.isRunning
                    text: cancels ? qsTr("Cancel") : qsTr("Fix ISO")
                    symbol: cancels ? "stop.circle.fill" : "wand.and.stars"
                    tint: cancels ? Theme.redFill : Theme.accent
                    onClicked: cancels ? root.controller.cancel() : root.controller.start()
                }
                LinearProgress {
                    objectName: "progressBar"
                    visible: root.controller.isRunning || root.controller.progress > 0
                    value: root.controller.progress
                    Layout.fillWidth: true
                    Accessible.name: qsTr("Repair progress")
                    // Qt Quick gives a progress bar no value a reader can query; the text
                    // carries it.
                    Accessible.description: KitText.percentText(value)
                }
            }
            RowLayout {
                objectName: "statusRow"
                visible: root.controller.status.length > 0
                spacing: Theme.spacingMedium
                Layout.fillWidth: true
                readonly property int kind: root.controller.statusKind
                readonly property bool succeeded: kind === FixISOController.StatusKind.succeeded
                readonly property bool failed: kind === FixISOController.StatusKind.failed
                readonly property color tint: succeeded ? Theme.green
                                              : failed ? Theme.red : Theme.secondary
                SymbolIcon {
                    objectName: "statusIcon"
                    name: parent.succeeded ? "checkmark.circle.fill"
                          : parent.failed ? "exclamationmark.triangle.fill" : "info.circle"
                    color: parent.tint
                    size: Theme.symbolSize(Theme.callout)
                }
                SelectableText {
                    objectName: "statusText"
                    text: root.controller.status
                    font: Theme.calloutMono
                    color: parent.failed ? Theme.red : Theme.secondary
                    activeFocusOnTab: false
                    Layout.fillWidth: !writtenText.visible
                    // The repair's state is the status bar's name, so a reader hears each change.
                    Accessible.role: Accessible.StatusBar
                    Accessible.name: writtenText.visible ? text + " · " + writtenText.text : text
                }
                ThemedText {
                    id: writtenText
                    objectName: "writtenText"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.controller.writtenText
                    textStyle: Theme.callout
                    color: Theme.secondary
                    elide: Text.ElideRight
                }
                BorderedButton {
                    objectName: "openFolderButton"
                    visible: parent.succeeded
                    text: qsTr("Open folder")
                    symbol: "folder"
                    onClicked: root.controller.openOutputFolder()
                }
            }
            // Where the image is, when no file manager could show it; the path can be copied.
            SelectableText {
                objectName: "folderNotice"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.controller.folderOpener.notice
                color: Theme.orange
            }
        }
    }

    Item { Layout.fillHeight: true }

    // Ctrl+Return acts like a click on the primary button, in both of its states.
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        onActivated: primaryButton.clicked()
    }

    // Escape cancels a running repair, as the Cancel button does.
    Shortcut {
        sequence: "Escape"
        enabled: root.controller.isRunning
        onActivated: root.controller.cancel()
    }

    // Asked before a repair replaces a file at the output; Cancel or Escape leaves it.
    QuestionDialog {
        id: replaceQuestion
        objectName: "replaceQuestion"
        parent: Overlay.overlay
        question: root.controller.replaceQuestion
        confirmText: qsTr("Replace")
        confirmSymbol: "wand.and.stars"
        onConfirmed: root.controller.replaceAndStart()
        onClosed: root.controller.keepOutput()
        readonly property bool asked: root.controller.replaceQuestion !== ""
        onAskedChanged: asked ? open() : close()
        Component.onCompleted: if (asked) open()
    }

    // A single file dropped on the screen becomes the input, as if picked in the open dialog.
    FileDrop {
        objectName: "fileDrop"
        parent: root
        onFileDropped: path => root.controller.applyPickedInput(path)
    }

    FileDialog {
        id: openDialog
        objectName: "openDialog"
        title: qsTr("Select ISO with 2064-byte sectors")
        fileMode: FileDialog.OpenFile
        onAccepted: {
            // A choice that is not a local file (a network location, say) changes nothing.
            const path = DesktopFiles.localPath(selectedFile)
            if (path.length > 0)
                root.controller.applyPickedInput(path)
        }
    }
    FileDialog {
        id: saveDialog
        objectName: "saveDialog"
        title: qsTr("Choose output ISO file")
        fileMode: FileDialog.SaveFile
        onAccepted: {
            // A choice that is not a local file (a network location, say) changes nothing.
            const path = DesktopFiles.localPath(selectedFile)
            if (path.length > 0)
                root.controller.applyPickedOutput(path)
        }
    }
}
