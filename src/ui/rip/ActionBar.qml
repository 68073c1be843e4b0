// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Layouts
import Tolvane

// The foot of the rip screen, pinned under its scrolling column so that it is always in view:
// the action button (Start Rip, Stop, Stop Queue), "Rip all (N)" while discs wait, and the
// current job in one line, which brings the progress card into view. Where the buttons and a
// readable job line do not fit side by side, the line goes below them.
Rectangle {
    id: root
    required property RipController controller
    readonly property alias actionButton: actionButton
    readonly property RipQueue queue: controller.queue
    // Asks the screen to show the progress card.
    signal showProgress

    implicitHeight: row.implicitHeight + 2 * 10
    color: Theme.alpha(Theme.background, 0.86)

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.separator
    }

    WrapRow {
        id: row
        x: 20
        y: 10
        width: parent.width - 2 * x
        // Room for the job's title, a short bar and its percentage.
        readonly property real jobLineMinimum: 200
        tooNarrow: width < buttons.implicitWidth + spacing + jobLineMinimum
        spacing: Theme.spacingLarge
        RowLayout {
            id: buttons
            spacing: Theme.spacingLarge
            ProminentButton {
                id: actionButton
                objectName: "actionButton"
                readonly property bool running: root.controller.availability.actionStops
                text: root.controller.availability.actionText
                symbol: running ? "stop.fill" : "play.fill"
                tint: running ? Theme.redFill : Theme.accent
                minimumContentWidth: 160
                enabled: root.controller.availability.canStart
                // Qt Quick does not tell a reader that a control is disabled; this says why.
                Accessible.description: root.controller.availability.startReason
                onClicked: {
                    if (running)
                        root.controller.stop()
                    else
                        root.controller.start()
                }
            }
            BorderedButton {
                objectName: "queueButton"
                // A start that waits for a single rip can be called off; a running queue stops
                // through the action button.
                readonly property bool stops: root.controller.availability.queueButtonStops
                visible: root.controller.availability.showsQueueButton
                text: root.controller.availability.queueButtonText
                symbol: stops ? "stop.fill" : "play.fill"
                tint: stops ? Theme.red : Theme.accent
                enabled: root.controller.availability.canUseQueueButton
                // Qt Quick does not tell a reader that a control is disabled; this says why.
                Accessible.description: enabled ? ""
                                                : root.controller.availability.startQueueReason
                onClicked: stops ? root.queue.stop() : root.queue.start()
            }
        }

        Loader {
            objectName: "jobLineHolder"
            width: row.stacked ? row.width : row.width - row.spacing - buttons.implicitWidth
            active: root.controller.job !== null
            visible: active
            sourceComponent: JobLine {
                job: root.controller.job
                onClicked: root.showProgress()
            }
        }
    }
}
