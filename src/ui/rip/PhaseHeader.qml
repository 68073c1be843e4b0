// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The progress card's head: the phase's symbol, title and subtitle, and the time since the
// start with the time left, or the extractor's own time once the rip is done.
RowLayout {
    id: root
    // The job shown, or null before the first Start.
    required property RipJob job
    required property var look
    required property var summary
    required property color phaseColor
    readonly property var phase: job ? job.phase : null
    readonly property bool hasElapsedText: look.showsFinalTime

    Layout.fillWidth: true
    spacing: Theme.spacingRegular
    SymbolIcon {
        objectName: "phaseIcon"
        name: root.look.icon
        size: Theme.symbolSize(Theme.title2)
        color: root.phaseColor
    }
    ColumnLayout {
        spacing: Theme.spacingHairline
        ThemedText {
            objectName: "phaseTitle"
            text: root.look.title
            textStyle: Theme.headline
        }
        ThemedText {
            objectName: "phaseSubtitle"
            visible: root.look.subtitle !== null
            text: root.look.subtitle ?? ""
            textStyle: Theme.caption
            color: Theme.secondary
        }
    }
    Item {
        Layout.fillWidth: true
    }
    RowLayout {
        id: elapsedLabel
        objectName: "elapsedLabel"
        readonly property bool ticking: root.look.clockRuns && root.job.startDate !== null
        visible: root.hasElapsedText || ticking
        spacing: Theme.spacingSmall
        SymbolIcon {
            name: root.hasElapsedText ? "clock.badge.checkmark" : "clock"
            color: elapsedText.color
        }
        TabularText {
            id: elapsedText
            objectName: "elapsedText"
            text: root.hasElapsedText
                  ? root.phase.elapsed
                  : elapsedLabel.ticking
                    ? RipFormatting.formatElapsed(root.job.elapsedSeconds)
                    : ""
            textStyle: Theme.callout
            weight: root.hasElapsedText ? Font.Medium : Font.Normal
            // The phase's own colour: a damaged rip's time is not green.
            color: root.hasElapsedText ? root.phaseColor : Theme.secondary
        }
        ThemedText {
            objectName: "timeLeftText"
            // A silent extractor says nothing about the time left; the hint says why.
            visible: elapsedLabel.ticking && root.summary.timeLeftText !== ""
            text: visible ? "\u00b7 " + root.summary.timeLeftText : ""
            textStyle: Theme.callout
            color: Theme.secondary
        }
    }
}
