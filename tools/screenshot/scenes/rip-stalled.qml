// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// A rip whose extractor has gone quiet in the third track: the orange hint under the counters
// counts the silence. The controller's clock runs 60 times as fast, so the silence passes the
// 30 s threshold in half a second, and 41 % take 5:44 of it; the elapsed clock is shown as it
// reads on that clock.
QtObject {
    id: scene
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: false
    property bool optionsFolded: false
    // Grabbed at once, before the clock's next tick puts it back to the real time.
    readonly property int settleMs: 0
    readonly property int shownSilence: 45

    Component.onCompleted: {
        RipSceneKit.useSimulator()
        ripController.inputPath = RipSceneKit.makeDisc("Nordic Nocturnes.iso", Scene.listing)
        ripController.sourceCheck.schedule(0)
    }
    property Connections probe: Connections {
        target: scene.ripController.sourceCheck
        function onStatusChanged() {
            const c = scene.ripController
            if (c.sourceCheck.status.kind !== "fileReady" || c.isRunning)
                return
            RipSceneKit.useScript(Scene.ripSteps(41, 140).concat(["wait-signal", "exit 2"]))
            RipSceneKit.paceClock(c, Scene.clockRate)
            c.format = "ISO + DSF"
            c.outputDir = RipSceneKit.makeFolder()
            c.start()
            c.outputDir = Scene.outputFolder
            c.inputPath = Scene.shownSource
            fold.start()
        }
    }
    property Timer fold: Timer {
        interval: 1100
        onTriggered: {
            Scene.scrollToEnd(scene.window.screen)
            scene.optionsFolded = true
        }
    }
    property Connections run: Connections {
        target: scene.ripController.job
        function onSilentSecondsChanged() {
            const c = scene.ripController
            if (c.job.silentSeconds < scene.shownSilence || !scene.optionsFolded)
                return
            Scene.scrollToEnd(scene.window.screen)
            // The card's own bindings on this change run after this handler.
            Qt.callLater(() => scene.ready = true)
        }
    }
}
