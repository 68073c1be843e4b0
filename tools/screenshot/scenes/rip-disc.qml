// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// A disc image found: the green Ready badge and the disc details opened.
QtObject {
    id: scene
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: false

    Component.onCompleted: {
        RipSceneKit.useSimulator()
        ripController.outputDir = Scene.outputFolder
        ripController.inputPath = RipSceneKit.makeDisc("Nordic Nocturnes.iso", Scene.listing)
        ripController.sourceCheck.schedule(0)
    }
    property Connections probe: Connections {
        target: scene.ripController.sourceCheck
        function onStatusChanged() {
            if (scene.ripController.sourceCheck.status.kind !== "fileReady")
                return
            Scene.find(scene.window.screen, "statusCard").expanded = true
            scene.ripController.inputPath = Scene.shownSource
            scene.ripController.sourceCheck.cancel()
            scene.ready = true
        }
    }
}
