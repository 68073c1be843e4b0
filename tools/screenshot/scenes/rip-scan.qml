// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// A network scan that found three players, listed with their Use buttons. The players are
// listeners on loopback addresses of this machine.
QtObject {
    id: scene
    required property var window
    required property var ripController
    required property var fixController
    readonly property bool ready: ripController.networkScan.results.length === 3

    Component.onCompleted: {
        RipSceneKit.useSimulator()
        ripController.outputDir = Scene.outputFolder
        if (!RipSceneKit.startPlayers(ripController, "127.0.42", [12, 40, 41], 2002))
            RipSceneKit.startPlayers(ripController, "127.0.43", [12, 40, 41], 0)
        ripController.networkScan.start()
    }
}
