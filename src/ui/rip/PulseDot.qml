// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane

// A small dot that breathes while a status is busy. The breathing loop belongs to the dot's
// first appearance: `start` begins it for a busy status, it goes on through busy statuses and
// ends for good at the first other status. After that every change springs the dot to the
// rule's values: 1.35 × at 40 % for a busy status, full size and opacity otherwise.
Rectangle {
    id: root
    readonly property bool started: internal.started
    readonly property int swingDuration: 1100

    width: 10
    height: 10
    radius: width / 2
    border.width: 2
    border.color: Theme.background

    QtObject {
        id: internal
        property bool started: false
        property bool breathing: false
        property double lastFollow: 0
    }

    function start(busy) {
        internal.started = true
        internal.breathing = busy
        if (busy)
            pulseAnimation.start()
    }
    function follow(busy) {
        if (!internal.started || (internal.breathing && busy))
            return
        internal.breathing = false
        pulseAnimation.stop()
        settleAnimation.stop()
        settleScale.to = busy ? 1.35 : 1
        settleOpacity.to = busy ? 0.4 : 1
        // A status that follows the last one sooner than the spring would settle is shown at
        // once, so a queue of quick items does not keep the dot moving.
        const now = Date.now()
        const paced = now - internal.lastFollow >= settleScale.duration
        internal.lastFollow = now
        if (paced) {
            settleAnimation.start()
        } else {
            root.scale = settleScale.to
            root.opacity = settleOpacity.to
        }
    }

    SequentialAnimation {
        id: pulseAnimation
        objectName: "pulseAnimation"
        loops: Animation.Infinite
        ParallelAnimation {
            NumberAnimation {
                target: root
                property: "scale"
                to: 1.35
                duration: root.swingDuration
                easing.type: Easing.InOutQuad
            }
            NumberAnimation {
                target: root
                property: "opacity"
                to: 0.4
                duration: root.swingDuration
                easing.type: Easing.InOutQuad
            }
        }
        ParallelAnimation {
            NumberAnimation {
                target: root
                property: "scale"
                to: 1
                duration: root.swingDuration
                easing.type: Easing.InOutQuad
            }
            NumberAnimation {
                target: root
                property: "opacity"
                to: 1
                duration: root.swingDuration
                easing.type: Easing.InOutQuad
            }
        }
    }
    ParallelAnimation {
        id: settleAnimation
        Spring {
            id: settleScale
            target: root
            property: "scale"
            response: 0.32
            dampingFraction: 0.85
        }
        Spring {
            id: settleOpacity
            target: root
            property: "opacity"
            response: 0.32
            dampingFraction: 1
        }
    }
}
