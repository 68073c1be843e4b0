// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick

// A spring of the given response (seconds) and damping fraction, approximated by an
// ease-out curve that overshoots a little when under-damped: `Behavior on x { Spring {} }`.
NumberAnimation {
    property real response: 0.3
    property real dampingFraction: 0.85
    duration: Theme.springDuration(response)
    easing.type: dampingFraction < 1 ? Easing.OutBack : Easing.OutCubic
    easing.overshoot: Theme.springOvershoot(dampingFraction)
}
