// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// A shelf of five discs in the queue: the first done with what it wrote, the second ripping
// through the progress card, three waiting with their remove buttons and "Stop queue". The
// simulator plays its demo rip of two seconds per disc into a folder of its own, on a clock
// running 60 times as fast; the picture is taken 40 % into the second disc, with the output
// folder shown as a user's.
QtObject {
    id: scene
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: false
    readonly property int settleMs: 0

    Component.onCompleted: {
        // Tall enough for the queue card and the progress card at once.
        window.height = 1400
        RipSceneKit.useSimulator()
        RipSceneKit.useDemo(2)
        ripController.queue.add(Scene.shelf.map(
            disc => RipSceneKit.makeDisc(disc[0], Scene.shelfListing(disc))))
        RipSceneKit.paceClock(ripController, Scene.clockRate)
        // The settings hold still during the run: a folder under a scratch home takes every
        // disc's files, and the field shows it as a user's.
        ripController.outputDir = RipSceneKit.homeFolder("Music/SACD Rips")
        ripController.queue.start()
    }
    property Connections run: Connections {
        target: scene.ripController.job
        function onShownChanged() {
            const c = scene.ripController
            if (c.queue.currentIndex !== 1 || c.job.shown.progress.fraction < 0.4 || scene.ready)
                return
            // The card's own bindings on this change run after this handler.
            Qt.callLater(() => scene.ready = true)
        }
    }
}
