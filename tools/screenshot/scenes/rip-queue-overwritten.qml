// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// Two pressings of one album ripped through the queue into one folder: the second writes files
// of the same names and replaces the first's. The first row keeps its Done but warns in orange
// and says how many of its files the later disc replaced; the second says what it replaced; the
// summary counts the overwritten row. The paths are shown as a user's.
QtObject {
    id: scene
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: false
    readonly property int settleMs: 0

    Component.onCompleted: {
        window.height = 1400
        RipSceneKit.useSimulator()
        RipSceneKit.useDemo(0.5)
        const disc = Scene.shelf[0]
        const sources = ["Nordic Nocturnes.iso", "Nordic Nocturnes (Reissue).iso"].map(
            name => RipSceneKit.makeDisc(name, Scene.shelfListing(disc)))
        ripController.queue.add(sources)
        ripController.outputDir = RipSceneKit.homeFolder("Music/SACD Rips")
        ripController.queue.start()
    }
    property Connections queue: Connections {
        target: scene.ripController.queue
        function onFinished() {
            settle.start()
        }
    }
    // Lets the progress bar's colour settle on done.
    property Timer settle: Timer {
        interval: 1200
        onTriggered: {
            scene.ripController.outputDir = Scene.outputFolder
            Qt.callLater(() => scene.ready = true)
        }
    }
}
