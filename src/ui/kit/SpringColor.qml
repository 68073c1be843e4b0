// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick

// A color change on the timing of a spring of the given response (seconds): colors cannot
// overshoot, so it eases out over the spring's duration. `Behavior on color { SpringColor {} }`.
ColorAnimation {
    property real response: 0.3
    duration: Theme.springDuration(response)
    easing.type: Easing.OutCubic
}
