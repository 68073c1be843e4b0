// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// "Scan network", or a small spinner and "Scanning…" while the scan runs.
BorderedButton {
    id: root
    property bool scanning: false
    text: scanning ? qsTr("Scanning…") : qsTr("Scan network")
    symbol: "dot.radiowaves.left.and.right"

    contentItem: RowLayout {
        spacing: Theme.spacingSmall
        BusyIndicator {
            objectName: "scanSpinner"
            visible: root.scanning
            running: root.scanning
            implicitWidth: Theme.symbolSize(root.font)
            implicitHeight: Theme.symbolSize(root.font)
            padding: 0
        }
        SymbolIcon {
            visible: !root.scanning
            name: root.symbol
            color: root.enabled ? root.tint : Theme.tertiary
            size: Theme.symbolSize(root.font)
        }
        ThemedText {
            text: root.text
            textStyle: root.font
            color: root.enabled ? root.tint : Theme.tertiary
        }
    }
}
