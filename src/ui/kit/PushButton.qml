// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls

// What every push button of the kit shares: Tab reaches it, it rings its keyboard focus, a
// screen reader's Press clicks it, and while hidden it is not in the reader's tree.
Button {
    activeFocusOnTab: true
    hoverEnabled: true
    readonly property bool focusRingVisible: visualFocus
    Accessible.name: text
    // Qt Quick 6.4 answers a reader's Press on a button without clicking it.
    Accessible.onPressAction: if (enabled) clicked()
    Accessible.ignored: !visible
}
