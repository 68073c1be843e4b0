// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane

// One line of text whose digits all take the width of the widest digit, so a number that
// changes keeps its width and whatever stands beside it stays put. Interface fonts often have
// proportional digits and Qt 6.4 cannot ask for tabular ones, so each digit gets a cell of its
// own; the runs between digits keep the font's own spacing.
Item {
    id: root
    property string text
    property font textStyle: Theme.body
    property int weight: textStyle.weight
    property color color: Theme.primary
    readonly property font font: weight === textStyle.weight ? textStyle
                                                             : Theme.weighted(textStyle, weight)
    readonly property real digitWidth: Math.max(...Array.from("0123456789",
                                                               digit => metrics.advanceWidth(digit)))

    implicitWidth: Math.ceil(runs.implicitWidth)
    implicitHeight: Math.ceil(metrics.height)
    baselineOffset: metrics.ascent
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: !visible

    FontMetrics {
        id: metrics
        font: root.font
    }

    // The cells are made once and kept: a change of text only retexts them, and one with more
    // runs than ever before adds the missing cells. Cells past the text's runs are hidden.
    readonly property var pieces: text.match(/\d|\D+/g) ?? []
    property int cellCount: 0
    function growCells() {
        cellCount = Math.max(cellCount, pieces.length)
    }
    onPiecesChanged: growCells()
    Component.onCompleted: growCells()

    Row {
        id: runs
        Repeater {
            model: root.cellCount
            Text {
                required property int index
                readonly property string piece: index < root.pieces.length ? root.pieces[index] : ""
                readonly property bool digit: piece >= "0" && piece <= "9"
                visible: piece !== ""
                // advanceWidth, unlike a Text's own width, counts the spaces at a run's ends.
                width: digit ? root.digitWidth : metrics.advanceWidth(piece)
                horizontalAlignment: digit ? Text.AlignHCenter : Text.AlignLeft
                text: piece
                textFormat: Text.PlainText
                font: root.font
                color: root.color
                Accessible.ignored: true
            }
        }
    }
}
