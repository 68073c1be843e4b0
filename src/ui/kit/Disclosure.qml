// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// A disclosure group: a clickable label with a chevron that opens and closes the content.
// The owner keeps the open state: it binds `expanded` and flips it on `toggled`.
ColumnLayout {
    id: root
    property bool expanded
    property string title
    property alias label: labelRow.data
    default property alias content: body.data
    property real contentTopPadding: 6
    signal toggled

    spacing: Theme.spacingNone
    Layout.fillWidth: true

    PushButton {
        id: header
        objectName: "disclosureHeader"
        Layout.fillWidth: true
        text: root.title
        padding: 2
        horizontalPadding: padding
        onClicked: root.toggled()
        Accessible.description: root.expanded ? qsTr("expanded") : qsTr("collapsed")
        background: Rectangle {
            radius: Theme.radiusSmall
            color: Theme.alpha(Theme.primary, 0)
            border.width: header.focusRingVisible ? Theme.focusRingWidth : 0
            border.color: Theme.focusRing
        }
        contentItem: RowLayout {
            spacing: Theme.spacingSmall
            DisclosureChevron {
                open: root.expanded
            }
            RowLayout {
                id: labelRow
                spacing: Theme.spacingMedium
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    Item {
        id: clipper
        objectName: "disclosureContent"
        Layout.fillWidth: true
        Layout.preferredHeight: root.expanded ? body.implicitHeight + root.contentTopPadding : 0
        visible: Layout.preferredHeight > 0
        clip: true
        Behavior on Layout.preferredHeight {
            id: openingAnimation
            NumberAnimation {
                duration: Theme.revealDuration
                easing.type: Easing.OutCubic
            }
        }
        ColumnLayout {
            id: body
            y: root.contentTopPadding
            width: clipper.width
            spacing: Theme.spacingNone
            opacity: root.expanded ? 1 : 0
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.contentFadeDuration
                }
            }
        }
    }
}
