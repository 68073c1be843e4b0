// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// A row of mutually exclusive segments of equal width; `options` holds {value, label, symbol}
// entries, each named by its `key` field (`value` unless told). Too narrow for symbol and
// label in every segment, the segments show their labels alone; only below that do the labels
// elide.
Rectangle {
    id: root
    required property var options
    property string key: "value"
    property var value
    property string accessibleName
    signal picked(var value)

    // Segments share the width equally wherever the widest label fits that share; only in a
    // column too narrow for that do they fall back to their own label widths. The widths with
    // symbols, with labels in equal shares and with labels alone, frame included.
    readonly property real fullWidth: frameWidth() + repeater.count * widestSegment(true)
    readonly property real equalCompactWidth: frameWidth() + repeater.count * widestSegment(false)
    readonly property real compactWidth: frameWidth() + labelsWidth()
    readonly property bool compact: width < fullWidth
    readonly property bool equalShares: width >= equalCompactWidth
    function frameWidth() {
        return 4 + segments.spacing * Math.max(repeater.count - 1, 0)
    }
    function widestSegment(withSymbols) {
        let widest = 0
        for (let i = 0; i < repeater.count; ++i) {
            const segment = repeater.itemAt(i)
            if (segment)
                widest = Math.max(widest, withSymbols ? segment.fullWidth : segment.labelWidth)
        }
        return widest
    }
    function labelsWidth() {
        let total = 0
        for (let i = 0; i < repeater.count; ++i)
            total += repeater.itemAt(i)?.labelWidth ?? 0
        return total
    }

    implicitWidth: fullWidth
    implicitHeight: segments.implicitHeight + 4
    Layout.minimumWidth: compactWidth
    radius: Theme.radiusMedium
    color: Theme.segmentTrack
    Accessible.role: Accessible.Grouping
    Accessible.name: accessibleName

    RowLayout {
        id: segments
        anchors.fill: parent
        anchors.margins: 2
        spacing: Theme.spacingHairline
        opacity: root.enabled ? 1 : 0.45
        Repeater {
            id: repeater
            model: root.options
            // Radio buttons, so that a screen reader is told what they are; the picker is one
            // Tab stop, with the arrow keys inside it.
            delegate: GroupRadio {
                id: segment
                required property var modelData
                readonly property bool current: root.value === modelData[root.key]
                readonly property real labelWidth: leftPadding + rightPadding
                                                   + Math.ceil(label.implicitWidth)
                readonly property real fullWidth: labelWidth + symbol.width + labelRow.spacing
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                // Equal preferred widths share out any extra room equally too.
                Layout.preferredWidth: root.equalShares ? 1 : labelWidth
                text: modelData.label
                leftPadding: 12
                rightPadding: 12
                topPadding: 5
                bottomPadding: 5
                // A click, an arrow key and a reader's Press all check the segment.
                onCheckedChanged: {
                    if (checked)
                        root.picked(modelData[root.key])
                }
                // The button's own check state is what reaches a screen reader.
                picked: current
                readonly property bool focusRingVisible: visualFocus
                indicator: null
                Accessible.name: text
                Accessible.description: root.accessibleName
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: segment.current ? Theme.segmentFace : Theme.alpha(Theme.segmentFace, 0)
                    border.width: segment.focusRingVisible ? Theme.focusRingWidth : segment.current ? 0.5 : 0
                    border.color: segment.focusRingVisible ? Theme.focusRing : Theme.controlBorder
                    Behavior on color {
                        ColorAnimation {
                            duration: Theme.switchDuration
                        }
                    }
                }
                contentItem: Item {
                    implicitWidth: Math.ceil(label.implicitWidth)
                                   + (symbol.visible ? symbol.width + labelRow.spacing : 0)
                    implicitHeight: labelRow.implicitHeight
                    Row {
                        id: labelRow
                        anchors.centerIn: parent
                        spacing: Theme.spacingSmall
                        SymbolIcon {
                            id: symbol
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !root.compact
                            name: segment.modelData.symbol
                            color: segment.current ? Theme.primary : Theme.secondary
                        }
                        ThemedText {
                            id: label
                            objectName: "segmentLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(Math.ceil(implicitWidth), segment.availableWidth
                                            - (symbol.visible ? symbol.width + labelRow.spacing : 0))
                            elide: Text.ElideRight
                            text: segment.text
                            color: segment.current ? Theme.primary : Theme.secondary
                            weight: segment.current ? Font.Medium : Font.Normal
                        }
                    }
                }
            }
        }
    }
}
