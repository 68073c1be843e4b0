// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

import "parts"

// The same rip with its third track cut short: the line of written files in red names the
// damaged file and why, and the check's findings are opened.
CheckedRip {
    damagedFile: 3
}
