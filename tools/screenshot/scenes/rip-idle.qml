// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane.Scenes
import "ripscene.js" as Scene

// The rip screen before anything is set: no source, the default format and options.
QtObject {
    required property var window
    required property var ripController
    required property var fixController
    property bool ready: true
    Component.onCompleted: {
        RipSceneKit.useSimulator()
        ripController.outputDir = Scene.outputFolder
    }
}
