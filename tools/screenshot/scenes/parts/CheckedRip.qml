// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "../ripscene.js" as Scene

// A done DSF rip with "Write checksums" ticked, shown once its files were checked and hashed;
// with `damagedFile` set, the simulator cuts that file short and the findings are opened.
QtObject {
    id: scene
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: false
    property int damagedFile: 0

    Component.onCompleted: {
        RipSceneKit.useSimulator()
        RipSceneKit.useDemo(0.5)
        RipSceneKit.damageFile(damagedFile)
        const c = ripController
        c.inputPath = RipSceneKit.makeDisc("Nordic Nocturnes.iso", Scene.listing)
        c.writeManifest = true
        c.outputDir = RipSceneKit.makeFolder()
        c.start()
        c.outputDir = Scene.outputFolder
        c.inputPath = Scene.shownSource
    }
    property Connections run: Connections {
        target: scene.ripController.job
        function onEnded() {
            if (scene.damagedFile > 0)
                Scene.find(scene.window.screen, "progressCard").showFindings = true
            settle.start()
        }
    }
    // Lets the progress bar's colour settle on done.
    property Timer settle: Timer {
        interval: 1200
        onTriggered: {
            Scene.scrollToEnd(scene.window.screen)
            scene.ready = true
        }
    }
}
