// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// What the network scan has to show: its progress, the players found, that none answered, or
// why it could not finish.
ColumnLayout {
    id: root
    required property RipController controller
    readonly property NetworkScan scan: controller.networkScan

    readonly property int shown: scan.view
    readonly property int scanDone: scan.progress.done
    readonly property int scanTotal: scan.progress.total

    Layout.fillWidth: true
    visible: shown !== NetworkScan.Hidden
    spacing: Theme.spacingNone
    Rectangle {
        objectName: "scanProgressRow"
        Layout.fillWidth: true
        visible: root.shown === NetworkScan.Progress
        implicitHeight: progressRow.implicitHeight + 20
        radius: Theme.radiusMedium
        color: Theme.alpha(Theme.accent, 0.08)
        RowLayout {
            id: progressRow
            anchors.fill: parent
            anchors.margins: 10
            spacing: Theme.spacingRegular
            SymbolIcon {
                name: "dot.radiowaves.left.and.right"
                color: Theme.accent
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingTight
                ThemedText {
                    text: qsTr("Probing port 2002 on the local subnet…")
                    textStyle: Theme.caption
                    weight: Font.Medium
                }
                LinearProgress {
                    objectName: "scanProgressBar"
                    Layout.fillWidth: true
                    value: root.scanTotal < 1 ? 0 : root.scanDone / root.scanTotal
                    Accessible.name: qsTr("Network scan progress")
                }
            }
            ThemedText {
                objectName: "scanCount"
                text: root.scanDone + " / " + root.scanTotal
                textStyle: Theme.captionMono
                color: Theme.secondary
            }
        }
    }

    ScanResultsList {
        visible: root.shown === NetworkScan.Results
        results: root.scan.results
        onUse: hit => root.scan.useResult(hit)
        onDismissed: root.scan.dismiss()
    }

    ScanNotice {
        objectName: "scanEmptyRow"
        visible: root.shown === NetworkScan.Empty
        symbol: "wifi.slash"
        text: qsTr("No device answering on port 2002 was found on the local subnet. Make sure the player is on and the tolvane service is enabled.")
    }

    ScanNotice {
        objectName: "scanErrorRow"
        visible: root.shown === NetworkScan.Error
        symbol: "exclamationmark.triangle"
        tint: Theme.orange
        text: qsTr("Scan could not complete: %1").arg(root.scan.error)
    }

    // A one-line outcome of the scan with a button that dismisses it.
    component ScanNotice: Rectangle {
        id: notice
        required property string symbol
        required property string text
        property color tint: Theme.secondary

        Layout.fillWidth: true
        implicitHeight: noticeRow.implicitHeight + 20
        radius: Theme.radiusMedium
        color: Theme.alpha(Theme.primary, 0.04)
        RowLayout {
            id: noticeRow
            anchors.fill: parent
            anchors.margins: 10
            spacing: Theme.spacingMedium
            SymbolIcon {
                name: notice.symbol
                color: notice.tint
            }
            ThemedText {
                Layout.fillWidth: true
                text: notice.text
                textStyle: Theme.caption
                color: Theme.secondary
                wrapMode: Text.Wrap
            }
            DismissButton {
                onClicked: root.scan.dismiss()
            }
        }
    }
}
