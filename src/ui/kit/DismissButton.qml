// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane

// Hides the scan area.
IconButton {
    objectName: "dismissScanButton"
    symbol: "xmark.circle.fill"
    text: qsTr("Dismiss scan results")
}
