// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// A network scan part-way through: the progress row with its bar and count, the scan button
// showing "Scanning…" and "Browse ISO…" held back until the scan ends.
QtObject {
    id: scene
    required property var window
    required property var ripController
    required property var fixController
    // Grabbed the moment the count passes a third, while the scan is still running.
    readonly property int settleMs: 0
    property bool ready: false
    property Connections progress: Connections {
        target: scene.ripController.networkScan
        // A scan of loopback addresses is over in a blink: the bar jumps to its value and the
        // spinner shows as it does a moment into a real scan, instead of fading in.
        function onScanningChanged() {
            const bar = Scene.find(scene.window.screen, "scanProgressBar")
            if (bar)
                bar.animationDuration = 0
        }
        function onProgressChanged() {
            const progress = scene.ripController.networkScan.progress
            if (scene.ready || !scene.ripController.networkScan.scanning || progress.done * 3 < progress.total)
                return
            Scene.find(scene.window.screen, "scanSpinner").contentItem.opacity = 1
            scene.ready = true
        }
    }

    Component.onCompleted: {
        RipSceneKit.useSimulator()
        ripController.outputDir = Scene.outputFolder
        if (!RipSceneKit.startPlayers(ripController, "127.0.42", [12, 40, 41], 2002))
            RipSceneKit.startPlayers(ripController, "127.0.43", [12, 40, 41], 0)
        ripController.networkScan.start()
    }
}
