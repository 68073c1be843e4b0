// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes

// Fix ISO onto an image that is already there: the question before it is replaced. The paths
// are under a scratch home, shown as a user's.
QtObject {
    required property var window
    required property var ripController
    required property var fixController
    readonly property bool ready: fixController.replaceQuestion !== ""
    Component.onCompleted: {
        window.selection = "fixISO"
        RipSceneKit.homeFolder("Music/SACD")
        fixController.inputPath = RipSceneKit.homeFile("Music/SACD/Kind of Blue (2064).iso")
        fixController.outputPath = RipSceneKit.homeFile("Music/SACD/Kind of Blue.fixed.iso")
        fixController.start()
    }
}
