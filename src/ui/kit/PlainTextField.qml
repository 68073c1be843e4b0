// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A borderless text field in the monospaced body font, for the field rows. While it is not
// being edited, a text too long for it is shown cut in the middle, so both the start of a
// path and its file name stay in sight; so is a hint too long for it.
TextField {
    id: root
    readonly property bool showsElided: !activeFocus && text.length > 0
                                        && contentWidth > width
    // The hint shows, cut short.
    readonly property bool hintElided: hint.visible && hint.truncated
    Layout.fillWidth: true
    font: Theme.bodyMono
    color: showsElided ? "transparent" : Theme.primary
    // The hint below draws it.
    placeholderTextColor: "transparent"
    selectionColor: Theme.selectionFill
    selectedTextColor: Theme.primary
    padding: 0
    leftPadding: 0
    rightPadding: 0
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    background: null
    Accessible.name: placeholderText

    // The cursor blinks for ten seconds after the field takes the focus or its text or cursor
    // last moved, and then stays lit, as GNOME's fields do: a field left waiting draws no frames.
    cursorDelegate: Rectangle {
        id: cursor
        readonly property int blinkInterval: Qt.styleHints.cursorFlashTime / 2
        property bool lit: true
        property int blinksLeft: 0
        width: 1
        color: Theme.primary
        visible: root.cursorVisible && lit

        function wake() {
            lit = true
            blinksLeft = blinkInterval > 0 ? 2 * Math.round(5000 / blinkInterval) : 0
            blink.restart()
        }
        Connections {
            target: root
            function onCursorVisibleChanged() { cursor.wake() }
            function onCursorPositionChanged() { cursor.wake() }
            function onTextChanged() { cursor.wake() }
        }
        Timer {
            id: blink
            interval: Math.max(cursor.blinkInterval, 1)
            repeat: true
            running: root.cursorVisible && cursor.blinksLeft > 0
            onTriggered: {
                cursor.lit = !cursor.lit
                --cursor.blinksLeft
            }
        }
    }

    Text {
        id: hint
        objectName: "fieldHint"
        anchors.fill: parent
        visible: root.text.length === 0 && root.preeditText.length === 0
        text: root.placeholderText
        font: root.font
        color: Theme.tertiary
        elide: Text.ElideMiddle
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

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
