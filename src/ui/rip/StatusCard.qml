// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The outcome of the source check: a tinted icon disc with a pulse dot, the headline and
// detail, a Ready badge and, when the extractor printed the disc, its details.
Card {
    id: root
    required property var status
    readonly property bool pulse: pulseDot.started
    property bool expanded: false

    readonly property bool isReady: status.isReady === true
    readonly property bool hasDiscInfo: isReady && !!status.discInfo
    readonly property var look: RipLooks.status(status.kind)
    property color tintColor: Theme.tint(look.tint)
    Behavior on tintColor {
        SpringColor {
            response: 0.32
        }
    }

    // The preview stays readable while the details section fades out.
    property string shownPreview
    onStatusChanged: {
        rememberPreview()
        pulseDot.follow(status.isBusy === true)
    }
    function rememberPreview() {
        if (status.isReady && status.discInfo)
            shownPreview = status.discInfo.preview
    }
    Component.onCompleted: {
        rememberPreview()
        pulseDot.start(status.isBusy === true)
    }

    Accessible.role: Accessible.StatusBar
    Accessible.name: status.headline + (status.detail ? ". " + status.detail : "")

    ColumnLayout {
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            Item {
                id: iconDisc
                Layout.alignment: Qt.AlignTop
                implicitWidth: 44
                implicitHeight: 44
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.alpha(root.tintColor, 0.14)
                }
                SymbolIcon {
                    objectName: "statusIcon"
                    anchors.centerIn: parent
                    name: root.look.symbol
                    size: 18
                    color: root.tintColor
                }
                PulseDot {
                    id: pulseDot
                    objectName: "pulseDot"
                    x: iconDisc.width - width + 2
                    y: -2
                    color: root.tintColor
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 4
                ThemedText {
                    objectName: "statusHeadline"
                    Layout.fillWidth: true
                    text: root.status.headline
                    textStyle: Theme.title3
                    weight: Font.DemiBold
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                ThemedText {
                    objectName: "statusDetail"
                    Layout.fillWidth: true
                    visible: root.status.detail !== null && root.status.detail !== undefined
                    text: visible ? root.status.detail : ""
                    textStyle: Theme.callout
                    color: Theme.secondary
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }

            Rectangle {
                id: readyBadge
                objectName: "readyBadge"
                Layout.alignment: Qt.AlignTop
                implicitWidth: badgeRow.implicitWidth + 20
                implicitHeight: badgeRow.implicitHeight + 12
                radius: height / 2
                color: Theme.alpha(Theme.green, 0.15)
                opacity: root.isReady ? 1 : 0
                scale: root.isReady ? 1 : 0.6
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.fadeDuration
                    }
                }
                Behavior on scale {
                    Spring {
                        response: 0.32
                        dampingFraction: 0.85
                    }
                }
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Ready")
                RowLayout {
                    id: badgeRow
                    anchors.centerIn: parent
                    spacing: 6
                    SymbolIcon {
                        name: "checkmark.seal.fill"
                        color: Theme.green
                    }
                    ThemedText {
                        text: qsTr("Ready")
                        textStyle: Theme.callout
                        weight: Font.DemiBold
                        color: Theme.green
                    }
                }
            }
        }

        Disclosure {
            id: details
            objectName: "discDetails"
            title: qsTr("Disc details")
            expanded: root.expanded
            onToggled: root.expanded = !root.expanded
            opacity: root.hasDiscInfo ? 1 : 0
            visible: opacity > 0
            transform: Translate {
                y: root.hasDiscInfo ? 0 : -12
                Behavior on y {
                    Spring {
                        response: 0.32
                        dampingFraction: 1
                    }
                }
            }
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.fadeDuration
                }
            }
            label: ThemedText {
                text: details.title
                textStyle: Theme.subheadline
                weight: Font.Medium
                color: Theme.secondary
            }

            SelectableTextBox {
                textObjectName: "discPreview"
                text: root.shownPreview
                accessibleName: qsTr("Disc details")
                color: Theme.alpha(Theme.primary, 0.04)
            }
        }
    }
}
