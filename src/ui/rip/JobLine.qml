// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The current job in one line: its phase symbol and title, a thin progress bar, the percentage,
// the track and the time left, or the line that tells why it failed. Activating it brings the full
// progress card into view. Its progress moves with the clock's tick, as the card's does.
PushButton {
    id: root
    required property RipJob job
    readonly property var summary: RipFormatting.jobSummary(job.phase, job.shown.progress,
                                                             job.isRunning, job.isStalled,
                                                             job.remainingSeconds, job.failureLine,
                                                             job.written)
    readonly property var look: summary.look
    readonly property bool failed: look.showsFailure
    readonly property string percent: summary.percentText
    readonly property string trackText: summary.trackText
    readonly property string timeLeft: summary.timeLeftText
    readonly property string failureLine: summary.failureLine
    readonly property color phaseColor: Theme.tint(look.colorRole)
    // Where the line is short, the time left goes first, then the track: the title, the bar
    // and the percentage always show.
    readonly property real steadyWidth: phaseIcon.implicitWidth + titleText.implicitWidth
                                        + barMinimum + percentText.implicitWidth + 3 * spacing
    readonly property real barMinimum: 48
    readonly property bool showsTrack: trackText !== ""
                                       && availableWidth >= steadyWidth + trackLabel.implicitWidth + spacing
    readonly property bool showsTimeLeft: timeLeft !== "" && availableWidth >= steadyWidth
                                          + (showsTrack ? trackLabel.implicitWidth + spacing : 0)
                                          + timeLeftLabel.implicitWidth + spacing

    objectName: "jobLine"
    padding: 6
    horizontalPadding: 8
    text: [look.title].concat(failed ? [failureLine] : [percent, trackText, timeLeft])
                      .filter(part => part !== "").join(", ")
    Accessible.description: qsTr("Shows the rip's progress card")

    background: Rectangle {
        radius: Theme.radiusMedium
        color: Theme.alpha(Theme.primary, root.down ? 0.10 : root.hovered ? 0.06 : 0.03)
        border.width: root.focusRingVisible ? Theme.focusRingWidth : 0
        border.color: Theme.focusRing
    }
    spacing: Theme.spacingMedium
    contentItem: RowLayout {
        spacing: root.spacing
        SymbolIcon {
            id: phaseIcon
            name: root.look.icon
            color: root.phaseColor
        }
        ThemedText {
            id: titleText
            objectName: "jobLineTitle"
            text: root.look.title
            textStyle: Theme.callout
            weight: Font.DemiBold
        }
        LinearProgress {
            objectName: "jobLineProgress"
            visible: !root.failed
            Layout.fillWidth: true
            Layout.minimumWidth: root.barMinimum
            implicitWidth: root.barMinimum
            value: root.job.shown.progress.fraction
            tint: Theme.tint(root.look.progressTintRole)
            Accessible.ignored: true
        }
        TabularText {
            id: percentText
            objectName: "jobLinePercent"
            visible: !root.failed
            text: root.percent
            textStyle: Theme.callout
            color: Theme.tint(root.look.progressTintRole)
        }
        ThemedText {
            id: trackLabel
            objectName: "jobLineTrack"
            readonly property bool showsWhereRoom: true
            visible: !root.failed && root.showsTrack
            text: root.trackText
            textStyle: Theme.callout
            color: Theme.secondary
        }
        ThemedText {
            id: timeLeftLabel
            objectName: "jobLineTimeLeft"
            readonly property bool showsWhereRoom: true
            visible: !root.failed && root.showsTimeLeft
            text: root.timeLeft
            textStyle: Theme.callout
            color: Theme.secondary
        }
        ThemedText {
            objectName: "jobLineFailure"
            // The progress card shows the failure whole (for the layout checks).
            readonly property bool summarises: true
            visible: root.failed
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            text: root.failureLine
            textStyle: Theme.callout
            color: Theme.red
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
