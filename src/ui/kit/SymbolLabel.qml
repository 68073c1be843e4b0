// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Layouts
import Tolvane

// A symbol followed by a text, both in the same color and type style. Digits in the text
// take equal widths, so counters keep their size as they change.
RowLayout {
    id: root
    property string symbol
    property alias text: label.text
    property font textStyle: Theme.callout
    property int weight: textStyle.weight
    property color color: Theme.secondary
    baselineOffset: label.y + label.baselineOffset
    spacing: Theme.spacingSmall
    // Hidden, it is nothing a reader meets, also where a caller made it an alert.
    Accessible.ignored: !visible
    SymbolIcon {
        name: root.symbol
        color: root.color
        size: Theme.symbolSize(root.textStyle)
    }
    TabularText {
        id: label
        textStyle: root.textStyle
        weight: root.weight
        color: root.color
    }
}
