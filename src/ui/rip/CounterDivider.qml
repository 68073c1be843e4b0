// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Layouts
import Tolvane

// The thin upright rule between the progress counters.
Rectangle {
    Layout.alignment: Qt.AlignVCenter
    implicitWidth: 1
    implicitHeight: 18
    color: Theme.alpha(Theme.primary, 0.15)
}
