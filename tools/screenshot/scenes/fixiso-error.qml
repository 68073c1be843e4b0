// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes

// A repair of an empty image: the error in the status line, no progress bar.
QtObject {
    required property var window
    required property var ripController
    required property var fixController
    readonly property bool ready: fixController.status.startsWith("Error: ")
    Component.onCompleted: {
        window.selection = "fixISO"
        fixController.inputPath = SceneKit.makeEmptyFile("empty.iso")
        fixController.outputPath = SceneKit.pathFor("empty.fixed.iso")
        fixController.start()
    }
    onReadyChanged: {
        fixController.inputPath = "/home/me/Downloads/empty.iso"
        fixController.outputPath = "/home/me/Downloads/empty.fixed.iso"
    }
}
