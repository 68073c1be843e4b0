// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane

// Text in one of the theme's type styles, optionally at another weight. Plain by default:
// disc listings and file names come from outside and must never be read as markup.
Text {
    id: root
    property font textStyle: Theme.body
    property int weight: textStyle.weight
    textFormat: Text.PlainText
    font: weight === textStyle.weight ? textStyle : Theme.weighted(textStyle, weight)
    color: Theme.primary
    // Hidden, it is nothing a reader meets.
    Accessible.ignored: !visible
}
