// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls

// A slim determinate bar on a faint track, in the tint color. It moves to a new value at once:
// a step of a percent is a few pixels, and gliding there would draw a dozen frames of the
// whole window for each.
ProgressBar {
    id: root
    property color tint: Theme.accent
    from: 0
    to: 1
    // Hidden, it is nothing a reader meets.
    Accessible.ignored: !visible

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 6
        radius: Theme.radiusBar
        color: Theme.alpha(Theme.primary, Theme.dark ? 0.14 : 0.09)
    }
    contentItem: Item {
        implicitHeight: 6
        Rectangle {
            width: root.visualPosition * parent.width
            height: parent.height
            radius: Theme.radiusBar
            color: root.tint
        }
    }
}
