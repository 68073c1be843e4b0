// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane

// A symbol centred in a frame 18 wide, so that the texts after it line up.
Item {
    id: root
    property alias name: symbol.name
    property alias color: symbol.color
    implicitWidth: 18
    implicitHeight: symbol.implicitHeight
    SymbolIcon {
        id: symbol
        anchors.centerIn: parent
    }
}
