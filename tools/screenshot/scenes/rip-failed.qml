// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// A rip that failed part-way: the red failure block with the exit code and the extractor's
// last messages, and the raw messages opened.
QtObject {
    id: scene
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: false

    Component.onCompleted: {
        RipSceneKit.useSimulator()
        RipSceneKit.useScript(["out Processing [01 - Dawn over Lofoten.dsf] (1/6)\\n",
                               "out Completed: 38%\\r",
                               "err Read error at sector 184467: Input/output error\\n",
                               "err Giving up after 3 retries\\n", "exit 1"])
        ripController.outputDir = RipSceneKit.makeFolder()
        ripController.inputPath = Scene.shownSource
        ripController.start()
        ripController.outputDir = Scene.outputFolder
    }
    property Connections run: Connections {
        target: scene.ripController.job
        function onPhaseChanged() {
            if (scene.ripController.job.phase.kind !== "failed")
                return
            Scene.find(scene.window.screen, "progressCard").showDetails = true
            settle.start()
        }
    }
    property Timer settle: Timer {
        interval: 400
        onTriggered: {
            Scene.scrollToEnd(scene.window.screen)
            scene.ready = true
        }
    }
}
