// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tolvane

// The list of tools under the heading "Tolvane": a symbol, a title and a subtitle per row.
// Arrow keys move the selection; a click or a key press activates the row at once.
Rectangle {
    id: root
    property string selection
    signal activated(string section)
    signal aboutRequested()

    color: Theme.sidebarBackground
    onSelectionChanged: list.currentIndex = list.indexOf(selection)

    ListModel {
        id: sections
        ListElement {
            section: "rip"
            title: qsTr("Rip")
            subtitle: qsTr("SACD → DSF / DSDIFF / ISO")
            symbol: "opticaldisc"
        }
        ListElement {
            section: "fixISO"
            title: qsTr("Fix ISO")
            subtitle: qsTr("Strip 2064-byte sectors")
            symbol: "bandage"
        }
    }

    // Before the list in the Tab order: a Backtab from the screen reaches the list first.
    BorderedButton {
        id: aboutButton
        objectName: "aboutButton"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 10
        text: qsTr("About Tolvane")
        symbol: "info.circle"
        onClicked: root.aboutRequested()
    }

    // The list sits in a control so that, like every other control, it knows whether focus
    // came from the keyboard (visualFocus); the control holds the focus and hands keys on.
    Control {
        id: focusFrame
        anchors.fill: parent
        anchors.topMargin: 14
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: aboutButton.height + 20
        padding: 0
        focus: true
        focusPolicy: Qt.TabFocus
        // The ring is drawn on the current row.
        readonly property bool focusRingVisible: visualFocus
        Keys.forwardTo: [list]
        Accessible.role: Accessible.List
        Accessible.name: "Tolvane"
        Accessible.description: sections.get(list.currentIndex)?.title ?? ""

        contentItem: ListView {
            id: list
            objectName: "sectionList"
            spacing: Theme.spacingHairline
            model: sections
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            currentIndex: indexOf(root.selection)
            onCurrentIndexChanged: {
                if (currentIndex >= 0)
                    root.activated(sections.get(currentIndex).section)
            }

            function indexOf(section) {
                for (let i = 0; i < sections.count; ++i)
                    if (sections.get(i).section === section)
                        return i
                return 0
            }

            header: ThemedText {
                text: "Tolvane"
                textStyle: Theme.headline
                color: Theme.secondary
                leftPadding: 10
                bottomPadding: 8
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            delegate: ItemDelegate {
                id: row
                required property int index
                required property string section
                required property string title
                required property string subtitle
                required property string symbol
                readonly property bool selected: ListView.isCurrentItem

                width: ListView.view.width
                padding: 8
                leftPadding: 10
                focusPolicy: Qt.NoFocus
                Accessible.role: Accessible.ListItem
                Accessible.name: title
                Accessible.description: subtitle
                Accessible.selected: selected
                Accessible.onPressAction: list.currentIndex = index
                onClicked: {
                    list.currentIndex = index
                    focusFrame.forceActiveFocus(Qt.MouseFocusReason)
                }

                background: Rectangle {
                    radius: Theme.radiusMedium
                    color: row.selected
                           ? Theme.alpha(Theme.accent, focusFrame.activeFocus ? 0.22 : 0.16)
                           : row.hovered ? Theme.alpha(Theme.primary, 0.05) : "transparent"
                    border.width: row.selected && focusFrame.focusRingVisible ? Theme.focusRingWidth : 0
                    border.color: Theme.focusRing
                    Behavior on color { ColorAnimation { duration: Theme.quickDuration } }
                }
                contentItem: RowLayout {
                    spacing: Theme.spacingRegular
                    SymbolIcon {
                        name: row.symbol
                        color: Theme.accent
                        size: Theme.symbolSize(Theme.title3)
                        Layout.alignment: Qt.AlignVCenter
                    }
                    ColumnLayout {
                        spacing: Theme.spacingHairline
                        Layout.fillWidth: true
                        ThemedText {
                            text: row.title
                            weight: Font.Medium
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                        ThemedText {
                            text: row.subtitle
                            textStyle: Theme.caption
                            color: Theme.secondary
                            // A large desktop font wraps the subtitle rather than cutting it.
                            wrapMode: Text.Wrap
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }
}
