// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Layouts

// Small upper-case heading with an optional symbol, in the muted color.
RowLayout {
    id: root
    property string title
    property string icon
    readonly property alias displayedText: label.text
    spacing: Theme.spacingSmall
    Accessible.role: Accessible.Heading
    Accessible.name: title

    SymbolIcon {
        objectName: "headerIcon"
        visible: root.icon.length > 0
        name: root.icon
        color: Theme.secondary
        size: Theme.symbolSize(Theme.subheadline)
    }
    Text {
        id: label
        text: root.title.toUpperCase()
        color: Theme.secondary
        font.family: Theme.subheadline.family
        font.pointSize: Theme.subheadline.pointSize
        font.weight: Font.DemiBold
        font.letterSpacing: 0.4
        Accessible.ignored: true
    }
}
