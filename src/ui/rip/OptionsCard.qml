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

            Repeater {
                model: RipFormatting.options()
                // Wrapped so that the hint also shows while the box is disabled.
                delegate: Item {
                    id: cell
                    required property var modelData
                    required property int index
                    readonly property string setting: modelData.property
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: box.implicitWidth
                    implicitHeight: box.implicitHeight
                    OptionBox {
                        id: box
                        objectName: cell.modelData.objectName
                        anchors.fill: parent
                        text: cell.modelData.title
                        enabled: root.controller.availability.optionApplies[cell.index]
                        // Qt Quick does not tell a reader that a control is disabled; this
                        // says why.
                        Accessible.description: root.controller.availability.optionDescriptions[cell.index]
                        checked: root.controller[cell.setting]
                        // A click, the keyboard and a reader's Toggle all change the state.
                        onCheckedChanged: root.controller[cell.setting] = checked
                    }
                    HoverHandler {
                        id: hover
                        enabled: cell.ToolTip.text !== ""
                    }
                    ToolTip.visible: hover.hovered
                    ToolTip.text: cell.modelData.toolTip
                    ToolTip.delay: Theme.toolTipDelay
                }
            }
        }
    }
}
