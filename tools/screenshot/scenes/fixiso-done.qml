// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes

// A repair that has finished: full bar and the green check beside "Done".
QtObject {
    required property var window
    required property var ripController
    required property var fixController
    readonly property bool ready: fixController.progress >= 1 && !fixController.isRunning
    Component.onCompleted: {
        window.selection = "fixISO"
        fixController.inputPath = SceneKit.makeSectorImage("Kind of Blue (2064).iso", 6000)
        fixController.outputPath = SceneKit.pathFor("Kind of Blue.fixed.iso")
        fixController.start()
    }
    // The picture shows the paths a user would have, not the temporary ones.
    onReadyChanged: {
        fixController.inputPath = "/home/me/Music/SACD/Kind of Blue (2064).iso"
        fixController.outputPath = "/home/me/Music/SACD/Kind of Blue.fixed.iso"
    }
}
