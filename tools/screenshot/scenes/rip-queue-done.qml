// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// A queue run that has ended: two discs done with what they wrote, one done that wrote nothing,
// one failed with the extractor's last words, one skipped because its file is gone, and the
// summary; each done row names its album and format. The last rip
// was done, so the progress card shows its written files, checked, and "Open folder". The paths
// are shown as a user's.
QtObject {
    id: scene
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: false
    // Grabbed at once, before the shown paths are checked.
    readonly property int settleMs: 0
    readonly property int failingItem: 1
    readonly property int emptyItem: 2

    Component.onCompleted: {
        // Tall enough for the queue card and the progress card at once.
        window.height = 1400
        RipSceneKit.useSimulator()
        RipSceneKit.useDemo(0.5)
        const sources = Scene.shelf.map(
            disc => RipSceneKit.makeDisc(disc[0], Scene.shelfListing(disc)))
        // The fourth disc was moved away after it joined the queue.
        sources[3] = RipSceneKit.makeFolder() + "/" + Scene.shelf[3][0]
        ripController.queue.add(sources)
        // What the user had in the source field, which comes back when the run ends.
        ripController.inputPath = sources[4]
        // The settings hold still during the run: a folder under a scratch home takes every
        // disc's files, and the field shows it as a user's.
        ripController.outputDir = RipSceneKit.homeFolder("Music/SACD Rips")
        ripController.queue.start()
    }
    property Connections queue: Connections {
        target: scene.ripController.queue
        function onCurrentIndexChanged() {
            const index = scene.ripController.queue.currentIndex
            if (index === scene.failingItem)
                // The check prints the disc's title line before the rip reads and fails.
                RipSceneKit.useScript(["out Goldberg Variations · Ilse Brandt\\n",
                                       "out Processing [01 - Aria.dsf] (1/5)\\n",
                                       "out Completed: 38%\\r",
                                       "err Read error at sector 184467: Input/output error\\n",
                                       "exit 1"])
            else if (index === scene.emptyItem)
                RipSceneKit.useScript(["out Kind of Blue Note · The Harbour Quintet\\n", "exit 0"])
            else if (index !== null)
                RipSceneKit.useDemo(0.5)
        }
        function onFinished() {
            scene.settleOnDisc()
        }
    }
    // The last disc's check found its album before its rip, and the field has it back.
    function settleOnDisc() {
        if (!ripController.queue.running && ripController.sourceCheck.status.discInfo)
            settle.start()
    }
    property Connections check: Connections {
        target: scene.ripController.sourceCheck
        function onStatusChanged() {
            scene.settleOnDisc()
        }
    }
    // Lets the progress bar's colour settle on done.
    property Timer settle: Timer {
        interval: 1200
        onTriggered: {
            scene.ripController.outputDir = Scene.outputFolder
            scene.ripController.inputPath = Scene.shelfPath(Scene.shelf[4])
            Qt.callLater(() => scene.ready = true)
        }
    }
}
