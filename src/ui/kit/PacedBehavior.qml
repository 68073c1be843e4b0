// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick

// A Behavior that plays its animation only for a change that comes once the change before has
// had the time to play; a change sooner than that takes its value at once. Looks that follow a
// queue of quick items thus change in one frame each instead of animating without a pause.
//   PacedBehavior on color { SpringColor {} }
Behavior {
    id: root
    property double lastChange: 0
    // Behavior reads `enabled` after telling of the new value, so the verdict holds for it.
    onTargetValueChanged: {
        const now = Date.now()
        enabled = now - lastChange >= (animation ? animation.duration : 0)
        lastChange = now
    }
}
