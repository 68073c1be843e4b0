// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick

// The repair screen as it first appears.
QtObject {
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: false
    Component.onCompleted: {
        window.selection = "fixISO"
        ready = true
    }
}
