// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// The Options grid open with DSDIFF chosen: "DSF no-pad" ticked but greyed out, a few other
// options on, the badge counting them and the format list beside it.
QtObject {
    id: scene
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: false

    Component.onCompleted: {
        RipSceneKit.useSimulator()
        ripController.outputDir = Scene.outputFolder
        ripController.inputPath = Scene.shownSource
        ripController.sourceCheck.cancel()
        ripController.format = "DSDIFF"
        ripController.trackSelection = "1,3,5"
        ripController.dsfNoPad = true
        ripController.exportCUE = true
        ripController.artistInFolder = true
        ripController.concatenate = true
        settle.start()
    }
    property Timer settle: Timer {
        interval: 300
        onTriggered: {
            Scene.scrollToEnd(scene.window.screen)
            scene.ready = true
        }
    }
}
