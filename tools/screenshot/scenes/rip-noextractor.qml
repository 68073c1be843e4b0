// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// Installed without an extractor: the status card says so before Start, which cannot act.
QtObject {
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: true
    Component.onCompleted: {
        RipSceneKit.hideExtractor()
        ripController.outputDir = Scene.outputFolder
        ripController.inputPath = Scene.shownSource
    }
}
