// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The nine rip options in a collapsible 3 × 3 grid, with a badge counting those switched on:
// the extractor's eight and the checksum manifest Tolvane writes after the rip.
Card {
    id: root
    required property RipController controller
    property bool expanded: true
    signal toggled

    readonly property int activeCount: controller.availability.optionCount

    Disclosure {
        id: disclosure
        title: qsTr("Options")
        expanded: root.expanded
        onToggled: root.toggled()
        contentTopPadding: 10
        label: [
            SectionHeader {
                title: qsTr("Options")
                icon: "slider.horizontal.3"
            },
            Rectangle {
                objectName: "activeBadge"
                visible: root.activeCount > 0
                implicitWidth: badgeText.implicitWidth + 16
                implicitHeight: badgeText.implicitHeight + 4
                radius: height / 2
                color: Theme.alpha(Theme.accent, 0.15)
                ThemedText {
                    id: badgeText
                    anchors.centerIn: parent
                    text: qsTr("%n active", "", root.activeCount)
                    textStyle: Theme.caption
                    weight: Font.Medium
                    color: Theme.accentText
                }
            }
        ]

        GridLayout {
            id: optionGrid
            // The widest label whole: three columns where the card has room, fewer where not.
            readonly property real widestOption: {
                let widest = 0
                for (let i = 0; i < children.length; ++i)
                    widest = Math.max(widest, children[i].implicitWidth)
                return widest
            }
            Layout.fillWidth: true
            columns: Math.max(1, Math.min(3, Math.floor((parent.width + columnSpacing)
                                                        / (widestOption + columnSpacing))))
            columnSpacing: 28
            rowSpacing: 8
            // During a rip and a queue run the options hold still.
            enabled: !root.controller.availability.settingsLocked
            Accessible.role: Accessible.Grouping
            Accessible.name: disclosure.title
            Accessible.description: root.controller.availability.lockReason

            OptionBox {
                text: qsTr("Convert DST → DSD")
                checked: root.controller.convertDSTtoDSD
                onToggled: root.controller.convertDSTtoDSD = checked
            }
            OptionBox {
                text: qsTr("Export CUE sheet")
                checked: root.controller.exportCUE
                onToggled: root.controller.exportCUE = checked
            }
            OptionBox {
                text: qsTr("Include pauses")
                checked: root.controller.includePauses
                onToggled: root.controller.includePauses = checked
            }
            OptionBox {
                objectName: "dsfNoPadBox"
                text: qsTr("DSF no-pad")
                enabled: root.controller.availability.dsfNoPadApplies
                // Qt Quick does not tell a reader that a control is disabled; this says why.
                Accessible.description: root.controller.availability.settingsLocked ? root.controller.availability.lockReason
                                        : root.controller.availability.dsfNoPadReason
                checked: root.controller.dsfNoPad
                onToggled: root.controller.dsfNoPad = checked
            }
            OptionBox {
                text: qsTr("Artist in folder")
                checked: root.controller.artistInFolder
                onToggled: root.controller.artistInFolder = checked
            }
            OptionBox {
                text: qsTr("Performer in filename")
                checked: root.controller.performerInFile
                onToggled: root.controller.performerInFile = checked
            }
            OptionBox {
                text: qsTr("Print only (no rip)")
                checked: root.controller.printOnly
                onToggled: root.controller.printOnly = checked
            }
            // Wrapped so that the hint also shows while the box is disabled.
            Item {
                id: concatenateCell
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                implicitWidth: concatenateBox.implicitWidth
                implicitHeight: concatenateBox.implicitHeight
                OptionBox {
                    id: concatenateBox
                    objectName: "concatenateBox"
                    anchors.fill: parent
                    text: qsTr("Concatenate selected")
                    enabled: root.controller.availability.concatenateApplies
                    checked: root.controller.concatenate
                    onToggled: root.controller.concatenate = checked
                    Accessible.description: root.controller.availability.settingsLocked
                                            ? root.controller.availability.lockReason
                                            : concatenateCell.ToolTip.text
                }
                HoverHandler {
                    id: concatenateHover
                }
                ToolTip.visible: concatenateHover.hovered
                ToolTip.text: qsTr("Merge selected tracks (-t) into a single file. Needs Tracks set.")
                ToolTip.delay: Theme.toolTipDelay
            }
            OptionBox {
                objectName: "writeManifestBox"
                text: qsTr("Write checksums")
                checked: root.controller.writeManifest
                onToggled: root.controller.writeManifest = checked
                Accessible.description: root.controller.availability.settingsLocked
                                        ? root.controller.availability.lockReason
                                        : qsTr("After the rip, a SHA-256 list of the written files for sha256sum -c")
            }
        }
    }
}
