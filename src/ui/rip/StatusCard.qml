// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The outcome of the source check: a tinted icon disc with a pulse dot, the headline and
// detail, a Ready badge and, when the extractor printed the disc, its details. While no
// extractor can be found, the card says that instead, and where it was looked for. The card
// keeps one height whatever it shows, so the screen below it holds still: the headline and the
// detail take one line each, cut short with the whole text in a tooltip, and the details line
// keeps its room when there are none.
Card {
    id: root
    required property var status
    // The extractor check (found, missingText, advice, details), or null.
    property var extractor: null
    readonly property bool pulse: pulseDot.started
    property bool expanded: false
    property bool placesExpanded: false

    // The extractor's findings, read here so that the look follows each change of them.
    readonly property var extractorFacts: extractor !== null
                                          ? {"found": extractor.found,
                                             "missingText": extractor.missingText,
                                             "advice": extractor.advice,
                                             "details": extractor.details}
                                          : {}
    readonly property var shown: RipLooks.statusCard(status.kindValue ?? -1, status.isReady === true,
                                                     status.headline ?? "", status.detail ?? "",
                                                     extractorFacts)
    readonly property bool extractorMissing: shown.extractorMissing
    readonly property bool isReady: shown.isReady
    readonly property bool hasDiscInfo: isReady && !!status.discInfo
    readonly property bool hasDetails: hasDiscInfo || extractorMissing
    readonly property var look: shown.look
    readonly property string headline: shown.headline
    readonly property string detail: shown.detail
    readonly property string fullText: detail ? headline + ". " + detail : headline
    property color tintColor: Theme.tint(look.tintRole)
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
    Accessible.name: fullText
    Accessible.description: extractorMissing ? fullText + "\n" + shown.missingDetails : fullText

    ColumnLayout {
        spacing: Theme.spacingLarge
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSection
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
                id: texts
                objectName: "statusTexts"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: Theme.spacingTight
                ThemedText {
                    id: headlineText
                    objectName: "statusHeadline"
                    Layout.fillWidth: true
                    text: root.headline
                    textStyle: Theme.title3
                    weight: Font.DemiBold
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                // Without a detail the line stays, empty.
                ThemedText {
                    id: detailText
                    objectName: "statusDetail"
                    Layout.fillWidth: true
                    Layout.preferredHeight: detailMetrics.height
                    text: root.detail
                    textStyle: Theme.callout
                    color: Theme.secondary
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    FontMetrics {
                        id: detailMetrics
                        font: detailText.font
                    }
                }
                HoverHandler {
                    id: textsHover
                }
                ToolTip {
                    objectName: "statusToolTip"
                    visible: textsHover.hovered && (headlineText.truncated
                                                    || detailText.truncated)
                    text: root.fullText
                    delay: Theme.toolTipDelay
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
                Accessible.ignored: !visible
                RowLayout {
                    id: badgeRow
                    anchors.centerIn: parent
                    spacing: Theme.spacingSmall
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

        // The details line keeps its room while there are no details.
        Item {
            Layout.fillWidth: true
            implicitHeight: details.implicitHeight
            Disclosure {
                id: details
                objectName: "discDetails"
                width: parent.width
                title: root.extractorMissing ? qsTr("Where Tolvane looked") : qsTr("Disc details")
                expanded: root.extractorMissing ? root.placesExpanded : root.expanded
                onToggled: {
                    if (root.extractorMissing)
                        root.placesExpanded = !root.placesExpanded
                    else
                        root.expanded = !root.expanded
                }
                opacity: root.hasDetails ? 1 : 0
                visible: opacity > 0
                transform: Translate {
                    y: root.hasDetails ? 0 : -12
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
                    text: root.extractorMissing ? root.shown.missingDetails : root.shownPreview
                    accessibleName: details.title
                    color: Theme.alpha(Theme.primary, 0.04)
                }
            }
        }
    }
}
