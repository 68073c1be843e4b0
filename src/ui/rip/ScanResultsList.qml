// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The players that answered the scan, each a row the user clicks to use it as the source.
ColumnLayout {
    id: root
    required property var results
    signal use(var hit)
    signal dismissed

    Layout.fillWidth: true
    spacing: Theme.spacingSmall
    RowLayout {
        Layout.fillWidth: true
        SymbolLabel {
            objectName: "foundHeader"
            symbol: "checkmark.circle.fill"
            text: RipFormatting.foundDevicesText(root.results.length)
            textStyle: Theme.caption
            weight: Font.DemiBold
            color: Theme.green
        }
        Item {
            Layout.fillWidth: true
        }
        DismissButton {
            onClicked: root.dismissed()
        }
    }

    Repeater {
        model: root.results
        delegate: PushButton {
            id: hitRow
            required property var modelData
            objectName: "scanHit_" + modelData.id
            Layout.fillWidth: true
            text: modelData.host + ":" + modelData.port
            leftPadding: 10
            rightPadding: 10
            topPadding: 8
            bottomPadding: 8
            onClicked: root.use(modelData)
            Accessible.name: qsTr("Use %1").arg(text)
            Accessible.description: qsTr("Use this player as the source")
            background: Rectangle {
                radius: Theme.radiusMedium
                color: Theme.alpha(Theme.accent, hitRow.hovered ? 0.14 : 0.08)
                border.width: hitRow.focusRingVisible ? Theme.focusRingWidth : 0
                border.color: Theme.focusRing
            }
            contentItem: RowLayout {
                spacing: Theme.spacingMedium
                SymbolIcon {
                    name: "network"
                    color: Theme.accent
                }
                ThemedText {
                    text: hitRow.text
                    textStyle: Theme.bodyMono
                }
                Item {
                    Layout.fillWidth: true
                }
                ThemedText {
                    text: qsTr("Use")
                    textStyle: Theme.caption
                    weight: Font.DemiBold
                    color: Theme.accentText
                }
            }
        }
    }
}
