// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// A repair part-way through: the red Cancel button, the bar and the MiB count, grabbed the
// moment the run passes 40 %.
QtObject {
    required property var window
    required property var ripController
    required property var fixController
    readonly property int settleMs: 0
    property bool ready: false
    property var progressWatch: Connections {
        target: fixController
        function onProgressChanged() {
            if (fixController.isRunning && fixController.progress > 0.4 && !ready) {
                // The picture shows the paths a user would have, not the temporary ones.
                fixController.inputPath = "/home/me/Music/SACD/Kind of Blue (2064).iso"
                fixController.outputPath = "/home/me/Music/SACD/Kind of Blue.fixed.iso"
                ready = true
            }
        }
    }
    // The run starts once the screen has settled, so no transition is caught half-way.
    property var starter: Timer {
        interval: 800
        running: true
        onTriggered: fixController.start()
    }
    Component.onCompleted: {
        window.selection = "fixISO"
        // The grab comes sooner than the button's turn to red would end; show where it ends.
        Scene.find(window.screen, "primaryButton").tintResponse = 0
        fixController.inputPath = SceneKit.makeSectorImage("Kind of Blue (2064).iso", 32768)
        fixController.outputPath = SceneKit.pathFor("Kind of Blue.fixed.iso")
    }
}
