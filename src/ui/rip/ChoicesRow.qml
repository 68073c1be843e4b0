// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The format list beside the channel and track cards.
WrapRow {
    id: choicesRow
    required property RipController controller
    readonly property bool locked: controller.availability.settingsLocked
    readonly property string lockReason: controller.availability.lockReason
    readonly property var discInfo: controller.sourceCheck.status.discInfo
    readonly property string tracksWarning: RipFormatting.trackSelectionWarning(
                                                controller.trackSelection,
                                                discInfo ? discInfo.trackCount : 0)
    // The format list and the channel and track cards share the row evenly; where both do
    // not fit side by side, the channel and track cards go below the format list.
    readonly property real halfWidth: (width - spacing) / 2
    tooNarrow: width < 240 + spacing + choicesColumn.Layout.minimumWidth
    centred: false
    spacing: Theme.spacingCards
    Card {
        id: formatCard
        objectName: "formatCard"
        width: choicesRow.stacked ? choicesRow.width : Math.max(240, choicesRow.halfWidth)
        ColumnLayout {
            spacing: Theme.spacingRegular
            SectionHeader {
                title: qsTr("Format")
                icon: "square.grid.2x2"
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingSmall
                enabled: !choicesRow.locked
                Accessible.role: Accessible.Grouping
                Accessible.name: qsTr("Format")
                Repeater {
                    model: RipFormatting.formats()
                    delegate: FormatRow {
                        required property var modelData
                        objectName: "formatRow_" + modelData.value
                        title: modelData.title
                        symbol: modelData.symbol
                        selected: choicesRow.controller.formatKind === modelData.kind
                        // A click, an arrow key and a reader's Press all check the row.
                        onCheckedChanged: {
                            if (checked)
                                choicesRow.controller.formatKind = modelData.kind
                        }
                        Accessible.description: choicesRow.lockReason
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
        spacing: Theme.spacingCards
        Card {
            id: channelsCard
            objectName: "channelsCard"
            ColumnLayout {
                spacing: Theme.spacingRegular
                SectionHeader {
                    title: qsTr("Channels")
                    icon: "hifispeaker"
                }
                SegmentedPicker {
                    id: channelPicker
                    objectName: "channelPicker"
                    Layout.fillWidth: true
                    accessibleName: qsTr("Channels")
                    enabled: !choicesRow.locked
                    Accessible.description: choicesRow.lockReason
                    options: RipFormatting.channelChoices()
                    key: "kind"
                    value: choicesRow.controller.channelsKind
                    onPicked: value => choicesRow.controller.channelsKind = value
                }
            }
        }

        Card {
            objectName: "tracksCard"
            ColumnLayout {
                spacing: Theme.spacingRegular
                SectionHeader {
                    title: qsTr("Tracks")
                    icon: "list.number"
                }
                InputFrame {
                    verticalPadding: 8
                    marked: choicesRow.tracksWarning !== ""
                    PlainTextField {
                        objectName: "tracksField"
                        placeholderText: qsTr("1,3,5 (empty = all)")
                        enabled: !choicesRow.locked
                        text: choicesRow.controller.trackSelection
                        onTextEdited: choicesRow.controller.trackSelection = text
                        Accessible.name: qsTr("Tracks")
                        Accessible.description: choicesRow.locked ? choicesRow.lockReason
                                               : choicesRow.tracksWarning !== "" ? choicesRow.tracksWarning
                                               : placeholderText
                    }
                }
                SymbolLabel {
                    objectName: "tracksWarning"
                    Layout.fillWidth: true
                    visible: choicesRow.tracksWarning !== ""
                    symbol: "exclamationmark.triangle.fill"
                    text: choicesRow.tracksWarning
                    textStyle: Theme.caption
                    color: Theme.red
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }
            }
        }
    }
}
