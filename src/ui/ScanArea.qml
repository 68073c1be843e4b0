import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// What the network scan has to show: its progress, the players found, or that none answered.
ColumnLayout {
    id: root
    required property RipController controller

    readonly property string shown: controller.scanning ? "progress"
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

    Rectangle {
        objectName: "scanEmptyRow"
        Layout.fillWidth: true
        visible: root.shown === "empty"
        implicitHeight: emptyRow.implicitHeight + 20
        radius: 8
        color: Theme.alpha(Theme.primary, 0.04)
        RowLayout {
            id: emptyRow
            anchors.fill: parent
            anchors.margins: 10
            spacing: 8
            SymbolIcon {
                name: "wifi.slash"
                color: Theme.secondary
            }
            RipText {
                Layout.fillWidth: true
                text: "No device answering on port 2002 was found on the local subnet. Make sure the player is on and the tolvane service is enabled."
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
