// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// A hundred discs in the queue: the list holds about six rows and scrolls on its own, following
// the disc that rips, with its buttons above it; the window tall enough for the progress card. The first twelve discs rip at once; the thirteenth takes
// two seconds and is pictured 40 % in.
QtObject {
    id: scene
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: false
    readonly property int settleMs: 0
    readonly property int pictured: 12

    Component.onCompleted: {
        window.height = 1250
        RipSceneKit.useSimulator()
        RipSceneKit.useDemo(0)
        const discs = []
        for (let i = 0; i < 100; ++i) {
            const disc = Scene.shelf[i % Scene.shelf.length]
            const name = (i < Scene.shelf.length ? "" : "Vol. " + (Math.floor(i / 5) + 1) + " - ")
                         + disc[0]
            discs.push(RipSceneKit.makeDisc(name, Scene.shelfListing(disc)))
        }
        ripController.queue.add(discs)
        RipSceneKit.paceClock(ripController, Scene.clockRate)
        // The settings hold still during the run: a folder under a scratch home takes every
        // disc's files, and the field shows it as a user's.
        ripController.outputDir = RipSceneKit.homeFolder("Music/SACD Rips")
        ripController.queue.start()
    }
    property Connections queue: Connections {
        target: scene.ripController.queue
        function onCurrentIndexChanged() {
            if (scene.ripController.queue.currentIndex === scene.pictured)
                RipSceneKit.useDemo(2)
        }
    }
    property Connections run: Connections {
        target: scene.ripController.job
        function onShownChanged() {
            const c = scene.ripController
            if (c.queue.currentIndex !== scene.pictured || c.job.shown.progress.fraction < 0.4
                    || scene.ready)
                return
            Qt.callLater(() => scene.ready = true)
        }
    }
}
