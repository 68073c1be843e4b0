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
    property bool showDetails: false
    property bool showFindings: false

    // The job shown: the current or the last one; none before the first Start.
    readonly property RipJob job: controller.job
    readonly property var phase: job ? job.phase : null
    readonly property var progress: job ? job.progress : null
    readonly property var written: job ? job.written : null
    readonly property var tail: job ? job.tail : []
    // Each reads the job itself: the values above may not have caught up with a new job yet.
    readonly property var look: job ? RipLooks.phase(job.phase, job.progress.totalPercent !== null)
                                    : RipLooks.idlePhase()
    readonly property var writtenLook: RipLooks.written(written !== null ? written.kind : null)
    readonly property var findings: written !== null ? written.details : []
    readonly property bool hasElapsedText: look.showsFinalTime
    readonly property bool hasTrackCounter: job !== null && job.progress.currentTrack !== null
                                            && job.progress.totalTracks !== null
    readonly property bool hasFileCounter: job !== null && job.progress.totalPercent !== null
                                           && job.progress.totalTracks !== null
    readonly property real fraction: job ? job.progress.fraction : 0

    property color phaseColor: Theme.tint(look.color)
    property color progressTint: Theme.tint(look.progressTint)
    // The phase is the card's name, so a reader hears each change of it: Ripping, Done, Failed.
    Accessible.role: Accessible.StatusBar
    Accessible.name: look.subtitle ? look.title + ". " + look.subtitle : look.title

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
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            SymbolIcon {
                objectName: "phaseIcon"
                name: root.look.icon
                size: Theme.symbolSize(Theme.title2)
                color: root.phaseColor
            }
            ColumnLayout {
                spacing: 2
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
                spacing: 6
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
                    color: root.hasElapsedText ? Theme.green : Theme.secondary
                }
                ThemedText {
                    objectName: "timeLeftText"
                    // A silent extractor says nothing about the time left; the hint says why.
                    visible: elapsedLabel.ticking && !root.job.isStalled
                             && root.job.remainingSeconds !== null
                    text: visible ? "\u00b7 " + RipFormatting.timeLeftText(
                                        root.job.remainingSeconds) : ""
                    textStyle: Theme.callout
                    color: Theme.secondary
                }
            }
        }

        LinearProgress {
            objectName: "progressBar"
            Layout.fillWidth: true
            value: root.fraction
            tint: root.progressTint
            Accessible.name: qsTr("Rip progress")
            // Qt Quick gives a progress bar no value a reader can query; the text carries it.
            Accessible.description: RipFormatting.percentText(root.fraction)
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 14
            TabularText {
                objectName: "bigPercent"
                Layout.alignment: Qt.AlignBaseline
                text: RipFormatting.percentText(root.fraction)
                textStyle: Theme.title2
                weight: Font.DemiBold
                color: root.progressTint
            }
            CounterDivider {
                visible: root.hasTrackCounter
            }
            SymbolLabel {
                objectName: "trackCounter"
                visible: root.hasTrackCounter
                Layout.alignment: Qt.AlignBaseline
                symbol: "number"
                text: root.hasTrackCounter ? qsTr("Track %1 / %2").arg(root.progress.currentTrack)
                                                       .arg(root.progress.totalTracks) : ""
                weight: Font.Medium
            }
            CounterDivider {
                visible: root.hasFileCounter
            }
            SymbolLabel {
                objectName: "fileCounter"
                visible: root.hasFileCounter
                Layout.alignment: Qt.AlignBaseline
                symbol: "waveform"
                text: qsTr("File %1%").arg(root.progress ? root.progress.filePercent : 0)
            }
            Item {
                Layout.fillWidth: true
            }
        }

        SymbolLabel {
            objectName: "silenceHint"
            visible: root.job !== null && root.job.isStalled
            symbol: "hourglass"
            text: visible ? RipFormatting.silenceText(root.job.silentSeconds) : ""
            color: Theme.orange
            weight: Font.Medium
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        // After the rip, while its files are checked and hashed.
        SymbolLabel {
            objectName: "stepHint"
            visible: root.job !== null && root.job.stepText !== ""
            symbol: "checkmark.seal.fill"
            text: root.job ? root.job.stepText : ""
            color: Theme.accentText
            weight: Font.Medium
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        SymbolLabel {
            objectName: "stoppingHint"
            visible: root.job !== null && root.job.isStopping
            symbol: "stop.circle.fill"
            text: qsTr("Stopping sacd_extract…")
            color: Theme.orange
            weight: Font.Medium
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        RowLayout {
            objectName: "fileRow"
            Layout.fillWidth: true
            visible: root.progress !== null && root.progress.currentFile !== null
            spacing: 6
            SymbolIcon {
                name: "doc.fill"
                size: Theme.symbolSize(Theme.caption)
                color: Theme.tertiary
            }
            ThemedText {
                objectName: "currentFile"
                Layout.fillWidth: true
                text: root.progress ? root.progress.currentFile ?? "" : ""
                textStyle: Theme.captionMono
                color: Theme.secondary
                elide: Text.ElideMiddle
                maximumLineCount: 1
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }

        // "Open folder" goes below the count where both do not fit on one line.
        WrapRow {
            id: writtenRow
            objectName: "writtenRow"
            tooNarrow: width < writtenText.implicitWidth + spacing + openFolderButton.implicitWidth
            // A failed or stopped rip shows what it left behind.
            visible: root.look.showsWrittenFiles || root.written !== null
            spacing: 10
            // A line that names damaged files can be long: it wraps, its symbol on the first line.
            RowLayout {
                id: writtenText
                objectName: "writtenText"
                property string symbol: root.writtenLook.symbol
                property string text: root.written !== null ? root.written.text : ""
                property color color: Theme.tint(root.writtenLook.tint)
                width: writtenRow.stacked ? writtenRow.width
                                          : writtenRow.width - writtenRow.spacing
                                            - openFolderButton.implicitWidth
                visible: root.written !== null
                spacing: 6
                SymbolIcon {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: (writtenLine.lineHeight - height) / 2
                    name: writtenText.symbol
                    color: writtenText.color
                    size: Theme.symbolSize(Theme.callout)
                }
                ThemedText {
                    id: writtenLine
                    readonly property real lineHeight: fontMetrics.height
                    Layout.fillWidth: true
                    text: writtenText.text
                    textStyle: Theme.callout
                    color: writtenText.color
                    wrapMode: Text.Wrap
                    FontMetrics {
                        id: fontMetrics
                        font: writtenLine.font
                    }
                }
            }
            BorderedButton {
                id: openFolderButton
                objectName: "openFolderButton"
                text: qsTr("Open folder")
                symbol: "folder"
                onClicked: root.controller.openOutputFolder()
            }
        }

        // Files that were there before the rip and that it overwrote; the names may wrap.
        RowLayout {
            Layout.fillWidth: true
            visible: root.look.showsWrittenFiles && root.written !== null
                     && root.written.replacedText !== ""
            spacing: 6
            SymbolIcon {
                Layout.alignment: Qt.AlignTop
                name: "exclamationmark.triangle.fill"
                color: Theme.orange
                size: Theme.symbolSize(Theme.callout)
            }
            ThemedText {
                objectName: "replacedText"
                Layout.fillWidth: true
                text: root.written !== null ? root.written.replacedText : ""
                textStyle: Theme.callout
                color: Theme.orange
                wrapMode: Text.Wrap
            }
        }

        // Every damaged file with its reason, and what else the check found.
        Disclosure {
            id: findingsList
            objectName: "findingsList"
            visible: root.look.showsWrittenFiles && root.findings.length > 0
            title: qsTr("Check findings (%1)").arg(root.findings.length)
            expanded: root.showFindings
            onToggled: root.showFindings = !root.showFindings
            contentTopPadding: 4
            label: SymbolLabel {
                symbol: "list.bullet"
                text: findingsList.title
                textStyle: Theme.subheadline
            }

            SelectableTextBox {
                textObjectName: "findingsText"
                maximumHeight: 180
                text: root.findings.join("\n")
                textColor: Theme.primary
                accessibleName: findingsList.title
                color: Theme.alpha(Theme.tint(root.writtenLook.tint), 0.08)
            }
        }

        ColumnLayout {
            objectName: "failureBlock"
            Layout.fillWidth: true
            visible: root.look.showsFailure
            spacing: 6
            SymbolLabel {
                objectName: "exitCode"
                visible: root.look.showsExitCode
                symbol: "exclamationmark.triangle.fill"
                text: qsTr("Exit code %1").arg(root.phase ? root.phase.exitCode : 0)
                weight: Font.DemiBold
                color: Theme.red
            }
            SelectableTextBox {
                textObjectName: "failureMessage"
                text: root.phase ? root.phase.message : ""
                textColor: Theme.primary
                accessibleName: qsTr("Failure message")
                color: Theme.alpha(Theme.red, 0.08)
            }
        }

        Disclosure {
            id: rawMessages
            objectName: "rawMessages"
            visible: root.tail.length > 0
            title: qsTr("Raw messages (%1)").arg(root.tail.length)
            expanded: root.showDetails
            onToggled: root.showDetails = !root.showDetails
            contentTopPadding: 4
            label: SymbolLabel {
                symbol: "text.alignleft"
                text: rawMessages.title
                textStyle: Theme.subheadline
            }

            SelectableTextBox {
                textObjectName: "tailText"
                maximumHeight: 180
                // Laid out only while open: a flooding extractor changes the log every frame.
                text: rawMessages.expanded ? root.tail.join("\n") : ""
                textColor: Theme.secondary
                accessibleName: qsTr("Raw messages")
                color: Theme.alpha(Theme.primary, 0.04)
            }
        }
    }
}
