// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import QtQuick
import Tolvane

// Read-only monospaced caption text that can be selected and copied.
TextEdit {
    // Hidden, it is nothing a reader meets.
    Accessible.ignored: !visible
    textFormat: TextEdit.PlainText
    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    font: Theme.captionMono
    color: Theme.primary
    selectionColor: Theme.selectionFill
    selectedTextColor: Theme.primary
}
