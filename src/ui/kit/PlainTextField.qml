// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A borderless text field in the monospaced body font, for the field rows. While it is not
// being edited, a text too long for it is shown cut in the middle, so both the start of a
// path and its file name stay in sight.
TextField {
    id: root
    readonly property bool showsElided: !activeFocus && text.length > 0
                                        && contentWidth > width
    Layout.fillWidth: true
    font: Theme.bodyMono
    color: showsElided ? "transparent" : Theme.primary
    placeholderTextColor: Theme.tertiary
    selectionColor: Theme.selectionFill
    selectedTextColor: Theme.primary
    padding: 0
    leftPadding: 0
    rightPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    background: null
    Accessible.name: placeholderText

    Text {
        anchors.fill: parent
        visible: root.showsElided
        text: root.text
        font: root.font
        color: Theme.primary
        elide: Text.ElideMiddle
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
