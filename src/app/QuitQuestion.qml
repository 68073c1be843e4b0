// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane

// Asked when the window is closed while a rip or a repair runs: quitting stops it.
QuestionDialog {
    signal stopAndQuit()

    textObjectName: "quitQuestionText"
    cancelObjectName: "quitCancelButton"
    confirmObjectName: "stopAndQuitButton"
    confirmText: qsTr("Stop and Quit")
    confirmSymbol: "stop.fill"
    onConfirmed: stopAndQuit()
}
