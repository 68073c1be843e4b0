// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls

// A radio button of a group whose buttons share one parent: the group is one Tab stop, its
// checked button, and the arrow keys check the previous or the next one, as on other desktops.
RadioButton {
    id: root
    readonly property bool inRadioGroup: true
    // Whether this is the choice the owner holds; the button's own check state shows it.
    property bool picked: false

    checked: picked
    // A reader's Press or Toggle on the checked button unchecks it, which a radio button never
    // is: it is checked again, once the group has settled.
    onCheckedChanged: {
        if (!checked && picked)
            Qt.callLater(root.showPicked)
    }
    function showPicked() {
        if (picked && !checked)
            checked = Qt.binding(() => root.picked)
    }

    activeFocusOnTab: checked
    Keys.onUpPressed: step(-1)
    Keys.onLeftPressed: step(-1)
    Keys.onDownPressed: step(1)
    Keys.onRightPressed: step(1)

    function step(by) {
        const group = []
        for (let i = 0; i < parent.children.length; ++i) {
            const button = parent.children[i]
            if (button.inRadioGroup && button.visible && button.enabled)
                group.push(button)
        }
        const next = group[group.indexOf(root) + by]
        if (!next)
            return
        // The focus first: the button it leaves stops being a Tab stop as it is unchecked.
        next.forceActiveFocus(Qt.TabFocusReason)
        // Toggled, not assigned: the button's own binding of its checked state stays.
        next.toggle()
    }
}
