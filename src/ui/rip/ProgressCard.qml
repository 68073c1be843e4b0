// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The current or last rip: phase header with elapsed time and time left, progress bar,
// percentage and counters, a long silence of the extractor, the file being written, the failure
// details and the raw extractor messages.
Card {
    id: root
    required property RipController controller
    property alias showDetails: failureDetails.showDetails
    property alias showFindings: writtenSummary.showFindings

    // The job shown: the current or the last one; none before the first Start.
    readonly property RipJob job: controller.job
    readonly property var phase: job ? job.phase : null
    readonly property var written: job ? job.written : null
    readonly property var tail: job ? job.shown.tail : []
    // Each reads the job itself: the values above may not have caught up with a new job yet.
    readonly property var summary: job ? RipFormatting.jobSummary(job.phase, job.shown.progress,
                                                                  job.isRunning, job.isStalled,
                                                                  job.remainingSeconds,
                                                                  job.failureLine, job.written)
                                       : RipFormatting.idleJobSummary()
    readonly property var look: summary.look
    readonly property var writtenLook: RipLooks.written(written !== null ? written.kind : null)

    property color phaseColor: Theme.tint(look.colorRole)
    property color progressTint: Theme.tint(look.progressTintRole)
    // The phase is the card's name, so a reader hears each change of it: Ripping, Done, Failed.
    Accessible.role: Accessible.StatusBar
    Accessible.name: look.subtitle ? look.title + ". " + look.subtitle : look.title
    // An opened box shows the newest lines, not those of the last tick.
    onShowDetailsChanged: {
        if (showDetails && job)
            job.showNow()
    }

    // In a queue of quick items the looks change faster than they could glide.
    PacedBehavior on phaseColor {
        SpringColor {
            response: 0.3
        }
    }
    PacedBehavior on progressTint {
        SpringColor {
            response: 0.3
        }
    }

    ColumnLayout {
        spacing: Theme.spacingSection
        PhaseHeader {
            job: root.job
            look: root.look
            summary: root.summary
            phaseColor: root.phaseColor
        }
        Counters {
            job: root.job
            summary: root.summary
            progressTint: root.progressTint
        }
        Hints {
            job: root.job
        }
        WrittenSummary {
            id: writtenSummary
            controller: root.controller
            look: root.look
            written: root.written
            writtenLook: root.writtenLook
        }
        FailureDetails {
            id: failureDetails
            job: root.job
            look: root.look
            phase: root.phase
            tail: root.tail
        }
    }

    // A done rip is told once, as an alert that is there only while it has this to say;
    // beside the layout, it takes no room.
    Item {
        objectName: "ripAnnouncement"
        readonly property string text: root.job ? RipFormatting.ripAnnouncement(
                                                      root.job.phase, root.job.isRunning,
                                                      root.job.written) : ""
        visible: text !== ""
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        Accessible.ignored: !visible
    }
}
