// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// What a done rip wrote: the count with "Open folder", the files it replaced, and the check's
// findings.
ColumnLayout {
    id: root
    required property RipController controller
    required property var look
    required property var written
    required property var writtenLook
    property bool showFindings: false
    readonly property var findings: written !== null ? written.details : []

    Layout.fillWidth: true
    // A failed or stopped rip shows what it left behind.
    visible: look.showsWrittenFiles || written !== null
    spacing: Theme.spacingSection
    // "Open folder" goes below the count where both do not fit on one line.
    WrapRow {
        id: writtenRow
        objectName: "writtenRow"
        tooNarrow: width < writtenText.implicitWidth + spacing + openFolderButton.implicitWidth
        visible: root.visible
        spacing: Theme.spacingRegular
        // A line that names damaged files can be long: it wraps, its symbol on the first line.
        RowLayout {
            id: writtenText
            objectName: "writtenText"
            property string symbol: root.writtenLook.symbol
            property string text: root.written !== null ? root.written.text : ""
            property color color: Theme.tint(root.writtenLook.tintRole)
            width: writtenRow.stacked ? writtenRow.width
                                      : writtenRow.width - writtenRow.spacing
                                        - openFolderButton.implicitWidth
            visible: root.written !== null
            spacing: Theme.spacingSmall
            SymbolIcon {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: (writtenLine.lineHeight - height) / 2
                name: writtenText.symbol
                color: writtenText.color
                size: Theme.symbolSize(Theme.callout)
            }
            ThemedText {
                id: writtenLine
                readonly property real lineHeight: fontMetrics.height
                Layout.fillWidth: true
                text: writtenText.text
                textStyle: Theme.callout
                color: writtenText.color
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                FontMetrics {
                    id: fontMetrics
                    font: writtenLine.font
                }
            }
        }
        BorderedButton {
            id: openFolderButton
            objectName: "openFolderButton"
            text: qsTr("Open folder")
            symbol: "folder"
            onClicked: root.controller.openOutputFolder()
        }
    }

    // Where the files are, when no file manager could show them; the path can be copied.
    SelectableText {
        objectName: "folderNotice"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.controller.folderOpener.notice
        color: Theme.orange
    }

    // Files that were there before the rip and that it overwrote; the names may wrap.
    RowLayout {
        Layout.fillWidth: true
        visible: root.look.showsWrittenFiles && root.written !== null
                 && root.written.replacedText !== ""
        spacing: Theme.spacingSmall
        SymbolIcon {
            Layout.alignment: Qt.AlignTop
            name: "exclamationmark.triangle.fill"
            color: Theme.orange
            size: Theme.symbolSize(Theme.callout)
        }
        ThemedText {
            objectName: "replacedText"
            Layout.fillWidth: true
            text: root.written !== null ? root.written.replacedText : ""
            textStyle: Theme.callout
            color: Theme.orange
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // Every damaged file with its reason, and what else the check found.
    Disclosure {
        id: findingsList
        objectName: "findingsList"
        visible: root.look.showsWrittenFiles && root.findings.length > 0
        title: qsTr("Check findings (%1)").arg(root.findings.length)
        expanded: root.showFindings
        onToggled: root.showFindings = !root.showFindings
        contentTopPadding: 4
        label: SymbolLabel {
            symbol: "list.bullet"
            text: findingsList.title
            textStyle: Theme.subheadline
        }

        SelectableTextBox {
            textObjectName: "findingsText"
            maximumHeight: 180
            text: root.findings.join("\n")
            textColor: Theme.primary
            accessibleName: findingsList.title
            color: Theme.alpha(Theme.tint(root.writtenLook.tintRole), 0.08)
        }
    }
}
