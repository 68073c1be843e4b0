import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// What the network scan has to show: its progress, the players found, that none answered, or
// why it could not finish.
ColumnLayout {
    id: root
    required property RipController controller

    readonly property string shown: controller.scanning ? "progress"
                                  : controller.scanError !== "" ? "error"
                                  : controller.scanResults.length > 0 ? "results"
                                  : controller.lastScanFinished ? "empty" : ""
    readonly property int scanDone: controller.scanProgress.done ?? 0
    readonly property int scanTotal: controller.scanProgress.total ?? 0

    Layout.fillWidth: true
    visible: shown !== ""
    spacing: 0

    Rectangle {
        objectName: "scanProgressRow"
        Layout.fillWidth: true
        visible: root.shown === "progress"
        implicitHeight: progressRow.implicitHeight + 20
        radius: 8
        color: Theme.alpha(Theme.accent, 0.08)
        RowLayout {
            id: progressRow
            anchors.fill: parent
            anchors.margins: 10
            spacing: 10
            SymbolIcon {
                name: "dot.radiowaves.left.and.right"
                color: Theme.accent
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                RipText {
                    text: "Probing port 2002 on the local subnet…"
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
            RipText {
                objectName: "scanCount"
                text: root.scanDone + " / " + root.scanTotal
                textStyle: Theme.captionMono
                color: Theme.secondary
            }
        }
    }

    ScanResultsList {
        visible: root.shown === "results"
        results: root.controller.scanResults
        onUse: hit => root.controller.applyScanHit(hit)
        onDismissed: root.controller.dismissScanResults()
    }

    ScanNotice {
        objectName: "scanEmptyRow"
        visible: root.shown === "empty"
        symbol: "wifi.slash"
        text: "No device answering on port 2002 was found on the local subnet. Make sure the player is on and the tolvane service is enabled."
    }

    ScanNotice {
        objectName: "scanErrorRow"
        visible: root.shown === "error"
        symbol: "exclamationmark.triangle"
        tint: Theme.orange
        text: "Scan could not complete: " + root.controller.scanError
    }

    // A one-line outcome of the scan with a button that dismisses it.
    component ScanNotice: Rectangle {
        id: notice
        required property string symbol
        required property string text
        property color tint: Theme.secondary

        Layout.fillWidth: true
        implicitHeight: noticeRow.implicitHeight + 20
        radius: 8
        color: Theme.alpha(Theme.primary, 0.04)
        RowLayout {
            id: noticeRow
            anchors.fill: parent
            anchors.margins: 10
            spacing: 8
            SymbolIcon {
                name: notice.symbol
                color: notice.tint
            }
            RipText {
                Layout.fillWidth: true
                text: notice.text
                textStyle: Theme.caption
                color: Theme.secondary
                wrapMode: Text.Wrap
            }
            DismissButton {
                onClicked: root.controller.dismissScanResults()
            }
        }
    }
}
