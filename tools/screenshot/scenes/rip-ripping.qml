// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// An image-plus-tracks rip under way: the red Stop button, the track and file counters, the
// whole-job percentage and the time left. The simulator prints a percent every 140 ms on a
// clock running 60 times as fast, so 27 % take the 3:48 the elapsed clock shows, and then holds
// still in the second track until it is stopped.
QtObject {
    id: scene
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: false
    property bool optionsFolded: false
    // Grabbed at once, before the clock's next tick puts it back to the real time.
    readonly property int settleMs: 0
    readonly property int shownTotal: 27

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
            RipSceneKit.useScript(Scene.ripSteps(scene.shownTotal, 140).concat(["wait-signal",
                                                                                  "exit 2"]))
            RipSceneKit.paceClock(c, Scene.clockRate)
            c.format = "ISO + DSF"
            c.outputDir = RipSceneKit.makeFolder()
            c.start()
            c.outputDir = Scene.outputFolder
            c.inputPath = Scene.shownSource
            fold.start()
        }
    }
    // Lets the options fold away before scrolling down to the progress card.
    property Timer fold: Timer {
        interval: 1100
        onTriggered: {
            Scene.scrollToEnd(scene.window.screen)
            scene.optionsFolded = true
        }
    }
    property Connections run: Connections {
        target: scene.ripController.job
        function onShownChanged() {
            const c = scene.ripController
            if (c.job.shown.progress.totalPercent !== scene.shownTotal || !scene.optionsFolded
                    || c.job.remainingSeconds === null)
                return
            // The card's own bindings on this change run after this handler.
            Qt.callLater(() => scene.ready = true)
        }
    }
}
