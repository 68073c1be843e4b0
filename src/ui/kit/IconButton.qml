// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import Tolvane

// A borderless button showing one symbol; its text is the accessible name and tooltip.
PushButton {
    id: root
    property string symbol
    padding: 4
    horizontalPadding: padding
    contentItem: SymbolIcon {
        name: root.symbol
        color: Theme.secondary
        opacity: !root.enabled ? 0.4 : root.down ? 0.6 : 1
    }
    background: Rectangle {
        radius: Theme.radiusSmall
        color: Theme.alpha(Theme.primary, root.hovered ? 0.08 : 0)
        border.width: root.focusRingVisible ? Theme.focusRingWidth : 0
        border.color: Theme.focusRing
    }
    ToolTip.visible: hovered
    ToolTip.text: text
    ToolTip.delay: Theme.toolTipDelay
}
